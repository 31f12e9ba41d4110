// A level's files, from the folders that the level line and the side event choose.
#pragma once

#include <string>

namespace ostrel::MyData {

std::string levelFolder(int file);
// The level's description. Raises an error when the file is missing or damaged.
std::string LoadDataLevel(int file);

// Most levels have neither script: these then answer with the empty text.
std::string LoadDropData_Text(int level);
std::string LoadGuideData_Text(int level);

}  // namespace ostrel::MyData
