/*
 * Turns the cells of a drawn board into the text codes of six grids. The constructor first writes
 * each cell as if it stood alone, then lets the blocks, collect objects and locks overwrite the
 * cells they span, so the order matters. All three find their rectangles through cutIntoAreas,
 * which asks a measure how large the one starting at a cell should be and refuses the level if the
 * drawing does not match.
 */
#include "level_grids.h"

#include <fmt/format.h>

#include <array>

#include "board/codes.h"
#include "level_legend.h"

namespace ostrel::pack {

namespace {

// Counted in cells; the default is a piece of one cell.
struct Extent {
    std::size_t width = 1;
    std::size_t height = 1;
};

// A rectangle of the drawing; `row` counts from the top.
struct Area {
    std::size_t row = 0;
    std::size_t col = 0;
    Extent size;

    // Passes offsets from the area's corner, not places on the board; callers add `row` and `col`
    // themselves.
    template <typename Visit>
    void forEach(Visit visit) const {
        for (std::size_t down = 0; down < size.height; ++down) {
            for (std::size_t across = 0; across < size.width; ++across) visit(down, across);
        }
    }
};

Extent pieceExtent(const std::string& piece) {
    if (code::isAnyOf(piece, "CM", "NPANZI", "NBQL", "NTM", "NNW", "NCX", "NYS", "NBP", "NTGH"))
        return {2, 2};
    if (piece.starts_with(code::kLampFamily)) return {3, 3};
    // The last character tells which way a cannon lies: up to '2' it is 1 wide and 2 high, above
    // that 2 wide and 1 high.
    if (piece.starts_with(code::kCannonFamily)) return piece.back() <= '2' ? Extent{1, 2} : Extent{2, 1};
    return {};
}

// Collect codes end in their size, as in P2x3.
Extent collectExtent(const std::string& collect) {
    const auto digit = [&](std::size_t fromEnd) {
        return static_cast<std::size_t>(collect.at(collect.size() - fromEnd) - '0');
    };
    // For P2x3 the third character from the end gives a width of 2, and the last a height of 3.
    return {digit(3), digit(1)};
}

// Cuts the cells on which `field` is set into rectangles, in reading order.
template <typename Measure>
std::vector<Area> cutIntoAreas(const LevelSource& level, std::string CellSource::*field, Measure measure) {
    const Drawing<CellSource>& board = level.board;
    // Cells that already belong to an area. Reading order makes the first free cell of a shape its
    // top left corner.
    std::set<std::pair<std::size_t, std::size_t>> taken;
    std::vector<Area> areas;
    Area{0, 0, {board.front().size(), board.size()}}.forEach([&](std::size_t row, std::size_t col) {
        const std::string& what = board[row][col].*field;
        if (what.empty() || taken.contains({row, col})) return;
        const Area area{row, col, measure(row, col)};
        area.forEach([&](std::size_t down, std::size_t across) {
            const std::size_t r = row + down;
            const std::size_t c = col + across;
            // Each cell must lie on the board, hold the same text and be free. emplace comes last,
            // so a cell is claimed only if it fits. Four equal cells in a row of 2 by 2 pieces
            // thus become two areas side by side.
            if (r < board.size() && c < board[r].size() && board[r][c].*field == what &&
                taken.emplace(r, c).second) {
                return;
            }
            // The message counts rows from the bottom, starting at 0: on a board of 9 rows the top
            // one is row 8.
            level.refuse(fmt::format("the {} at row {}, column {} must be drawn {} wide and {} high", what,
                                     board.size() - 1 - row, col, area.size.width, area.size.height));
        });
        areas.push_back(area);
    });
    return areas;
}

// `part` is the cell's place in its block, from 1 in reading order; 0 for a piece of one cell.
std::string pieceText(const CellSource& cell, std::size_t part) {
    // The text has four fields: the piece, the part, then two whose meaning depends on the cell.
    // Those that do not apply stay open.
    const std::string open = code::kOpen;
    if (cell.empty) return fmt::format("@#@#0#{}", std::string(code::kStartsEmpty));
    if (cell.piece.empty() && cell.special.empty()) return "@#@#0#@";
    const bool isCannon = cell.piece.starts_with(code::kCannonFamily);
    std::string second = open;
    std::string third = open;
    if (isCannon) second = std::to_string(cell.count);
    // A special replaces a cannon's count, as both use the second field.
    if (!cell.special.empty()) second = std::to_string(specialPieceId(cell.special));
    if (cell.order != 0) third = std::to_string(cell.order);
    // Slots replace the order within a block. Each part takes its own letter as a distance from A,
    // so "CABD" gives 2, 0, 1 and 3 for parts 1 to 4.
    if (!cell.slots.empty() && part != 0) third = std::to_string(cell.slots.at(part - 1) - 'A');
    // A cannon's lower cell is "3", as in any block.
    if (isCannon && part == 2 && pieceExtent(cell.piece).height == 2) part = 3;
    // A special drawn without a piece is written as a red one: a bomb alone has the red code first
    // and 3 in the second field.
    return fmt::format("{}#{}#{}#{}", cell.piece.empty() ? std::string(code::kRed) : cell.piece,
                       part == 0 ? open : std::to_string(part), second, third);
}

std::string portalText(const CellSource& cell) {
    // If a cell has both portal numbers, the way out is the one written.
    if (cell.portalOut != 0) return fmt::format("A#{}", cell.portalOut);
    return cell.portalIn != 0 ? fmt::format("B#{}", cell.portalIn) : "N#0";
}

std::string orNone(const std::string& text) {
    return text.empty() ? std::string(code::kNone) : text;
}

void spellBlocks(const LevelSource& level, LevelGrids& grids) {
    const auto measure = [&](std::size_t row, std::size_t col) {
        return pieceExtent(level.board[row][col].piece);
    };
    for (const Area& area : cutIntoAreas(level, &CellSource::piece, measure)) {
        // The constructor has already written pieces of one cell, with part 0.
        if (area.size.width * area.size.height == 1) continue;
        area.forEach([&](std::size_t down, std::size_t across) {
            // Every part is spelled from the top left cell, so a count, order or slots set only on
            // another cell of the block has no effect. In a 2 by 2 block the lower left cell is
            // part 1 * 2 + 0 + 1 = 3.
            grids.obj[area.row + down][area.col + across] =
                pieceText(level.board[area.row][area.col], down * area.size.width + across + 1);
        });
    }
}

void spellCollectObjects(const LevelSource& level, LevelGrids& grids) {
    const auto measure = [&](std::size_t row, std::size_t col) {
        return collectExtent(level.board[row][col].collect);
    };
    for (const Area& area : cutIntoAreas(level, &CellSource::collect, measure)) {
        // Only the corner carries the code; the other cells keep the "N#0" from the constructor.
        grids.collect[area.row][area.col] = level.board[area.row][area.col].collect + "#0";
    }
}

// A lock's cells are numbered clockwise from the top left corner, which carries the count; 9 is inside.
char lockDigit(std::size_t down, std::size_t across, Extent size) {
    constexpr std::array<std::string_view, 3> kDigits{"123", "894", "765"};
    // Gives 0 for the first row or column, 2 for the last and 1 for those between. A lock 4 wide
    // and 3 high is numbered 1223, 8994, 7665.
    const auto band = [](std::size_t at, std::size_t length) -> std::size_t {
        if (at == 0) return 0;
        return at + 1 == length ? 2 : 1;
    };
    return kDigits.at(band(down, size.height)).at(band(across, size.width));
}

void spellLocks(const LevelSource& level, LevelGrids& grids) {
    const Drawing<CellSource>& board = level.board;
    const auto measure = [&](std::size_t row, std::size_t col) {
        const std::string& lock = board[row][col].lock;
        // A lock is at least 2 by 2, so a narrower drawing is refused in cutIntoAreas. The size
        // grows along the top row and the left column only; cutIntoAreas then checks the inside.
        Extent size{2, 2};
        while (col + size.width < board[row].size() && board[row][col + size.width].lock == lock)
            ++size.width;
        while (row + size.height < board.size() && board[row + size.height][col].lock == lock) ++size.height;
        return size;
    };
    std::set<char> colours;
    for (const Area& area : cutIntoAreas(level, &CellSource::lock, measure)) {
        const std::string& lock = board[area.row][area.col].lock;
        if (!colours.insert(lock.front()).second) level.refuse("two locks of one colour would open together");
        area.forEach([&](std::size_t down, std::size_t across) {
            grids.top[area.row + down][area.col + across] =
                std::string(code::kLockFamily) + lock.front() + lockDigit(down, across, area.size);
        });
        const std::string head = std::string(code::kColourLockFamily) + lock.front();
        // Replaces the digit 1 that the loop has just put in the corner.
        grids.top[area.row][area.col] = head;
        // A lock "A25" drawn 3 wide and 2 high is listed as "25-2-1": its count, then the width
        // and height less one.
        grids.locks.emplace_back(
            head, fmt::format("{}-{}-{}", lock.substr(1), area.size.width - 1, area.size.height - 1));
    }
}

}  // namespace

// A floor given in the source wins over the one that a portal's way out implies.
std::string floorOf(const CellSource& cell) {
    if (!cell.floor.empty()) return cell.floor;
    return cell.portalOut != 0 ? code::kPortalFloor : code::kFloor;
}

LevelGrids::LevelGrids(const LevelSource& level) {
    for (std::size_t row = 0; row < level.board.size(); ++row) {
        for (auto* grid : {&floor, &top, &down, &obj, &collect, &portals}) grid->emplace_back();
        for (std::size_t col = 0; col < level.board[row].size(); ++col) {
            const CellSource& cell = level.board[row][col];
            // Row 0 is the top, so a curtain directly above makes this cell the body of the same
            // curtain; otherwise it is the head.
            const bool hangsBelow = row > 0 && level.board[row - 1][col].curtain;
            const std::string curtain = hangsBelow ? code::kCurtainBody : code::kCurtainHead;
            floor[row].push_back(floorOf(cell));
            // A curtain takes the place of any cover on the cell.
            top[row].push_back(cell.curtain ? curtain : orNone(cell.cover));
            down[row].push_back(orNone(cell.tile));
            obj[row].push_back(pieceText(cell, 0));
            collect[row].emplace_back("N#0");
            portals[row].push_back(portalText(cell));
        }
    }
    // These index into rows that the loop above has filled, so they must come after it. The locks
    // also overwrite covers and curtains.
    spellBlocks(level, *this);
    spellCollectObjects(level, *this);
    spellLocks(level, *this);
}

}  // namespace ostrel::pack
