// Blocks of four cells that lose one item or layer with each hit, and go when nothing is left.
#pragma once

#include <string>
#include <vector>

#include "obstacles/obstacle.h"

namespace ostrel {

// A basket of nine berries. Every hit takes one.
class Obj_Strawberry final : public Obstacle {
public:
    using Obstacle::Obstacle;

    void Remove();
    // True while a berry is left.
    bool PD_Count() const { return !strawberryObjs_.empty(); }

private:
    void onAttach() override;

    std::vector<Ref<Node>> strawberryObjs_;
};

// Goal items behind a lid. The first hit takes the lid, and earns nothing.
class LiddedBlock : public Obstacle {
public:
    using Obstacle::Obstacle;

    // True while anything is left; otherwise plays the break.
    bool PD_Count() const;

protected:
    struct Contents {
        std::string_view goal;
        std::string_view lidMaterial;
        std::string_view itemMaterial;
        std::string_view frameMaterial;
    };

    void takeOne();

    Contents contents_;
    std::vector<Ref<Node>> entries_;  // the lid last
    bool first_ = true;               // the lid is still on
};

// A cabinet of ten plates. A cannon shot takes them all.
class Obj_panzi final : public LiddedBlock {
public:
    using LiddedBlock::LiddedBlock;

    void Remove(const Hit& hit);

private:
    void onAttach() override;
};

// A vault of six ingots, whose grate no match can break.
class obj_blq final : public LiddedBlock {
public:
    using LiddedBlock::LiddedBlock;

    void Remove(const Hit& hit);

private:
    void onAttach() override;

    std::string lastskill_ = "-1";
};

// A strongbox with three bolts. Only blasts move them.
class Obj_TM final : public Obstacle {
public:
    using Obstacle::Obstacle;

    void Remove(const Hit& hit);
    // True while a bolt holds; otherwise plays the break.
    bool PD_Count() const;

private:
    void onAttach() override;
    void WJJRemoveTM();

    std::vector<Ref<Node>> bolts_;
    FiringLog firings_;
};

// An igloo of five hits, which then lets three penguins out.
class Obj_NW final : public Obstacle {
public:
    using Obstacle::Obstacle;

    void Remove(const Hit& hit);
    // True when it has broken, which releases the penguins.
    bool PD_Count() const;

    int max = 5;  // hits left

private:
    void onAttach() override;

    std::vector<Ref<Node>> posSPR_;  // the bricks in its door
    FiringLog firings_;
    Debounce matches_{121};
};

// A treasure chest of four hits, which then scatters goblets over the board.
class obj_tgh final : public Obstacle {
public:
    using Obstacle::Obstacle;

    void Remove();
    // True when it has broken.
    bool PD_Count() const { return index_ >= kStages; }

private:
    static constexpr int kStages = 4;

    void onAttach() override;

    Ref<Sprite> ngimg_;
    int index_ = 0;  // hits taken
    Debounce hits_{100};
};

}  // namespace ostrel
