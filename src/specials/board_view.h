// The layers of the board as special pieces see them. Any cell may be asked about: outside the board there
// is nothing.
#pragma once

#include <array>
#include <string_view>

#include "board/cell.h"
#include "board/piece_board.h"
#include "engine/core/math.h"

namespace ostrel::board {

// The 5x5 square without its centre, in the order in which a bomb hits it: the inner ring first.
// clang-format off
inline constexpr std::array<Cell, 24> kBombArea{{
    {-1, 1}, {-1, 0}, {-1, -1}, {1, 1}, {1, 0}, {1, -1}, {0, 1}, {0, -1},
    {-2, 2}, {-1, 2}, {0, 2}, {1, 2}, {2, 2}, {-2, 1}, {2, 1}, {-2, 0},
    {2, 0}, {-2, -1}, {2, -1}, {-2, -2}, {-1, -2}, {0, -2}, {1, -2}, {2, -2}}};
// clang-format on

inline int rows() {
    return ObjGeneration::instance->objArray.rows();
}
inline int cols() {
    return ObjGeneration::instance->objArray.cols();
}
inline bool contains(Cell cell) {
    return ObjGeneration::instance->objArray.contains(cell);
}
inline Obj* pieceAt(Cell cell) {
    return ObjGeneration::instance->pieceAt(cell);
}
Vec2 positionOf(Cell cell);

// Empty where the layer has nothing.
std::string_view floorKey(Cell cell);
std::string_view tileKey(Cell cell);
std::string_view coverKey(Cell cell);

inline bool hasFloor(Cell cell) {
    return !floorKey(cell).empty();
}
inline bool hasTile(Cell cell) {
    return !tileKey(cell).empty();
}
inline bool hasCover(Cell cell) {
    return !coverKey(cell).empty();
}
bool coverYieldsToSpecials(Cell cell);
// A cover that a goal can ask for, and that planes therefore seek rather than shun.
bool hasGoalCover(Cell cell);

// An item that must be brought down, which no hit removes.
bool isItem(const Obj& piece);
// A piece that merges into a special piece has been credited already, and is as good as gone.
bool canBeHit(const Ref<Obj>& piece);

bool isTimedLevel();
bool isCoinLevel();

}  // namespace ostrel::board
