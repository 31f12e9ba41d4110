// Which pieces of the golden rail go round a floor of any shape.
#pragma once

#include <functional>
#include <vector>

#include "board/cell.h"
#include "engine/core/math.h"
#include "frame/resources.h"

namespace ostrel {

class Node;

enum class EdgeType { Interior, Line, OutSide };

// A corner with the half sides beside it, or one straight half side.
struct EdgeObj {
    EdgeType type = EdgeType::Line;
    CornerDirectionType direction = CornerDirectionType::Left;
    Vec2 offset;  // from the centre of the cell, in half cells

    // Makes the node show this piece of the border of the cell whose centre is given.
    void InitEdge(Node& node, Vec2 cellCentre) const;
};

// None for a cell without a floor.
std::vector<EdgeObj> borderAround(Cell cell, const std::function<bool(Cell)>& hasFloor);

}  // namespace ostrel
