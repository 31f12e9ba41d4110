/*
 * Loads the text table, keeps track of the current language and turns keys into texts. The
 * singleton settles its language first and then parses the rows; the static lookups read both
 * through Instance(). translate sits on top of them, adding a fallback for empty cells and filling
 * in values.
 */
#include "data/texts.h"

#include <algorithm>
#include "data/game_files.h"
#include "data/table_columns.h"
#include "engine/application.h"
#include "engine/text/label.h"

namespace ostrel {
namespace {

constexpr std::size_t kHeaderLines = 2;

// Stores the language and passes it to the text engine together, so the two agree. The constructor
// comes through here too, so a language taken from the system is stored like a chosen one.
void adopt(DataLangaugeType language) {
    MyData::DB_LanguageKey(static_cast<int>(language));
    setTextLanguage(tagOf(language));
}

// A stored number that names no language counts as no choice.
DataLangaugeType startingLanguage() {
    const int stored = MyData::DB_LanguageKey();
    const bool chosen = stored >= 1 && stored <= kLanguageCount;
    return chosen ? static_cast<DataLangaugeType>(stored) : languageForSystem(systemLanguage());
}

// Unlike the other tables this one forgives blank lines, short rows and repeated keys.
StringMap<TextRow> parse(std::string_view text) {
    StringMap<TextRow> rows;
    const std::vector<std::string_view> lines = split(text, '\n');
    for (std::size_t line = kHeaderLines; line < lines.size(); ++line) {
        if (trim(lines[line]).empty()) continue;
        const std::vector<std::string_view> cells = split(lines[line], '|');
        const auto [row, isNew] = rows.try_emplace(std::string(cells.front()));
        // The first row with a key wins. Cells beyond the last language are dropped, and languages
        // that a short row lacks stay empty.
        if (isNew)
            std::copy_n(cells.begin(), std::min(cells.size(), row->second.size()), row->second.begin());
    }
    return rows;
}

}  // namespace

DataMathLangauge::DataMathLangauge() : language_(startingLanguage()) {
    adopt(language_);
    rows_ = readTextRows();
}

StringMap<TextRow> readTextRows() {
    return parse(MyData::LoadGameData(kTextTableName));
}

std::string DataMathLangauge::GetKeyAndType(std::string_view id) {
    return has(id) ? GetKeyAndType(id, languageKey()) : std::string(id);
}

std::string DataMathLangauge::GetKeyAndType(std::string_view id, DataLangaugeType language) {
    const auto& rows = Instance().rows_;
    const auto row = rows.find(id);
    // Languages count from 1, because cell 0 holds the key; at() throws on a number past the last
    // language.
    return row == rows.end() ? std::string() : row->second.at(static_cast<std::size_t>(language));
}

bool DataMathLangauge::has(std::string_view id) {
    return Instance().rows_.contains(id);
}

DataLangaugeType DataMathLangauge::languageKey() {
    return Instance().language_;
}

void DataMathLangauge::SetLanguageKey(DataLangaugeType language) {
    Instance().language_ = language;
    adopt(language);
}

std::string translate(std::string_view key) {
    std::string text = DataMathLangauge::GetKeyAndType(key);
    return text.empty() ? std::string(key) : text;
}

std::string translate(std::string_view key, std::string_view value) {
    std::string text = translate(key);
    // The search resumes after the inserted value, so a "*" inside the value is left alone.
    // Resuming at `at` would find it again and never end.
    for (auto at = text.find('*'); at != std::string::npos; at = text.find('*', at + value.size())) {
        text.replace(at, 1, value);
    }
    return text;
}

std::string translate(std::string_view key, int value) {
    return translate(key, std::to_string(value));
}

}  // namespace ostrel
