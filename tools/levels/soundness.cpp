/*
 * Judges a level from its source alone, by flooding the board with new pieces and by counting what
 * each goal can draw on. flawOf returns the first reason it finds, from the simplest test to those
 * that walk the board. fedCells does the flooding for both unfilledCell and playableCells, which
 * differ in what they let block it. supplyOf does the counting, and unmeetableGoal holds the
 * result against the goal's value. Nothing is kept between calls.
 */
#include "levels/soundness.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "board/codes.h"

namespace ostrel::levels {

namespace {

using pack::CellSource;
using pack::Drawing;
using pack::LevelSource;
using pack::LevelVocabulary;

constexpr int kMostColumns = 9;
constexpr int kSeahorseKind = 4;
constexpr int kForbiddenTimedMoves = 10;

// Pieces that give something other than one of their own goal: so many items for so many cells.
struct Yield {
    std::string_view piece;  // by its goal key
    std::string_view goal;
    int items;  // 0 for no end of them
    int cells = 1;
};
// Four cells of NNW add 1 to the goal NNW and 3 to NXN, which is why a piece may have several
// rows. A row with 0 items does double duty: it makes the supply endless, and staysForever takes
// its piece for one that is never cleared.
constexpr std::array<Yield, 17> kYields{{
    {"CM", "CM", 9, 4},
    {"NPANZI", "NPANZI", 10, 4},
    {"NBQL", "NBQL", 6, 4},
    {"NTM", "NTM", 1, 4},
    {"NNW", "NNW", 1, 4},
    {"NNW", "NXN", 3, 4},
    {"NCX", "NCX", 1, 4},
    {"NBP", "NBP", 8, 4},
    {"NE", "NE", 0},
    {"NGT", "NGT", 0},
    {"NFEID", "NFEID", 0},
    {"NMAOZI", "E", 0},
    {"NNG", "NNG", 0},
    {"NYC", "NDC1", 0},
    {"MQ", "MQ", 0},
    {"NYS", "NYS", 4, 4},
    {"NTGH", "NTGH", 4, 4},
}};

// Rock and drop points count as holes here, as neither can hold a piece. The flooding in fedCells
// tells the three apart, since pieces pass through real holes only.
bool isHole(const CellSource& cell) {
    return code::isAnyOf(cell.floor, code::kHole, code::kRock, code::kDropPoint);
}

// The view points into the vocabulary or at a constant, not at the piece, so it stays valid while
// the vocabulary does. A piece that the vocabulary does not list gives an empty view.
std::string_view goalOf(const std::string& piece, const LevelVocabulary& words) {
    if (piece.starts_with(code::kGift)) return code::kGift;
    const auto found = words.goalOfPiece.find(piece);
    return found == words.goalOfPiece.end() ? std::string_view() : found->second;
}

// How many times the layers other than the piece's can credit this goal.
int creditsOfLayers(const CellSource& cell, const std::string& goal) {
    // This goal is met by laying the tile, so the cells that still lack it count: 60 open cells
    // with 5 already covered give 55.
    if (goal == code::kSpreadTile) return int{!isHole(cell) && cell.tile != goal};
    // A cell can give two credits, one for its tile and one for its cover. Covers are matched by
    // prefix, and a goal of one letter is left out because it would match any cover key that
    // begins with that letter.
    return int{cell.tile == goal || (goal == code::kGrass && cell.tile == code::kThickGrass)} +
           int{cell.cover.starts_with(goal) && goal.size() > 1};
}

// Whether the cell's content is fixed at the start, so that nothing falls through it. Foam and ink
// do not hold a piece, and neither gifts nor an empty piece count as fixed.
bool holdsStill(const CellSource& cell, const LevelVocabulary& words) {
    if (cell.curtain || !cell.lock.empty()) return true;
    if (!cell.cover.empty() && !code::isAnyOf(cell.cover, code::kFoam, code::kInk)) return true;
    return !cell.piece.empty() && !cell.piece.starts_with(code::kGift) &&
           !words.fallingPieces.contains(cell.piece);
}

// Follows new pieces from the top and the drop points: down, through holes and portals, and round corners.
template <typename Blocks>
Drawing<char> fedCells(const LevelSource& level, Blocks blocks) {
    // The width is read from the first row, so the board needs at least one.
    const Drawing<CellSource>& board = level.board;
    const std::size_t width = board.front().size();
    Drawing<char> fed(board.size(), std::vector<char>(width));
    std::set<int> livePortals;
    const auto isReached = [&](std::size_t row, std::size_t col) {
        // A portal's exit is fed through the portal alone, whatever lies above it. It has to wait
        // until an entrance with the same number has been fed.
        if (board[row][col].portalOut != 0) return livePortals.contains(board[row][col].portalOut);
        // In column 0, col - 1 wraps round to the largest size_t, so the one test against the
        // width guards both edges.
        const auto feeds = [&](std::size_t r, std::size_t c) { return c < width && fed[r][c] != 0; };
        // Corners are tried before the row moves up past holes, because a piece slides only from
        // the row directly above.
        if (row > 0 && (feeds(row - 1, col - 1) || feeds(row - 1, col + 1))) return true;
        while (row > 0 && board[row - 1][col].floor == code::kHole) --row;
        // With holes in rows 1 and 2, a cell in row 3 ends up with row at 1 and looks at row 0. If
        // the holes go up to the top, row reaches 0 and the cell is fed directly. Rock stops the
        // climb.
        if (row == 0 || board[row - 1][col].floor == code::kDropPoint) return true;
        // What enters a portal comes out at its exit, so the cell below an entrance gets nothing
        // from it.
        return feeds(row - 1, col) && board[row - 1][col].portalIn == 0;
    };
    // One pass from the top is not enough, as a portal or a corner may feed a cell that was
    // already passed over. The passes end because a cell is marked once and never unmarked.
    for (bool grew = true; std::exchange(grew, false);) {
        for (std::size_t row = 0; row < board.size(); ++row) {
            for (std::size_t col = 0; col < width; ++col) {
                const CellSource& cell = board[row][col];
                if (fed[row][col] != 0 || isHole(cell) || blocks(cell) || !isReached(row, col)) continue;
                fed[row][col] = 1;
                // Cells without an entrance insert 0, which does no harm: only exits with another
                // number are looked up.
                livePortals.insert(cell.portalIn);
                grew = true;
            }
        }
    }
    return fed;
}

// Only pieces that stay forever block here, since the rest can be cleared in time. The message
// counts rows from the bottom: on a board of 9 rows, the top one is row 8.
std::string unfilledCell(const LevelSource& level) {
    const auto stays = [](const CellSource& cell) { return staysForever(cell.piece); };
    const Drawing<char> fed = fedCells(level, stays);
    for (std::size_t row = 0; row < fed.size(); ++row) {
        for (std::size_t col = 0; col < fed[row].size(); ++col) {
            const CellSource& cell = level.board[row][col];
            if (fed[row][col] != 0 || isHole(cell) || stays(cell)) continue;
            return fmt::format("no new piece can reach row {}, column {}", fed.size() - 1 - row, col);
        }
    }
    return {};
}

// Such goals have no amount to hold against the supply, so unmeetableGoal passes over them.
bool isCountedByTheGame(const LevelSource& level, const pack::Amount& goal) {
    return goal.value == 0 || level.kind < kSeahorseKind;
}

std::string unmeetableGoal(const LevelSource& level, const LevelVocabulary& words) {
    for (const pack::Amount& goal : level.goals) {
        const Supply supply = supplyOf(goal.key, level, words);
        if (supply.endless || isCountedByTheGame(level, goal) || supply.onBoard >= goal.value) continue;
        return fmt::format("the goal wants {} {}, and there are {}", goal.value, goal.key, supply.onBoard);
    }
    return {};
}

bool holds(const LevelSource& level, std::string_view piece) {
    return std::ranges::any_of(level.board, [piece](const auto& row) {
        return std::ranges::find(row, piece, &CellSource::piece) != row.end();
    });
}

bool spawnsColour(const LevelSource& level, std::string_view key) {
    return std::ranges::any_of(level.colours, [key](const auto& c) { return c.key == key && c.value > 0; });
}

// The limits of single folders must pass as well as the level's own.
bool hasSaneMoves(const LevelSource& level) {
    const auto isSane = [&](int moves) {
        if (level.kind == kTimedKind) return moves > 1 && moves != kForbiddenTimedMoves;
        return moves >= kFewestMoves && moves <= kMostMoves;
    };
    return isSane(level.moves) &&
           std::ranges::all_of(level.movesByFolder, [&](const auto& own) { return isSane(own.second); });
}

}  // namespace

Supply supplyOf(const std::string& goal, const LevelSource& level, const LevelVocabulary& words) {
    Supply supply{.endless = spawnsColour(level, goal)};
    // Counts cells by the goal of their piece, not by the piece itself. Pieces waiting in the
    // drops join them below, one cell each.
    std::map<std::string_view, int> cells;
    for (const auto& row : level.board) {
        for (const CellSource& cell : row) {
            supply.onBoard += creditsOfLayers(cell, goal);
            // Link cells are left out of the piece count, but the line above has already credited
            // their tile and cover.
            const bool isLink = code::isAnyOf(cell.piece, "NDJ0", "NXDJ0");
            if (!isLink) ++cells[goalOf(cell.piece, words)];
        }
    }
    for (const auto& row : level.drops) {
        for (const std::string& piece : row) ++cells[goalOf(piece, words)];
    }
    for (const auto& [col, spawn] : level.spawns) supply.endless |= goalOf(spawn.key, words) == goal;
    for (const Yield& yield : kYields) {
        if (yield.goal != goal) continue;
        // Multiplies before it divides, so 8 cells of CM give 8 * 9 / 4 = 18.
        supply.onBoard += cells[yield.piece] * yield.items / yield.cells;
        supply.endless |= yield.items == 0 && cells[yield.piece] > 0;
    }
    // A goal with no row of its own as a piece gets one item for each cell. This comes on top of
    // what others yield: NXN counts its own cells as well as those from NNW.
    if (std::ranges::find(kYields, goal, &Yield::piece) == kYields.end()) supply.onBoard += cells[goal];
    return supply;
}

bool staysForever(const std::string& piece) {
    return std::ranges::any_of(kYields, [&](const Yield& y) { return y.items == 0 && y.piece == piece; });
}

// Stricter than unfilledCell, as whatever holds still at the start blocks the way. Foam and ink
// let pieces through to the cells beyond, but are struck out themselves afterwards, since their
// colour is not free.
Drawing<char> playableCells(const LevelSource& level, const LevelVocabulary& words) {
    Drawing<char> cells = fedCells(level, [&](const CellSource& cell) { return holdsStill(cell, words); });
    for (std::size_t row = 0; row < cells.size(); ++row) {
        for (std::size_t col = 0; col < cells[row].size(); ++col) {
            const CellSource& cell = level.board[row][col];
            if (!cell.piece.empty() || !cell.cover.empty()) cells[row][col] = 0;
        }
    }
    return cells;
}

std::string flawOf(const LevelSource& level, const LevelVocabulary& words) {
    if (level.width() > kMostColumns) return "the board is too wide for a phone";
    if (!hasSaneMoves(level)) return "the move limit is out of range";
    if (holds(level, code::kHat) && spawnsColour(level, code::kViolet))
        return "hats need violet to themselves";
    const std::string unfilled = unfilledCell(level);
    return unfilled.empty() ? unmeetableGoal(level, words) : unfilled;
}

// Compares only where the holes are, so rock in place of a hole makes no difference. Boards of
// different sizes are never the same.
bool haveSameShape(const LevelSource& one, const LevelSource& other) {
    return std::ranges::equal(one.board, other.board, [](const auto& a, const auto& b) {
        return std::ranges::equal(a, b, {}, isHole, isHole);
    });
}

// Below kListKind the kind alone decides. From there on the goal keys must match in any order,
// while their amounts are ignored.
bool haveSameGoals(const LevelSource& one, const LevelSource& other) {
    if (one.kind != other.kind) return false;
    constexpr auto kKey = &pack::Amount::key;
    return one.kind < kListKind || std::ranges::is_permutation(one.goals, other.goals, {}, kKey, kKey);
}

}  // namespace ostrel::levels
