// What the overlay's buttons, the keys and the autoplay do to a running level.
#pragma once

#include "board/piece_kinds.h"
#include "engine/core/math.h"

namespace ostrel::level_cheats {

// There is a level, and its board has been built and is still in play.
bool boardInPlay();
// The goals count as met, and the level is won the usual way. `from` is a world position.
void win(Vec2 from);
void leaveOneMove();
// Turns a random plain piece special, at the assist meter's expense.
void giveSpecial(SkillType kind);

// Both load the game scene at once.
void reloadLevel();
void stepLevel(int levels);

}  // namespace ostrel::level_cheats
