#pragma once

#include "data/kinds.h"
#include "engine/core/math.h"

namespace ostrel {

class Node;

namespace kit {
class RewardIcon;
}

// A reward as the boxes and the sign-in days show it: "30m" under a timed booster, "x3" under all else.
kit::RewardIcon& addPrizeIcon(Node& parent, Vec2 at, float size, RewardType type, int count);
void showPrize(kit::RewardIcon& icon, RewardType type, int count);

}  // namespace ostrel
