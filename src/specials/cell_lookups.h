// What special pieces ask about a cell, on top of the plain view of the board. Any cell may be asked about:
// outside the board there is nothing.
#pragma once

#include <array>
#include <string_view>

#include "board/codes.h"
#include "resolution/board_view.h"

namespace ostrel::board_view {

// The 5x5 square without its centre, in the order in which a bomb hits it: the inner ring first.
// clang-format off
inline constexpr std::array<Cell, 24> kBombArea{{
    {-1, 1}, {-1, 0}, {-1, -1}, {1, 1}, {1, 0}, {1, -1}, {0, 1}, {0, -1},
    {-2, 2}, {-1, 2}, {0, 2}, {1, 2}, {2, 2}, {-2, 1}, {2, 1}, {-2, 0},
    {2, 0}, {-2, -1}, {2, -1}, {-2, -2}, {-1, -2}, {0, -2}, {1, -2}, {2, -2}}};
// clang-format on

inline bool isInside(Cell cell) {
    return board().objArray.contains(cell);
}

// Empty for a hole.
inline std::string_view floorKey(Cell cell) {
    if (!hasFloor(cell)) return {};
    return GridGeneration::instance->floorObjArray[cell]->floor.Key;
}

inline bool hasTile(Cell cell) {
    return tileAt(cell) != nullptr;
}

inline bool hasCover(Cell cell) {
    return coverAt(cell) != nullptr;
}

// A cover that a listed goal can ask for, and that planes therefore seek rather than shun.
inline bool hasGoalCover(Cell cell) {
    const TopObj* cover = coverAt(cell);
    return cover != nullptr &&
           code::isAnyOf(cover->top.Key, code::kFoam, code::kInk, code::kShackle, code::kDoubleShackle);
}

// A piece that is merging into a special piece has been credited already, and is as good as gone.
inline bool canBeHit(const Ref<Obj>& piece) {
    return isOnBoard(piece) && !piece->data.changeSkillMove;
}

}  // namespace ostrel::board_view
