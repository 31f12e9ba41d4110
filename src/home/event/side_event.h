// The side event: levels of its own, played one after another for cat food.
#pragma once

#include "data/stored_value.h"

namespace ostrel::side_event {

inline constexpr int kLevels = 300;
// One past the last, when all have been won.
inline constexpr StoredInt kNextLevel{"myhdlevelindex", 1};

bool isFinished();
void playNextLevel();
// The event borrows the selected level. This gives it back: at home, and at a launch after quitting in
// mid-event. It does nothing otherwise.
void leave();

}  // namespace ostrel::side_event
