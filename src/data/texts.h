// Everything that the player reads, in every language.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/languages.h"
#include "data/singleton.h"
#include "engine/core/strings.h"

namespace ostrel {

// A row of the text table: the key, then the text in each language, "" where it has none.
using TextRow = std::array<std::string, kLanguageCount + 1>;

// The text table. Its first use picks the language from the system's, unless the player has chosen one.
class DataMathLangauge final : public Singleton<DataMathLangauge> {
public:
    DataMathLangauge();

    // In the current language; the key itself when the table has no such row.
    static std::string GetKeyAndType(std::string_view id);
    // Empty when the table has no such row.
    static std::string GetKeyAndType(std::string_view id, DataLangaugeType language);
    static bool has(std::string_view id);

    static DataLangaugeType languageKey();
    // Labels that exist keep their texts: the scene has to be built again.
    static void SetLanguageKey(DataLangaugeType language);

private:
    DataLangaugeType language_;
    StringMap<TextRow> rows_;
};

// The rows as the table's file has them, read afresh, without the player's settings: for the moments before
// the game runs.
StringMap<TextRow> readTextRows();

// The text of a key in the current language; the key itself when there is none, or it is empty.
std::string translate(std::string_view key);
// The same, with `value` in place of each "*".
std::string translate(std::string_view key, std::string_view value);
std::string translate(std::string_view key, int value);

}  // namespace ostrel
