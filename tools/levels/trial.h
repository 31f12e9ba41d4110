// One game by the bot, in a freshly launched game on an empty save.
#pragma once

#include <cstdint>
#include <string>

#include "pack/level_source.h"

namespace ostrel::levels {

struct Trial {
    std::uint64_t seed = 1;
    int moves = 0;
    // Further moves, granted one at a time once the limit is reached. Up to the limit the game is the real
    // one, with all that depends on the moves left; past it, it tells how many more were needed.
    int overtime = 0;
};

struct Outcome {
    bool won = false;
    int movesMade = 0;
    std::string fault;  // a stall or a logged error, with the seed
};

// Plays without the level's tutorial. No other engine may be running.
Outcome play(const pack::LevelSource& level, const Trial& trial);

int movesIn(const std::string& folder, const pack::LevelSource& level);
bool isInSideEvent(const pack::LevelSource& level);
// Past the last file, the last ones come round again with fewer moves.
bool isReplayed(const pack::LevelSource& level);
inline constexpr int kMovesLostOnReplay = 2;
// "lc 12" or "lhd100 7"
std::string labelOf(const std::string& folder, int number);

}  // namespace ostrel::levels
