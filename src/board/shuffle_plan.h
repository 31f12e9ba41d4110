#pragma once

#include <array>

#include "board/cell.h"

namespace ostrel {

// A sure move: with one colour on the three targets and another on `changePos`, swapping the first target
// with `changePos` makes a line.
struct ShuffleData {
    std::array<Cell, 3> targetPos;
    Cell changePos;
};

}  // namespace ostrel
