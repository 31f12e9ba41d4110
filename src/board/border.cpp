/*
 * The border of the board is worked out cell by cell. borderAround() looks at a floor cell's four
 * quarters and picks a piece for each from the three neighbours that touch it; InitEdge() then
 * places a piece and gives it its picture.
 */
#include "board/border.h"

#include <array>

#include "data/level_counters.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace ostrel {

namespace {

using enum CornerDirectionType;

// A quarter of a cell, and the directions of the pieces that it may need.
struct Quarter {
    // Row and column steps to the diagonal neighbour; a positive row is upwards, as its use for y
    // shows.
    Cell toward;
    CornerDirectionType outside;
    CornerDirectionType interior;
};

constexpr std::array<Quarter, 4> kQuarters{{
    {{1, -1}, Left, Bot},
    {{1, 1}, Top, Right},
    {{-1, -1}, Bot, Left},
    {{-1, 1}, Right, Top},
}};

Picture pictureOf(EdgeType type, CornerDirectionType direction) {
    if (type == EdgeType::Interior) return MyResources::GetInteriorImg(direction);
    return type == EdgeType::Line ? MyResources::GetLineImg(direction)
                                  : MyResources::GetOutSidelImg(direction);
}

}  // namespace

void EdgeObj::InitEdge(Node& node, Vec2 cellCentre) const {
    // Offsets count in half cells from the centre: with a gridSize of 100, {-0.5, 1} lands at
    // (-25, 50).
    node.setPosition(cellCentre + offset * (DataManager::gridSize / 2))
        .add<Sprite>(pictureOf(type, direction));
}

std::vector<EdgeObj> borderAround(Cell cell, const std::function<bool(Cell)>& hasFloor) {
    std::vector<EdgeObj> pieces;
    // Borders belong to floor cells, so an empty cell yields nothing even beside floor.
    if (!hasFloor(cell)) return pieces;
    for (const Quarter& quarter : kQuarters) {
        const bool beside = hasFloor(cell + Cell{0, quarter.toward.col});
        const bool aboveOrBelow = hasFloor(cell + Cell{quarter.toward.row, 0});
        const Vec2 corner{static_cast<float>(quarter.toward.col), static_cast<float>(quarter.toward.row)};
        if (hasFloor(cell + quarter.toward)) {
            // Two cells touch each inner corner; the one that is open at the side draws it.
            if (!beside) pieces.push_back({EdgeType::Interior, quarter.interior, corner});
        } else if (!beside && !aboveOrBelow) {
            // A cell with no neighbours gets four of these, one for each corner.
            pieces.push_back({EdgeType::OutSide, quarter.outside, corner});
        } else if (!aboveOrBelow) {
            // Each quarter covers half a side. With floor only to the right, the upper right
            // quarter gives a Top line at {0.5, 1} and the lower right a Bot line at {0.5, -1}.
            pieces.push_back({EdgeType::Line, corner.y > 0 ? Top : Bot, {corner.x / 2, corner.y}});
        } else if (!beside) {
            pieces.push_back({EdgeType::Line, corner.x > 0 ? Right : Left, {corner.x, corner.y / 2}});
        }
    }
    return pieces;
}

}  // namespace ostrel
