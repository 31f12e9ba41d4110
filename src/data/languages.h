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
inline constexpr std::string_view kUnknownLanguage = "Unknown";

// The enumerator's own name: "English".
std::string_view nameOf(DataLangaugeType language);
// Its two-letter code: "en".
std::string_view tagOf(DataLangaugeType language);
// "German" for "de_AT.UTF-8"; kUnknownLanguage for a language that the game lacks.
std::string_view languageNameOfLocale(std::string_view locale);
// The language to offer a player whose system uses the named one; English when we lack it.
DataLangaugeType languageForSystem(std::string_view systemLanguage);

}  // namespace ostrel
