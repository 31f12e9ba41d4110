// The languages of the game, which are also the columns of the text table.
#pragma once

#include <string_view>

namespace ostrel {

// The numbers are stored in saves. Key is the column of text keys, and means "not chosen yet".
enum class DataLangaugeType {
    Key,
    English,
    Chinese,
    French,
    Spanish,
    Russian,
    Arabic,
    German,
    Japanese,
    Portuguese,
    Indonesian,
    Korean,
    Italian,
    Afrikaans,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Czech,
    Danish,
    Dutch,
    Estonian,
    Faroese,
    Finnish,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Romanian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese
};

inline constexpr int kLanguageCount = 40;

// The enumerator's own name: "English".
std::string_view nameOf(DataLangaugeType language);
// The language to offer a player whose system uses the named one; English when we lack it.
DataLangaugeType languageForSystem(std::string_view systemLanguage);

}  // namespace ostrel
