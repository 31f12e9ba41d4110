// Spells a drawn board out as the six grids of a level file.
#pragma once

#include <string>
#include <vector>

#include "level_source.h"

namespace ostrel::pack {

struct LevelGrids {
    // Throws SourceError where a block, a collect object or a lock is not drawn whole.
    explicit LevelGrids(const LevelSource& level);

    Drawing<std::string> floor, top, down, obj, collect, portals;
    // Each colour lock's code, and its count and the place of its face.
    std::vector<std::pair<std::string, std::string>> locks;
};

// The floor code of a cell, whether it is given or implied.
std::string floorOf(const CellSource& cell);

}  // namespace ostrel::pack
