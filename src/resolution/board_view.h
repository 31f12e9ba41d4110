// Short ways to look at the running level's layers. All answer null or false outside the board.
#pragma once

#include <algorithm>

#include "board/codes.h"
#include "board/cover_layer.h"
#include "board/floor_layer.h"
#include "board/level.h"
#include "board/piece_board.h"
#include "board/tile_layer.h"
#include "data/level_counters.h"

namespace ostrel::board_view {

inline LevelManager& level() {
    return *LevelManager::instance;
}

inline bool levelIs(LevelsType kind) {
    return *LevelManager::levelsType == kind;
}

inline ObjGeneration& board() {
    return *ObjGeneration::instance;
}

inline int rows() {
    return board().objArray.rows();
}

inline int cols() {
    return board().objArray.cols();
}

inline Obj* pieceAt(Cell cell) {
    return board().pieceAt(cell);
}

inline TopObj* coverAt(Cell cell) {
    return TopGeneration::instance->coverAt(cell);
}

inline DownObj* tileAt(Cell cell) {
    return DownGeneration::instance->tileAt(cell);
}

inline bool hasFloor(Cell cell) {
    return GridGeneration::instance->hasFloor(cell);
}

inline Vec2 centreOf(Cell cell) {
    return DataManager::GetPositionByRowCol(cell.row, cell.col);
}

inline bool isOnBoard(const Ref<Obj>& piece) {
    return piece && piece->isOnBoard();
}

// A match or a firing has the piece already.
inline bool isClaimed(const Obj& piece) {
    return piece.data.objState == ObjState::ReMoveIng || piece.data.objState == ObjState::WaitRemove;
}

// A piece that leaves the board only at its edge: no hit removes it.
inline bool isItem(const Obj& piece) {
    return code::isAnyOf(piece.data.key, code::kBringDown, code::kBalloon);
}

inline bool aPlainPieceIsBusy() {
    return std::ranges::any_of(board().objArray, [](const Ref<Obj>& piece) {
        return piece && piece->isPlain() && !piece->isIdle();
    });
}

}  // namespace ostrel::board_view
