// The leaderboard as text, and the player's place in it.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel::ranking {

inline constexpr int kRows = 50;
// Players who kept the game's own title as their name get a nickname.
inline constexpr std::string_view kGameTitle = "Ostrel";

struct Entry {
    std::string id;
    std::string name;
    int score = 0;  // a level reached
    bool isPlayer = false;
};

// "id,name,,score|id,name,,score". Entries that cannot be read are skipped.
std::vector<Entry> parse(std::string_view boardText);
// The rows to show, with the player's among them if it ranks. Ties go to the others.
std::vector<Entry> withPlayer(std::vector<Entry> board, Entry player);

// A board of those players, from a veteran down to a beginner.
std::string boardOf(std::span<const std::string_view, kRows> names);
// Shown until the native side sends one.
std::string builtInBoard();
std::span<const std::string_view, kRows> nicknames();

}  // namespace ostrel::ranking
