// From a layout to a level: how tough its things are, how many colours it has, and what it asks for.
#pragma once

#include "levels/layout.h"

namespace ostrel::levels {

inline constexpr int kLeastEffort = 0;
inline constexpr int kMiddlingEffort = 2;
inline constexpr int kMostEffort = 4;

// The level has yet to be given its number, its moves and its stars.
pack::LevelSource dress(const Layout& layout, int effort, const pack::LevelVocabulary& words);

// Whether there is room to play from the first move, and a way down for whatever must sink.
bool isInviting(const pack::LevelSource& level, const pack::LevelVocabulary& words);

// Large goals read better in fives.
int roundGoal(double count);

}  // namespace ostrel::levels
