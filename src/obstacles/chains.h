// A winch and the line of cells that it has paid out. Each hit on any of them winds in the farthest; the
// winch goes after the last.
#pragma once

#include <vector>

#include "obstacles/obstacle.h"

namespace ostrel {

class Chain : public Obstacle {
public:
    using Obstacle::Obstacle;

    // Finds the chain's body. Called once every piece of the board exists.
    void InitSetKey();

    int ilen = 0;  // links still paid out; below 0 after hits that came too late

protected:
    void build(Picture base, Picture wheel);
    void windIn();

private:
    // Makes the piece a link of this chain, unless it is of another code or another head has it.
    virtual bool claim(Obj& piece) = 0;

    void layLink(Obj& link) const;
    Routine IERemove(Ref<Obj> link);
    Routine leave();

    std::vector<Ref<Obj>> RemoveListObj_;  // nearest first
    Ref<Node> wheel_;
    Cell step_;  // from the head toward the body
};

// A ship's wheel and a rope of floats.
class Obj_DJ final : public Chain {
public:
    using Chain::Chain;

    void Remove();
    bool PD_Count() const { return ilen <= 0; }

private:
    void onAttach() override;
    bool claim(Obj& piece) override;
    static Routine IERemoveSound(Ref<Obj_DJ> winch);

    Debounce hits_{100};
};

// An iron capstan and chain, which only blasts move.
class Obj_XDJ final : public Chain {
public:
    using Chain::Chain;

    void Remove(const Hit& hit);
    bool PD_Count() const { return ilen == 0; }

private:
    void onAttach() override;
    bool claim(Obj& piece) override;

    FiringLog firings_;
};

}  // namespace ostrel
