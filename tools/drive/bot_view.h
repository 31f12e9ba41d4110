// The board as the bot sees it: what is on screen, and what each thing is worth hitting.
// It holds nothing that a player could not know, so no coming refills and no hidden counters.
#pragma once

#include <cstdint>
#include <vector>

#include "board/cell.h"
#include "board/piece_kinds.h"

namespace ostrel {

// Worths are in points: clearing a plain piece that no goal wants is worth 1.
struct SeenPiece {
    enum class Kind : std::uint8_t {
        Nothing,
        Plain,
        Special,
        Sinker,  // an item to bring down
        Obstacle,
    };
    static constexpr std::uint8_t kAnyColour = 0x3f;

    Kind kind = Kind::Nothing;
    std::int8_t colour = -1;  // of a plain piece, or of the match that made a special one
    bool idle = false;
    bool swappable = false;
    bool falls = false;
    bool hitByBlast = false;
    bool survivesHits = false;
    std::uint8_t hitByColours = 0;  // one bit for each colour whose matches hit it from next door
    std::int16_t block = -1;        // the cells of one block share this, and take one hit between them
    SkillType special = SkillType::None;
    float worth = 0;  // of one hit; for a sinker, of one row
};

struct SeenCover {
    bool present = false;
    bool letsMatch = false;
    bool letsSquare = false;  // fewer covers let their piece join a square than a line
    bool letsFall = false;
    bool hitFromBeside = false;
    bool hitDirectly = false;
    float worth = 0;
};

struct SeenCell {
    SeenPiece piece;
    SeenCover cover;
    bool floor = false;
    bool passable = false;  // a hole that pieces fall through
    bool spreads = false;   // its tile spreads to the rest of a match or a blast
    float tileWorth = 0;    // of hitting its tile
    float spreadWorth = 0;  // of spreading a tile into it
    float pull = 0;         // a little worth for stirring the board near what the goals need
};

struct BoardView {
    int rows = 0;
    int cols = 0;
    int movesLeft = 0;
    std::vector<SeenCell> cells;  // in board order

    bool contains(Cell cell) const {
        return cell.row >= 0 && cell.row < rows && cell.col >= 0 && cell.col < cols;
    }
    SeenCell& operator[](Cell cell) { return cells[index(cell)]; }
    const SeenCell& operator[](Cell cell) const { return cells[index(cell)]; }
    std::size_t index(Cell cell) const {
        return static_cast<std::size_t>(cell.row) * static_cast<std::size_t>(cols) +
               static_cast<std::size_t>(cell.col);
    }
};

// Looks at the running level.
BoardView observeBoard();

}  // namespace ostrel
