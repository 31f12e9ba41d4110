// A player for tests and for tuning levels. It sees what a player sees, and plays through the pointer.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "drive/bot_forecast.h"

namespace ostrel {

class Driver;
class Random;

struct BotOptions {
    // About what a practised player takes over a move.
    static constexpr double kHumanPace = 1.5;

    std::uint64_t seed = 1;  // of its own generator, which only settles near ties
    // Does not wait for the board to rest. Against a clock it never does.
    bool duringCascades = false;
    // The least time from one move to the next. Against a clock, 0 means the human pace.
    double secondsPerMove = 0;
    // Called before each move that is made on a board at rest.
    std::function<void()> onSettled{};
};

struct BotReport {
    enum class Result {
        Won,
        Lost,
        Stalled,  // for a minute, it could make no move and the level did not end
    };

    Result result = Result::Stalled;
    int movesMade = 0;
    int movesLeft = 0;
    double seconds = 0;  // of game time
};

std::string_view nameOf(BotReport::Result result);

// What the bot would do now in the running level, leaving out the moves given.
std::optional<BotMove> bestMove(Random& random, std::span<const BotMove> refused = {});
// Through the pointer.
void makeMove(Driver& driver, BotMove move);

// Plays the running level, without boosters, until it is won or lost. It skips a tutorial, and buys no moves.
BotReport autoplay(Driver& driver, const BotOptions& options = {});

}  // namespace ostrel
