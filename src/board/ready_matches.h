// Tests that keep new pieces from arriving ready-matched. `holds` says whether a cell has the colour.
#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "board/cell.h"

namespace ostrel {

// The diagonal neighbours, each of which stands for the square between it and the cell.
inline constexpr std::array<Cell, 4> kAllCorners{{{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};

bool completesLine(Cell cell, const auto& holds) {
    const auto run = [&](Cell step) { return holds(cell + step) ? (holds(cell + step + step) ? 2 : 1) : 0; };
    return run({0, -1}) + run({0, 1}) >= 2 || run({-1, 0}) + run({1, 0}) >= 2;
}

bool completesSquare(Cell cell, std::span<const Cell> corners, const auto& holds) {
    return std::ranges::any_of(corners, [&](Cell corner) {
        return holds(cell + corner) && holds(cell + Cell{corner.row, 0}) && holds(cell + Cell{0, corner.col});
    });
}

}  // namespace ostrel
