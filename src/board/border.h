// Which pieces of the golden rail go round a floor of any shape.
#pragma once

#include <functional>
#include <vector>

#include "board/cell.h"
#include "engine/core/math.h"
#include "frame/resources.h"

namespace ostrel {

enum class EdgeType { Interior, Line, OutSide };

// A corner with the half sides beside it, or one straight half side.
struct BorderPiece {
    EdgeType type = EdgeType::Line;
    CornerDirectionType direction = CornerDirectionType::Left;
    Vec2 offset;  // from the centre of the cell, in half cells

    Picture picture() const;
};

// None for a cell without a floor.
std::vector<BorderPiece> borderAround(Cell cell, const std::function<bool(Cell)>& hasFloor);

}  // namespace ostrel
