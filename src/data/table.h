// A configuration table in memory: rows of text cells, in file order, found by their first cell.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ostrel {

// What a table is called, which columns it has, and how forgiving its lookups are.
struct TableLayout {
    enum class UnknownRow { Fails, ReadsEmpty };
    // A failed integer lookup either raises an error, or logs one of these lines and gives 0.
    enum class BadInteger { Fails, LogsBare, LogsDashed, LogsSpaced, LogsTight };

    // A key that has no row, but contains `part`, reads as the row `reads`.
    struct Family {
        std::string_view part;
        std::string_view reads;
    };

    std::string_view name;
    std::span<const std::string_view> columns;
    UnknownRow unknownRow = UnknownRow::Fails;
    BadInteger badInteger = BadInteger::Fails;
    std::span<const Family> families{};  // the first that fits holds
};

class Table final {
public:
    struct Cell {
        std::string text;
        std::optional<int> number;  // parsed once, at load
    };
    using Row = std::vector<Cell>;

    // Parses two header lines and then one row a line, its cells parted by "|".
    // Raises an error on a short row or a repeated key.
    Table(const TableLayout& layout, std::string_view text);
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    const std::vector<Row>& rows() const { return rows_; }
    std::vector<std::string> keys() const;
    // Null when neither the key nor its family has a row.
    const Row* find(std::string_view key) const;
    const std::string& text(std::string_view key, int column) const;
    int integer(std::string_view key, int column) const;

private:
    int reportBadInteger(std::string_view key, int column) const;

    TableLayout layout_;
    std::vector<Row> rows_;
    std::unordered_map<std::string_view, const Row*> byKey_;  // views into rows_, which never changes
};

}  // namespace ostrel
