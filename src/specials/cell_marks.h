// Lights up the cells that a firing is about to hit, and those that it hits. Looks only: nothing waits for
// it.
#pragma once

#include <vector>

#include "board/cell.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace ostrel {

// A mark is a few numbers, not a node, so that a blast over eighty cells costs next to nothing.
class CellMarks final : public Component {
public:
    void flash(Cell cell);
    // The cells glow, ever more strongly, until they are hit in so many seconds.
    void warn(const std::vector<Cell>& cells, float duration);
    // A sight closes on the target of a plane or a booster.
    void aim(Cell cell, float duration);

    void draw(Painter& painter) override;

private:
    enum class Kind { Flash, Warning, Sight };
    struct Mark {
        Kind kind;
        Vec2 position;  // art pixels
        double start;
        float duration;
    };

    void add(Kind kind, Cell cell, float duration);

    std::vector<Mark> marks_;
};

}  // namespace ostrel
