// A cannon of two cells. Cleared pieces of its colour load it; then it clears its line of fire, and goes.
#pragma once

#include <string>
#include <vector>

#include "obstacles/obstacle.h"

namespace ostrel {

class Label;

class Obj_WJJ final : public Obstacle {
public:
    using Obstacle::Obstacle;

    // The code ends in the colour's letter and the direction's digit.
    void initKey(std::string_view key);
    void initnumber(int charges);
    // A charge has set off toward the cannon.
    void ReadRemove();
    // A charge has landed.
    void Remove();

    std::string mykey;  // the colour
    int max = 1;        // charges still wanted; those in the air count already
    int order = 1;      // cannons of one colour load in this order, 1 to 5
    int mydir = 1;      // 1 up, 2 down, 3 left, 4 right
    Ref<Node> TNumber;  // the counter, where charges fly to

private:
    Cell secondCell() const;
    Vec2 aim() const;
    void setNumber(int charges);
    void removeani(const std::vector<Cell>& line);
    Routine RemoveObj(std::vector<Cell> line);
    Routine removeme(RoutineHandle shot);

    Ref<Node> TSp_;  // the barrel and all that is on it
    Ref<Label> counter_;
    bool fired_ = false;
};

}  // namespace ostrel
