// Obstacles of one cell that act together with all the cells of their code that they touch.
#pragma once

#include <vector>

#include "obstacles/obstacle.h"

namespace ostrel {

// A sponge with four bubbles. When one sponge has lost them all, its whole group pops, cell after cell.
class Obj_NT final : public Obstacle {
public:
    using Obstacle::Obstacle;

    // False when the hit changed nothing.
    bool Remove(const Hit& hit);
    // True while a bubble is left; otherwise starts to swell.
    bool PD_Count() const;
    // The pop of this cell.
    void RemoveOK() const;

    int max = 4;  // bubbles left

private:
    void onAttach() override;

    std::vector<Ref<Node>> removesprite_;
    FiringLog firings_;
};

// A bed that holds a sand dollar. A group of beds breaks when the last of its dollars has been taken.
class Obj_BZ final : public Obstacle {
public:
    using Obstacle::Obstacle;

    void Remove();

    bool removestate = false;  // the dollar has been taken

private:
    void onAttach() override;
    void ddall() const;
    void dd() { flinch(); }
    void RemoveMe() const;

    Ref<Node> yyq_;  // the dollar
};

}  // namespace ostrel
