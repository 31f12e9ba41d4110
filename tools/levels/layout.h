// Arranging elements on a board shape: the idea of a level, before it is given a difficulty.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "levels/design.h"

namespace ostrel::levels {

// One element's share of a board.
struct Placement {
    const Element* element = nullptr;
    std::string arrangement;
    std::vector<std::string> marks;  // as large as the shape; '.' where it has nothing
    int variant = 0;                 // picks its grades, its colours and the columns that spawn it
    bool spawns = false;
};

struct Layout {
    const Figure* shape = nullptr;
    int kind = 0;
    std::vector<Placement> placements;  // that of the leading element first, if it has one
    int variant = 0;                    // picks the colours
    bool fourColours = false;
};

struct Brief {
    const Element* lead = nullptr;
    const Figure* shape = nullptr;
    int known = 0;  // only what has been introduced before this level may join in
};

// Nothing if what was drawn does not fit together.
std::optional<Layout> arrange(const Design& design, const Brief& brief, Random& random);

// Whether the shape has nothing that the player has yet to meet.
bool isFamiliar(const Figure& shape, const Design& design, int known);

}  // namespace ostrel::levels
