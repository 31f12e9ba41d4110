// Reading the game's container files. Nothing is cached here, and every error names its file.
#pragma once

#include <string>
#include <string_view>

namespace ostrel::MyData {

// What a container holds.
struct DTData {
    std::string data1;
};

struct BinaryFormat {
    static DTData Deserialize(std::string_view bytes);
};

// The bytes of a file in a folder of the game's data; none when it cannot be read.
std::string loadDataFromAndroid(std::string_view folder, std::string_view name);
// The text in the container file of that folder and name.
std::string loadContainer(std::string_view folder, std::string_view name);

// The text of a configuration table.
std::string LoadGameData(std::string_view nameStr);
inline std::string LoadGameData_Text(std::string_view nameStr) {
    return LoadGameData(nameStr);
}

// The setting that holds it.
inline constexpr std::string_view kLanguageSetting = "LanguageKey";
// The chosen language as a DataLangaugeType number; 0 until one is chosen.
int DB_LanguageKey();
void DB_LanguageKey(int language);

}  // namespace ostrel::MyData
