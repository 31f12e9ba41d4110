// A player with no plan, who does everything that a player and a host can do, in any order and at any moment.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace ostrel {

class Driver;

struct MonkeyOptions {
    int actions = 1000;
    std::uint64_t seed = 1;  // of its own generator
    // Stops at a logged error or a negative balance, and proves now and then that a level can still be
    // played.
    bool checks = true;
    bool traced = false;  // tells each action on standard error
};

struct MonkeyReport {
    double seconds = 0;                    // of game time
    std::map<std::string, int> presses{};  // by handler: how far it has got
};

// Launches the game if need be. Raises an error, which tells of the last few actions, when a check fails.
MonkeyReport runMonkey(Driver& driver, const MonkeyOptions& options);

}  // namespace ostrel
