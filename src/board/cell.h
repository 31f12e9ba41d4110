#pragma once

#include <compare>

namespace ostrel {

// A place on the board. Row 0 is the bottom row, column 0 the leftmost.
struct Cell {
    int row = 0;
    int col = 0;

    constexpr Cell left() const { return {row, col - 1}; }
    constexpr Cell right() const { return {row, col + 1}; }
    constexpr Cell up() const { return {row + 1, col}; }
    constexpr Cell down() const { return {row - 1, col}; }

    friend constexpr Cell operator+(Cell a, Cell b) { return {a.row + b.row, a.col + b.col}; }
    // Board order: rows from the bottom, columns from the left.
    friend constexpr auto operator<=>(const Cell&, const Cell&) = default;
};

inline constexpr Cell kNoCell{-1, -1};

}  // namespace ostrel
