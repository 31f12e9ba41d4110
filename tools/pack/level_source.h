// Levels as designers write them, and the way from there to the files that the game reads.
// docs/levels.md describes the format.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "stage.h"

namespace ostrel::pack {

// What one character of a drawing stands for. A field that is empty or 0 says nothing, so that
// drawings can be laid over each other. Blocks, collect objects and locks stand on all their cells.
struct CellSource {
    std::string floor;
    std::string piece;
    std::string cover;
    std::string tile;
    std::string collect;
    std::string special;  // row, column, bomb or plane
    std::string slots;    // a slot block's four colour letters, in reading order
    std::string lock;     // a colour letter and a count, as in A20
    int count = 0;        // a cannon's charges
    int order = 0;        // a cannon's turn among those of its colour
    int portalIn = 0;
    int portalOut = 0;
    bool curtain = false;
    bool empty = false;  // no piece at the start

    void overlay(const CellSource& other);
    friend auto operator<=>(const CellSource&, const CellSource&) = default;
};

// Rows as they are drawn: the top row first.
template <typename T>
using Drawing = std::vector<std::vector<T>>;

struct Amount {
    std::string key;
    int value = 0;
    friend bool operator==(const Amount&, const Amount&) = default;
};

struct TutorialStep {
    std::string type;
    std::string text;
    int x = 0;
    int y = 0;
    std::string delay;               // seconds; empty for none
    std::vector<std::string> marks;  // a digit a cell, '.' for none; may be empty
    friend bool operator==(const TutorialStep&, const TutorialStep&) = default;
};

struct LevelSource {
    int number = 1;
    std::vector<std::string> folders{"l"};
    std::string name;
    int kind = 9;
    int moves = 20;
    std::map<std::string, int> movesByFolder;
    std::vector<Amount> goals;
    std::vector<int> stars{100, 600, 1500};
    std::vector<Amount> colours{{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}, {"E", 1}};
    std::vector<Amount> specials;
    std::optional<int> assist;
    std::optional<int> luck;
    std::map<int, Amount> spawns;  // by column: a code and its chance in percent
    Drawing<CellSource> board;
    Drawing<std::string> drops;  // as if stacked above the board; "" leaves a piece to chance
    std::vector<TutorialStep> tutorial;

    // Where it was read, for messages.
    Path file;
    int line = 0;

    int width() const { return board.empty() ? 0 : static_cast<int>(board.front().size()); }
    int height() const { return static_cast<int>(board.size()); }
    [[noreturn]] void refuse(const std::string& what) const { throw SourceError(file, line, what); }
};

// What the tables allow a level to say.
struct LevelVocabulary {
    // `textOf` gives a table as the game reads it; inside the game, that is MyData::LoadGameData.
    explicit LevelVocabulary(const std::function<std::string(const std::string& table)>& textOf);

    std::map<std::string, std::string> propertyNames;
    std::set<std::string> pieces, goals, covers, tiles, floors, holes, collects;
    std::map<std::string, std::string> goalOfPiece;
    std::set<std::string> fallingPieces;

    // A piece, or a key that only a refill understands.
    bool canSpawn(const std::string& code) const;
    bool hasPiece(const std::string& code) const;
};

LevelVocabulary vocabularyOfContent(const Path& content);

// Throws SourceError at the first fault, unknown codes included. A text that does not begin with
// a `level` line is level 1.
std::vector<LevelSource> parseLevels(std::string_view text, const Path& file, const LevelVocabulary& words);
// The text that parses back to this level.
std::string writeLevel(const LevelSource& level);
// Throws SourceError if the level as a whole breaks a rule of the game.
void validateLevel(const LevelSource& level, const LevelVocabulary& words);

// The level's files in all its folders, with its drop and tutorial scripts: relative path to bytes.
std::map<std::string, std::string> levelFiles(const LevelSource& level, const LevelVocabulary& words);

}  // namespace ostrel::pack
