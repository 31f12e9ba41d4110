/*
 * Parses a text of lines and '|' cells into rows once, in the constructor, and answers lookups by
 * key and column from then on. Each cell keeps its text together with its integer, if it has one.
 * Both kinds of lookup find their row through find, and the layout decides whether a missing row
 * or number is an error or gives an empty text or 0.
 */
#include "data/table.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace ostrel {
namespace {

constexpr std::size_t kHeaderLines = 2;
constexpr std::string_view kBadInteger = "Try_获取Int整型失败";

}  // namespace

Table::Table(const TableLayout& layout, std::string_view text) : layout_(layout) {
    const std::vector<std::string_view> lines = split(text, '\n');
    rows_.reserve(lines.size());  // so that the index may point into rows while more are added
    for (std::size_t line = kHeaderLines; line < lines.size(); ++line) {
        const std::vector<std::string_view> cells = split(lines[line], '|');
        // Cells beyond the layout's columns are allowed and dropped below. Messages count lines
        // from 1, headers included.
        if (cells.size() < layout.columns.size()) fail("line {} has too few cells", line + 1);

        Row& row = rows_.emplace_back();
        for (const std::string_view cell : std::span(cells).first(layout.columns.size())) {
            row.push_back({std::string(cell), parseInt(cell)});
        }
        // The first cell is the key. The index stores the row's address, which stays valid because
        // the reserve above keeps rows_ from moving.
        if (!byKey_.emplace(row.front().text, &row).second) {
            fail("line {} repeats the key \"{}\"", line + 1, cells.front());
        }
    }
}

std::vector<std::string> Table::keys() const {
    std::vector<std::string> keys;
    keys.reserve(rows_.size());
    for (const Row& row : rows_) keys.push_back(row.front().text);
    return keys;
}

// An exact key wins. Otherwise the families are tried in order, and the first one whose part
// occurs in the key and whose row exists supplies the row: with part "Gift" and reads "Gift1", an
// absent "Gift7" gives the row of "Gift1".
const Table::Row* Table::find(std::string_view key) const {
    auto found = byKey_.find(key);
    for (const TableLayout::Family& family : layout_.families) {
        if (found == byKey_.end() && contains(key, family.part)) found = byKey_.find(family.reads);
    }
    return found == byKey_.end() ? nullptr : found->second;
}

const std::string& Table::text(std::string_view key, int column) const {
    // Static, because a reference to it is returned.
    static const std::string kEmpty;
    if (const Row* row = find(key)) return row->at(column).text;
    if (layout_.unknownRow == TableLayout::UnknownRow::Fails) fail("{} has no row \"{}\"", layout_.name, key);
    return kEmpty;
}

// A missing row and a cell without an integer are treated alike, by the layout's badInteger;
// unknownRow plays no part here.
int Table::integer(std::string_view key, int column) const {
    const Row* row = find(key);
    const std::optional<int> number = row != nullptr ? row->at(column).number : std::nullopt;
    return number ? *number : reportBadInteger(key, column);
}

int Table::reportBadInteger(std::string_view key, int column) const {
    const std::string_view columnName = layout_.columns[column];
    switch (layout_.badInteger) {
        // This case has no break and relies on fail not returning; the other cases log and go on
        // to return 0.
        case TableLayout::BadInteger::Fails:
            fail("{} has no integer in column {} of row \"{}\"", layout_.name, columnName, key);
        case TableLayout::BadInteger::LogsBare: logError("{}", kBadInteger); break;
        case TableLayout::BadInteger::LogsDashed:
            logError("{}   {}  -{}", kBadInteger, key, columnName);
            break;
        case TableLayout::BadInteger::LogsSpaced:
            logError("{}   {}    {}", kBadInteger, key, columnName);
            break;
        case TableLayout::BadInteger::LogsTight: logError("{}{} {}", kBadInteger, key, columnName); break;
    }
    return 0;
}

}  // namespace ostrel
