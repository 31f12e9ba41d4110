// Items that fly from an obstacle to plain pieces chosen at random, and change the pieces that they land on.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/routine.h"

namespace ostrel {

enum class Conversion {
    Violet,  // the hat's
    Cinder,  // the vent's
    Grass,   // the seed pod's: a tile under the piece
    Goblet,  // the treasure chest's
};

// Sends up to `count` items, a moment apart, as soon as there is a piece to aim at. An item whose piece has
// been taken meanwhile picks another. Needs nothing of its sender.
Routine sendConversions(Conversion kind, Vec2 start, int count);

}  // namespace ostrel
