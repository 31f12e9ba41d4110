// How often the bot should win a level, and the moves, goals and stars that make it so.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "levels/design.h"

namespace ostrel::levels {

struct LevelClass {
    std::string_view name;
    double winRate;
};
inline constexpr LevelClass kOpening{"1 to 20", 0.95};
inline constexpr LevelClass kIntroduction{"introductions", 0.95};
inline constexpr LevelClass kOrdinary{"ordinary", 0.65};
inline constexpr LevelClass kHard{"ending in 5", 0.45};
inline constexpr LevelClass kHardest{"ending in 9", 0.35};
inline constexpr LevelClass kCoins{"doubloons", 1};
inline constexpr std::array kLevelClasses{&kOpening, &kIntroduction, &kOrdinary, &kHard, &kHardest, &kCoins};

const LevelClass& classOf(const pack::LevelSource& level, const Design& design);

// Seeds from here on are for tuning, and those below for checking.
inline constexpr std::uint64_t kFirstTuningSeed = 1'000'000;

class Tuner final {
public:
    Tuner(const Design& design, const pack::LevelVocabulary& words) : design_(design), words_(words) {}

    // The moves that the bot needed in so many games, in rising order, when it was promised `moves`.
    std::vector<int> movesNeeded(const pack::LevelSource& level, int moves, int games);

    // Sets the moves of every line and the stars, or against the clock the goals. False if the level cannot
    // be brought to its rate, or if luck decides too much of it; it is then set as near as it can be.
    bool tune(pack::LevelSource& level, int games);

    // The first few games that stalled or logged an error, each with its level.
    const std::string& faults() const { return faults_; }

private:
    bool tuneMoves(pack::LevelSource& level, int games);
    bool tuneGoals(pack::LevelSource& level, int games);
    // The moves made if the bot wins, else 0.
    int movesToWin(const pack::LevelSource& level, int moves, int overtime);

    const Design& design_;
    const pack::LevelVocabulary& words_;
    std::uint64_t nextSeed_ = kFirstTuningSeed;
    std::string faults_;
};

}  // namespace ostrel::levels
