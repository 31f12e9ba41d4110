// Reads the JSON of level descriptions and drop scripts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

class LevelManager;

// Copies what the description says into the level. Raises an error, saying what is wrong, if it is unusable.
void readLevelDescription(std::string_view text, LevelManager& level);

// Each column's codes in the script's order; nothing unless the script covers the whole board.
std::vector<std::vector<std::string>> readDropScript(std::string_view text, int width, int height);

}  // namespace ostrel
