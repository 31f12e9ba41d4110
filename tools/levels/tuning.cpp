#include "levels/tuning.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "board/level_paths.h"
#include "levels/dressing.h"
#include "levels/soundness.h"
#include "levels/trial.h"

namespace ostrel::levels {

namespace {

using pack::LevelSource;

constexpr int kLastOpeningLevel = 20;
constexpr int kLongestGame = 50;
constexpr int kNever = 99;
constexpr int kScoutingGames = 8;
constexpr std::size_t kLongestFaultList = 2000;  // characters
constexpr int kTimedMoves = 30;
// A tuned rate further than this from its aim is a miss.
constexpr double kTolerance = 0.13;
// Where the slowest tenth of the games takes this much longer than the usual one, luck rules.
constexpr double kWidestSpread = 1.65;

constexpr double kLeastRateOnReplay = 0.2;
constexpr double kSpareMovesPerKindness = 7.5;

// What lines B and C add to a level's win rate.
double kindnessOf(std::string_view folder) {
    if (folder == level_paths::kLineCFolder) return 0.04;
    return folder == level_paths::kLineBFolder ? 0.02 : 0;
}

int quantile(const std::vector<int>& sorted, double share) {
    return sorted.at(std::min(static_cast<std::size_t>(share * std::ssize(sorted)), sorted.size() - 1));
}

double winRate(const std::vector<int>& needed, int moves) {
    return static_cast<double>(std::ranges::upper_bound(needed, moves) - needed.begin()) / std::ssize(needed);
}

// The limit whose rate comes nearest.
int limitFor(const std::vector<int>& needed, double rate) {
    const int enough = quantile(needed, rate);
    const bool fewerIsNearer = rate - winRate(needed, enough - 1) < winRate(needed, enough) - rate;
    return std::clamp(fewerIsNearer ? enough - 1 : enough, kFewestMoves, kMostMoves);
}

int scoreFor(int movesLeft) {
    return 50 * movesLeft * (movesLeft + 1);
}

// Two stars for a usual win, and three for one of the best.
std::vector<int> starsFor(const std::vector<int>& needed, int moves) {
    const double won = winRate(needed, moves);
    const int best = std::max(4, moves - quantile(needed, won * 0.25));
    // The bounds keep the stars apart on the meter.
    const int usual = std::clamp(moves - quantile(needed, won * 0.6), (best + 1) / 2, best * 3 / 4);
    return {scoreFor(1), scoreFor(usual), scoreFor(best)};
}

}  // namespace

const LevelClass& classOf(const LevelSource& level, const Design& design) {
    if (level.kind == kCoinsKind) return kCoins;
    if (level.number <= kLastOpeningLevel) return kOpening;
    if (!isInSideEvent(level) && design.introducesSomething(level.number)) return kIntroduction;
    if (level.number % 10 == 5) return kHard;
    return level.number % 10 == 9 ? kHardest : kOrdinary;
}

int Tuner::movesToWin(const LevelSource& level, int moves, int overtime) {
    const Outcome outcome = play(level, {nextSeed_++, moves, overtime});
    if (!outcome.fault.empty() && faults_.size() < kLongestFaultList) {
        faults_ += fmt::format("# {}, overtime {}\n{}\n", outcome.fault, overtime, pack::writeLevel(level));
    }
    return outcome.won ? std::max(outcome.movesMade, 1) : 0;
}

std::vector<int> Tuner::movesNeeded(const LevelSource& level, int moves, int games) {
    std::vector<int> needed;
    for (int game = 0; game < games; ++game) {
        const int made = movesToWin(level, moves, kLongestGame - moves);
        needed.push_back(made > 0 ? made : kNever);
    }
    std::ranges::sort(needed);
    return needed;
}

bool Tuner::tune(LevelSource& level, int games) {
    if (level.kind == kCoinsKind) return movesToWin(level, level.moves, 0) > 0;
    return level.kind == kTimedKind ? tuneGoals(level, games) : tuneMoves(level, games);
}

bool Tuner::tuneMoves(LevelSource& level, int games) {
    const double rate = classOf(level, design_).winRate;
    // The refill and the bot both play differently near the limit, so it must be about right beforehand.
    const int scouts = std::max(kScoutingGames, games / 4);
    const int guess = limitFor(movesNeeded(level, std::min(level.moves, kMostMoves), scouts), rate);
    const std::vector<int> needed = movesNeeded(level, guess, games);
    level.moves = limitFor(needed, rate);
    if (isReplayed(level)) {
        level.moves =
            std::clamp(quantile(needed, kLeastRateOnReplay) + kMovesLostOnReplay, level.moves, kMostMoves);
    }
    level.stars = starsFor(needed, level.moves);
    level.movesByFolder.clear();
    for (const std::string& folder : level.folders) {
        // No rate is much higher than that of a gentle level, yet a beginner is slower than the bot.
        const double spare = kSpareMovesPerKindness * kindnessOf(folder) * level.moves;
        const int moves = rate < kOpening.winRate
                              ? limitFor(needed, rate + kindnessOf(folder))
                              : std::min(level.moves + static_cast<int>(std::lround(spare)), kMostMoves);
        if (moves > level.moves) level.movesByFolder[folder] = moves;
    }
    return std::abs(winRate(needed, level.moves) - rate) <= kTolerance &&
           quantile(needed, 0.9) <= kWidestSpread * quantile(needed, 0.5);
}

// A staircase: the goals that cannot run out rise after a win and fall after a loss, by ever smaller steps
// that cancel out at the wanted rate.
bool Tuner::tuneGoals(LevelSource& level, int games) {
    constexpr double kFarthestScale = 3.5;
    const double rate = classOf(level, design_).winRate;
    const std::vector<pack::Amount> drafted = level.goals;
    level.moves = kTimedMoves;
    level.movesByFolder.clear();
    double scale = 1;
    for (int game = 0; game < kScoutingGames + games; ++game) {
        const double won = movesToWin(level, level.moves, 0) > 0 ? 1 : 0;
        scale *= std::exp((won - rate) * 3 / (4 + game));
        if (std::abs(std::log(scale)) > std::log(kFarthestScale)) return false;
        for (std::size_t i = 0; i < drafted.size(); ++i) {
            const Supply supply = supplyOf(drafted[i].key, level, words_);
            if (supply.endless) level.goals[i].value = roundGoal(drafted[i].value * scale);
        }
    }
    return true;
}

}  // namespace ostrel::levels
