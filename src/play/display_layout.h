// Where everything of the in-level display is.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace ostrel {

class GameUI;
class TargetItem;

// Of the last few moves, or seconds.
inline constexpr Colour kRunningOutColour = rgb(0xffe066);

// Builds the widgets under the display's canvas, and wires them to it.
void layOutDisplay(GameUI& display);
// What only comes and goes: the win's banner and buttons, the streak's tray and the free colour bomb.
void layOutOccasionalWidgets(GameUI& display);
// Spreads the goals of a level over their plate.
void arrangeGoals(const std::vector<Ref<TargetItem>>& goals);

}  // namespace ostrel
