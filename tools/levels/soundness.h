// What can be told about a level without playing it.
#pragma once

#include <string>

#include "pack/level_source.h"

namespace ostrel::levels {

inline constexpr int kFewestMoves = 15;
inline constexpr int kMostMoves = 40;
inline constexpr int kListKind = 9;
inline constexpr int kTimedKind = 10;
inline constexpr int kCoinsKind = 11;

struct Supply {
    int onBoard = 0;
    bool endless = false;  // the refill or something on the board keeps making more
};
Supply supplyOf(const std::string& goal, const pack::LevelSource& level, const pack::LevelVocabulary& words);

// No hit takes it off the board.
bool staysForever(const std::string& piece);

// The cells that start with a free colour, and that new pieces can reach before anything has been cleared.
pack::Drawing<char> playableCells(const pack::LevelSource& level, const pack::LevelVocabulary& words);

// Why a level that the packer accepts should still not be shipped; empty if there is no reason.
std::string flawOf(const pack::LevelSource& level, const pack::LevelVocabulary& words);

// Whether a player would feel that the one repeats the other, if they came in a row.
bool haveSameShape(const pack::LevelSource& one, const pack::LevelSource& other);
bool haveSameGoals(const pack::LevelSource& one, const pack::LevelSource& other);

}  // namespace ostrel::levels
