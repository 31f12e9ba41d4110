// Chooses the pieces that a level starts with.
#pragma once

#include <string>

#include "engine/core/grid.h"

namespace ostrel {

struct PlannedPiece {
    std::string key;  // empty: the cell starts without a piece
    int createSkill = -1;
};

// The level's own pieces, and for its open cells colours that complete no line or square.
// Raises an error when there are no such colours.
Grid<PlannedPiece> planInitialFill();

}  // namespace ostrel
