// The counters of the level being played, the choices carried into it, and the geometry of its board.
#pragma once

#include <vector>

#include "data/kinds.h"
#include "engine/core/global.h"
#include "engine/core/math.h"

namespace ostrel {

class DataManager final {
public:
    static constexpr int iMapSize = 200;    // sections of the level map
    static constexpr int iLevelMax = 5000;  // the last level of the maps
    static constexpr float gameTime = 0;    // levels are not timed, but their analytics have a field for it

    // World units.
    static constexpr float gridSize = 0.76f;
    static constexpr float gridGap = gridSize;    // between the centres of two neighbours
    static constexpr float hight = 1.32f;         // the board is lowered by this
    static constexpr float ydis = 0.26f;          // and by this for each of its rows
    static inline Global<float> gridTotalHeight;  // the y of the top row

    static inline Global<int> alreadyMoveStep;  // moves made
    static inline Global<int> score;
    static inline Global<int> star;

    // Chosen on the start panel; the level start uses them up.
    static inline Global<std::vector<PlayPropsSkillType>> playUsePropsList;
    static inline Global<bool> adPlay;

    // Moves left; never negative.
    static int moveStep() { return movesLeft; }
    static void setMoveStep(int moves);

    // Resets the counters for a level with that many moves.
    static void GameDataInit(int moveLimit);

    // Takes the size of the board, on which all positions depend.
    static void SetGridTotalHeight(int width, int height);
    // The centre of a cell, which may lie outside the board.
    static Vec2 GetPositionByRowCol(int row, int col);

private:
    static inline Global<int> movesLeft;
    static inline Global<Vec2> boardSize;  // columns, rows
};

}  // namespace ostrel
