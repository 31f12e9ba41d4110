#include "table_sources.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <utility>

#include "engine/core/strings.h"
#include "engine/text/fonts.h"

namespace ostrel::pack {
namespace {

// The game skips the first two lines of a table.
constexpr std::string_view kHeaderLines = "Packed by ostrel-pack\nDo not edit";

// A line of a source that is neither blank nor a comment.
struct Line {
    const Path* file;
    int number;
    std::string_view text;

    [[noreturn]] void reject(const std::string& what) const { throw SourceError(*file, number, what); }
};

std::vector<Line> linesOf(const TextSource& source) {
    std::vector<Line> lines;
    int number = 0;
    for (const std::string_view text : split(source.content, '\n')) {
        const Line line{&source.file, ++number, trim(text)};
        if (line.text.empty() || line.text.starts_with('#')) {
            continue;
        }
        if (line.text.find('|') != std::string_view::npos) {
            line.reject("a cell may not hold a \"|\"");
        }
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string_view> cellsOf(const Line& line) {
    std::vector<std::string_view> cells;
    for (std::string_view rest = line.text; !rest.empty(); rest = trim(rest)) {
        if (rest.starts_with('"')) {
            const auto close = rest.find('"', 1);
            if (close == std::string_view::npos) {
                line.reject("a quote is not closed");
            }
            cells.push_back(rest.substr(1, close - 1));
            rest.remove_prefix(close + 1);
        } else {
            const std::string_view word = rest.substr(0, rest.find_first_of(" \t"));
            cells.push_back(word == "-" ? "" : word);
            rest.remove_prefix(word.size());
        }
    }
    return cells;
}

void appendRow(std::string& table, std::span<const std::string_view> cells) {
    char separator = '\n';
    for (const std::string_view cell : cells) {
        table += std::exchange(separator, '|');
        table += cell;
    }
}

std::string_view unquoted(std::string_view text) {
    text = trim(text);
    const bool quoted = text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
    return quoted ? text.substr(1, text.size() - 2) : text;
}

struct Entry {
    std::string_view key;
    std::string_view text;
};

Entry entryOf(const Line& line) {
    constexpr std::string_view kEquals = " = ";
    const auto equals = line.text.find(kEquals);
    if (equals == std::string_view::npos) {
        if (line.text.ends_with(" =")) {
            line.reject("the text is missing");
        }
        return {unquoted(line.text), unquoted(line.text)};
    }
    return {unquoted(line.text.substr(0, equals)), unquoted(line.text.substr(equals + kEquals.size()))};
}

void checkText(const Line& line, const Entry& entry) {
    if (entry.text.empty()) {
        line.reject("the text is missing");
    }
    if (std::ranges::count(entry.text, '*') != std::ranges::count(entry.key, '*')) {
        line.reject("the text must have as many \"*\" as its key");
    }
    if (const char32_t missing = firstMissingCharacter(entry.text)) {
        line.reject(fmt::format("no font has the character U+{:04X}", static_cast<unsigned>(missing)));
    }
}

// The texts of one language, by key.
std::map<std::string_view, std::pair<std::string_view, Line>> textsOf(const TextSource& source) {
    std::map<std::string_view, std::pair<std::string_view, Line>> texts;
    for (const Line& line : linesOf(source)) {
        const Entry entry = entryOf(line);
        checkText(line, entry);
        if (!texts.try_emplace(entry.key, entry.text, line).second) {
            line.reject(fmt::format("the key \"{}\" is repeated", entry.key));
        }
    }
    return texts;
}

}  // namespace

std::string compileTable(const TableLayout& layout, const TextSource& source) {
    const std::vector<Line> lines = linesOf(source);
    if (lines.empty() || !std::ranges::equal(cellsOf(lines.front()), layout.columns)) {
        throw SourceError(source.file, lines.empty() ? 1 : lines.front().number,
                          "the first line must name the table's columns, in order");
    }

    std::string table(kHeaderLines);
    std::set<std::string_view> keys;
    for (const Line& line : std::span(lines).subspan(1)) {
        const std::vector<std::string_view> cells = cellsOf(line);
        if (cells.size() != layout.columns.size()) {
            line.reject("the row has " + std::to_string(cells.size()) + " cells, not " +
                        std::to_string(layout.columns.size()));
        }
        if (!keys.insert(cells.front()).second) {
            line.reject("the key \"" + std::string(cells.front()) + "\" is repeated");
        }
        appendRow(table, cells);
    }
    return table;
}

std::string compileTexts(std::span<const TextSource> languages) {
    const auto english = textsOf(languages.front());
    std::map<std::string_view, std::vector<std::string_view>> rows;
    for (const auto& [key, entry] : english) {
        rows[key] = {key, entry.first};
    }

    for (const TextSource& language : languages.subspan(1)) {
        const auto translations = textsOf(language);
        for (const auto& [key, entry] : translations) {
            if (!english.contains(key)) {
                entry.second.reject(fmt::format("English has no key \"{}\"", key));
            }
            rows[key].push_back(entry.first);
        }
        for (const auto& [key, entry] : english) {
            if (!translations.contains(key)) {
                entry.second.reject(fmt::format("{} lacks \"{}\"", language.file.filename().string(), key));
            }
        }
    }

    std::string table(kHeaderLines);
    for (const auto& [key, cells] : rows) {
        appendRow(table, cells);
    }
    return table;
}

}  // namespace ostrel::pack
