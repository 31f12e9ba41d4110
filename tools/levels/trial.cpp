/*
 * Has the bot play one level in a new Driver and reduces the game to an Outcome. play alters a
 * copy of the level, starts it, and hooks into the pause before each move to check the board and
 * grant overtime. The small functions after it answer questions about a level's place and limits.
 */
#include "levels/trial.h"

#include <fmt/format.h>

#include "board/level_paths.h"
#include "data/level_counters.h"
#include "drive/board_control.h"
#include "drive/bot.h"
#include "drive/driver.h"
#include "engine/core/log.h"
#include "levels/workers.h"

namespace ostrel::levels {

Outcome play(const pack::LevelSource& level, const Trial& trial) {
    const std::string game = fmt::format("seed {}, {} moves", trial.seed, trial.moves);
    noteProgress(game);
    pack::LevelSource played = level;
    played.moves = trial.moves;
    // Cleared so that no folder's own limit stands in for the one on trial.
    played.movesByFolder.clear();
    played.tutorial.clear();

    Driver driver({.seed = trial.seed});
    startLevel(driver, played);
    if (!levelIsRunning()) return {.fault = game + ": the level does not start"};
    int overtime = trial.overtime;
    const auto beforeMove = [&overtime] {
        if (const std::string faults = boardFaults(); !faults.empty()) logError("at rest: {}", faults);
        // The last move is topped up to two, so the game does not end at its limit. With 20 moves
        // and an overtime of 30, the bot can make up to 50.
        if (DataManager::moveStep() == 1 && overtime-- > 0) DataManager::setMoveStep(2);
    };
    const BotReport report = autoplay(driver, {.seed = trial.seed, .onSettled = beforeMove});

    Outcome outcome{report.result == BotReport::Result::Won, report.movesMade};
    if (report.result == BotReport::Result::Stalled) {
        outcome.fault = fmt::format("{}: stalled after move {}", game, report.movesMade);
    }
    // A logged error replaces the note of a stall, and only the first one is kept.
    if (!driver.journal().errors.empty()) outcome.fault = game + ": " + driver.journal().errors.front();
    return outcome;
}

int movesIn(const std::string& folder, const pack::LevelSource& level) {
    const auto own = level.movesByFolder.find(folder);
    return own == level.movesByFolder.end() ? level.moves : own->second;
}

bool isInSideEvent(const pack::LevelSource& level) {
    // Goes by the first folder alone, so the level must have at least one.
    return level.folders.front() == level_paths::kSideEventFolder;
}

bool isReplayed(const pack::LevelSource& level) {
    return level.number >= level_paths::kFirstReplayedFile;
}

std::string labelOf(const std::string& folder, int number) {
    return fmt::format("{} {}", folder, number);
}

}  // namespace ostrel::levels
