/*
 * Resets a level's counters and turns rows and columns into world positions, with the board
 * centred on x = 0.
 */
#include "data/level_counters.h"

#include <algorithm>

namespace ostrel {

void DataManager::setMoveStep(int moves) {
    movesLeft = std::max(moves, 0);
}

void DataManager::GameDataInit(int moveLimit) {
    alreadyMoveStep = 0;
    setMoveStep(moveLimit);
    score = 0;
    star = 0;
}

void DataManager::SetGridTotalHeight(int width, int height) {
    // The size must be stored first, because GetPositionByRowCol reads it.
    boardSize = {static_cast<float>(width), static_cast<float>(height)};
    gridTotalHeight = GetPositionByRowCol(height - 1, 0).y;
}

// On a board of 9 columns, column 4 lies at 0.76 * 5 - 3.42 - 0.38 = 0. Rows count upwards.
Vec2 DataManager::GetPositionByRowCol(int row, int col) {
    return {gridSize * static_cast<float>(col + 1) - boardSize->x * 0.5f * gridSize - gridSize * 0.5f,
            gridSize * static_cast<float>(row) - ydis * boardSize->y - hight};
}

}  // namespace ostrel
