// Pieces that hits charge, and that change three plain pieces at every third charge. They never break.
#pragma once

#include <vector>

#include "obstacles/obstacle.h"

namespace ostrel {

// Three little lights under an obstacle, which show the charges that it holds.
class Gauge final {
public:
    void build(Node& parent);
    void show(int charges) const;
    void hide() const;

private:
    Ref<Node> node_;
};

// A captain's hat, which turns pieces violet until the violet goal is met.
class obj_maozi final : public Obstacle {
public:
    using Obstacle::Obstacle;

    void Add(int addcount);
    void closemz();

    int number = 0;  // charges held
    bool close = false;

private:
    void onAttach() override;
    Routine MaoziSKill();
    void showIndex(int index) const;

    Ref<Sprite> hat_;
    Ref<Node> badge_;
    Gauge gauge_;
};

// Shows its charges by growing through three pictures.
class StagedConverter : public Obstacle {
public:
    using Obstacle::Obstacle;

    int index = 1;  // one more than the charges held

protected:
    void wear(std::string_view pictureStem);
    // True at the third charge, which starts the count again.
    bool charge();
    void showCharges();

private:
    std::string_view pictureStem_;
    Ref<Sprite> ngimg_;
};

// A hot vent, which turns pieces into cinders for as long as their goal is open.
class Obj_NG final : public StagedConverter {
public:
    using StagedConverter::StagedConverter;

    void open();

    bool openstate = true;

private:
    void onAttach() override { wear("obstacles/vent_"); }
};

// A potted seed pod, which sows grass under pieces.
class Obj_YC final : public StagedConverter {
public:
    using StagedConverter::StagedConverter;

    void open();

private:
    void onAttach() override { wear("obstacles/pod_"); }
};

}  // namespace ostrel
