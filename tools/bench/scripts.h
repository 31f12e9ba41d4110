// What the benchmark plays. Each raises an error if the game does not go along with it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/driver.h"

namespace ostrel::bench {

// Five of every kind: they hide one another long before that.
inline constexpr int kFullTank = 60;

// A driver for the save of a player who is far into the game and has seen every introduction.
class Player final {
public:
    // Launches the game, and leaves it on its first frame.
    Player();

    Driver& driver() { return driver_; }
    // What is going on, for saying where a slow frame came from.
    const std::string& doing() const { return doing_; }
    // The game's errors would make any figure meaningless.
    void requireNoErrors();

    void enterHome();
    void enterLevel(int number);
    void wait(double seconds) { driver_.wait(seconds); }

    // With the bot, from the load to the end of the level.
    void playLevel(int number);
    // Two colour bombs, and a colour bomb with each special piece, on the largest board, all of it overgrown.
    void playHeaviestCombinations();
    // Every page of the home screen and every panel, and through the loading screen to a win and back.
    void tour();

    // To be called first in each frame. It does what a button would have done there.
    void startFrame();

private:
    void command(std::string_view line);
    void turnPages();
    void showPanels();
    void winAndComeHome();

    Driver driver_;
    std::string doing_ = "the launch";
    std::function<void()> inNextFrame_;
};

// Spread evenly over the main line, from the first level to the last.
std::vector<int> sampleOfLevels(int count);

}  // namespace ostrel::bench
