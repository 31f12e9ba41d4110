// Pieces that answer a hit by sending one item to their goal.
#pragma once

#include "obstacles/obstacle.h"

namespace ostrel {

class flyobj3;

class Emitter : public Obstacle {
public:
    using Obstacle::Obstacle;

    bool openstate = true;  // a hit would launch an item

protected:
    struct Item {
        std::string_view goal;
        void (flyobj3::*dress)() = nullptr;  // gives the flyer its picture
        bool takesPiece = false;             // the emitter leaves with its item
    };

    void launch(Item item);
    // Launches one of the items that the level still allows. True when that was the last: it closes this one.
    bool spend(int& allowance, Item item);

    Ref<Sprite> look_;

private:
    static Routine IEopen(Ref<Obj> source, Item item);
};

// A post buoy, which sends letters. All of them shut when the last letter has gone.
class Obj_EScript final : public Emitter {
public:
    using Emitter::Emitter;

    void open();
    void closestate();

private:
    void onAttach() override;
};

// A whale, which spouts drops. All of them swim off after the last.
class obj_GT final : public Emitter {
public:
    using Emitter::Emitter;

    void open();

private:
    void onAttach() override;
};

// A binnacle, which gives up a compass to a blast. All of them go after the last.
class ob_feid final : public Emitter {
public:
    using Emitter::Emitter;

    void open(SkillType cause);

private:
    void onAttach() override;
};

// A porthole that opens and shuts with every move. A hit while it is open frees its sea butterfly.
class Obj_HDJ final : public Emitter {
public:
    using Emitter::Emitter;

    void SetInit(bool state);
    void open();
    void MoveChange();

private:
    void showState();

    bool launched_ = false;
};

}  // namespace ostrel
