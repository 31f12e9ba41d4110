/*
 * Hands out room on a shared texture by keeping one bit for each free cell, a bitset for each row
 * of cells. take() picks the topmost, then leftmost gap, and mark() rounds an area to the same
 * cells both when it is taken and when it is given back.
 */
#include "engine/render/sheet_space.h"

#include <algorithm>

namespace ostrel {

std::optional<SheetSpace::Area> SheetSpace::take(int width, int height) {
    const int columns = cellsFor(width);
    const int rows = cellsFor(height);
    // The columns at which a long enough run of free cells starts, row by row.
    std::vector<Row> starts = free_;
    for (Row& row : starts) {
        // For 5 columns the shifts are 1, 2 and 1, so a set bit vouches for 2, 4, then 5 free
        // cells. Zeros shift in, so no run passes the right edge.
        for (int run = 1; run < columns; run *= 2) row &= row >> std::min(run, columns - run);
    }
    for (int top = 0; top + rows <= std::ssize(starts); ++top) {
        Row common = starts[top];
        for (int row = 1; row < rows && common.any(); ++row) common &= starts[top + row];
        if (common.none()) continue;
        int left = 0;
        while (!common[left]) ++left;
        const Area area{left * kCell, top * kCell, width, height};
        mark(area, false);
        return area;
    }
    return std::nullopt;
}

void SheetSpace::mark(const Area& area, bool free) {
    // An area 40 pixels wide at left 32 gives three bits, starting at column 2.
    const Row span = Row().set() >> (kColumns - cellsFor(area.width)) << (area.left / kCell);
    for (int row = area.top / kCell; row < cellsFor(area.top + area.height); ++row) {
        free_[row] = free ? free_[row] | span : free_[row] & ~span;
    }
}

}  // namespace ostrel
