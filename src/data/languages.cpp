/*
 * Translates between language numbers, names and two-letter tags by means of one table whose
 * positions are the enum's numbers. A locale is first turned into a name by languageNameOfLocale,
 * and languageForSystem turns such a name into a number. The unknown name is not in the table, so
 * it ends as English.
 */
#include "data/languages.h"

#include <algorithm>
#include <array>

namespace ostrel {
namespace {

struct Language {
    std::string_view name;
    std::string_view tag;
};

// The order must follow DataLangaugeType, since entries are indexed by its number and a found
// position is cast back to it. Key carries the tag "en", so text is treated as English until a
// language is chosen.
constexpr std::array<Language, kLanguageCount + 1> kLanguages{{
    {"Key", "en"},        {"English", "en"},       {"Chinese", "zh"},    {"French", "fr"},
    {"Spanish", "es"},    {"Russian", "ru"},       {"Arabic", "ar"},     {"German", "de"},
    {"Japanese", "ja"},   {"Portuguese", "pt"},    {"Indonesian", "id"}, {"Korean", "ko"},
    {"Italian", "it"},    {"Afrikaans", "af"},     {"Basque", "eu"},     {"Belarusian", "be"},
    {"Bulgarian", "bg"},  {"Catalan", "ca"},       {"Czech", "cs"},      {"Danish", "da"},
    {"Dutch", "nl"},      {"Estonian", "et"},      {"Faroese", "fo"},    {"Finnish", "fi"},
    {"Greek", "el"},      {"Hebrew", "he"},        {"Hungarian", "hu"},  {"Icelandic", "is"},
    {"Latvian", "lv"},    {"Lithuanian", "lt"},    {"Norwegian", "nb"},  {"Polish", "pl"},
    {"Romanian", "ro"},   {"SerboCroatian", "hr"}, {"Slovak", "sk"},     {"Slovenian", "sl"},
    {"Swedish", "sv"},    {"Thai", "th"},          {"Turkish", "tr"},    {"Ukrainian", "uk"},
    {"Vietnamese", "vi"},
}};

// Regional forms that have a tag of their own, and share a column with a language above.
constexpr std::array<Language, 5> kRelatives{{{"Norwegian", "no"},
                                              {"Norwegian", "nn"},
                                              {"SerboCroatian", "sr"},
                                              {"SerboCroatian", "bs"},
                                              {"SerboCroatian", "sh"}}};

}  // namespace

std::string_view nameOf(DataLangaugeType language) {
    return kLanguages.at(static_cast<std::size_t>(language)).name;
}

std::string_view tagOf(DataLangaugeType language) {
    return kLanguages.at(static_cast<std::size_t>(language)).tag;
}

DataLangaugeType languageForSystem(std::string_view systemLanguage) {
    // Both names for written Chinese share one column, and neither is in the table.
    if (systemLanguage == "ChineseSimplified" || systemLanguage == "ChineseTraditional") {
        return DataLangaugeType::Chinese;
    }
    // The search starts after Key, so the name "Key" gives English and not the column of text
    // keys.
    const auto* found =
        std::ranges::find(kLanguages.begin() + 1, kLanguages.end(), systemLanguage, &Language::name);
    return found == kLanguages.end() ? DataLangaugeType::English
                                     : static_cast<DataLangaugeType>(found - kLanguages.begin());
}

// "sr-Latn" is cut to "sr", which only the relatives have, and gives "SerboCroatian". Without a
// separator the whole locale is the tag. The comparison is case-sensitive, and an empty locale
// gives kUnknownLanguage.
std::string_view languageNameOfLocale(std::string_view locale) {
    const std::string_view tag = locale.substr(0, locale.find_first_of("_-.@:"));
    // Key is skipped here too, or "en_US" would find its "en" first and give "Key".
    const auto* found = std::ranges::find(kLanguages.begin() + 1, kLanguages.end(), tag, &Language::tag);
    if (found != kLanguages.end()) return found->name;
    const auto* relative = std::ranges::find(kRelatives, tag, &Language::tag);
    return relative != kRelatives.end() ? relative->name : kUnknownLanguage;
}

}  // namespace ostrel
