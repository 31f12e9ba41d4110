#include "data/languages.h"

#include <algorithm>
#include <array>

namespace ostrel {
namespace {

constexpr std::array<std::string_view, kLanguageCount + 1> kNames{
    "Key",       "English",    "Chinese",    "French",     "Spanish",   "Russian",       "Arabic",
    "German",    "Japanese",   "Portuguese", "Indonesian", "Korean",    "Italian",       "Afrikaans",
    "Basque",    "Belarusian", "Bulgarian",  "Catalan",    "Czech",     "Danish",        "Dutch",
    "Estonian",  "Faroese",    "Finnish",    "Greek",      "Hebrew",    "Hungarian",     "Icelandic",
    "Latvian",   "Lithuanian", "Norwegian",  "Polish",     "Romanian",  "SerboCroatian", "Slovak",
    "Slovenian", "Swedish",    "Thai",       "Turkish",    "Ukrainian", "Vietnamese"};

}  // namespace

std::string_view nameOf(DataLangaugeType language) {
    return kNames.at(static_cast<std::size_t>(language));
}

DataLangaugeType languageForSystem(std::string_view systemLanguage) {
    if (systemLanguage == "ChineseSimplified" || systemLanguage == "ChineseTraditional") {
        return DataLangaugeType::Chinese;
    }
    const auto* found = std::find(kNames.begin() + 1, kNames.end(), systemLanguage);
    return found == kNames.end() ? DataLangaugeType::English
                                 : static_cast<DataLangaugeType>(found - kNames.begin());
}

}  // namespace ostrel
