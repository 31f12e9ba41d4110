/*
 * Keeps a table of cells in one vector, row after row. Indexing by numbers or by a position ends
 * in indexOf(), which checks the bounds before the vector is touched. The size is fixed at
 * construction and changes only when a whole grid is assigned.
 */
#pragma once

#include <cstddef>
#include <vector>

namespace ostrel {

[[noreturn]] void failOutsideGrid(int row, int col, int rows, int cols);

// Anything with a `row` and a `col` can index a grid.
template <class T>
concept GridPosition = requires(T position) { position.row + position.col; };

// A two-dimensional array that raises an error when indexed out of bounds. Iterates row by row.
template <class T>
class Grid final {
public:
    Grid() = default;
    // Neither count may be negative, as the cast to size_t would make it enormous.
    Grid(int rows, int cols, const T& fill = T{})
        : rows_(rows),
          cols_(cols),
          cells_(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols), fill) {}

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    bool empty() const { return cells_.empty(); }
    bool contains(int row, int col) const { return row >= 0 && row < rows_ && col >= 0 && col < cols_; }
    bool contains(GridPosition auto cell) const { return contains(cell.row, cell.col); }

    // Passes on just what the vector returns: a reference, or for Grid<bool> its proxy object.
    decltype(auto) operator()(int row, int col) { return cells_[indexOf(row, col)]; }
    decltype(auto) operator()(int row, int col) const { return cells_[indexOf(row, col)]; }
    decltype(auto) operator[](GridPosition auto cell) { return (*this)(cell.row, cell.col); }
    decltype(auto) operator[](GridPosition auto cell) const { return (*this)(cell.row, cell.col); }

    auto begin() { return cells_.begin(); }
    auto end() { return cells_.end(); }
    auto begin() const { return cells_.begin(); }
    auto end() const { return cells_.end(); }

    bool operator==(const Grid&) const = default;

private:
    std::size_t indexOf(int row, int col) const {
        if (!contains(row, col)) failOutsideGrid(row, col, rows_, cols_);
        // With 4 columns, cell (2, 3) is at 2 * 4 + 3 = 11.
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) +
               static_cast<std::size_t>(col);
    }

    int rows_ = 0;
    int cols_ = 0;
    std::vector<T> cells_;
};

}  // namespace ostrel
