// Blocks of four cells whose slots each wait for a match of one colour. A blast serves any slot.
#pragma once

#include <vector>

#include "obstacles/obstacle.h"

namespace ostrel {

struct ColourSlot {
    int colour = 0;
    Ref<Node> look;
    bool waiting = true;
};

// A powder keg of eight slots. Two seconds after the last is filled, it blasts the whole board.
class Obj_BP final : public Obstacle {
public:
    using Obstacle::Obstacle;

    void IntiFishBp();
    void Remove(const Hit& hit);
    // True once, when the keg has become full; that lights the fuse.
    bool PD_Count();
    // The blast.
    void RemoveOK() const;

    const std::vector<ColourSlot>& slots() const { return slots_; }

private:
    void fill(ColourSlot& slot);
    Routine IEANI();

    std::vector<ColourSlot> slots_;
    FiringLog firings_;
    Debounce matches_{121};
    bool removestate_ = false;  // the fuse is burning
};

// A shrine that holds four creatures, of the colours that the level gives. It goes when all are free.
class Obj_YS final : public Obstacle {
public:
    static constexpr int kSlots = 4;

    using Obstacle::Obstacle;

    // Slots count in reading order, and must be set in that order.
    void InitSetKey(int pos, int keyindex);
    void Remove(const Hit& hit);
    // True when it is empty, which plays the break.
    bool PD_Count() const;

    // A plane has chosen the shrine.
    void findRemove() { --removeingmax_; }
    // Planes have claimed all that is left.
    bool CheckFind() const { return removeingmax_ <= 0; }

    int max = kSlots;  // creatures still held

    const std::vector<ColourSlot>& slots() const { return slots_; }

private:
    void onAttach() override;

    std::vector<ColourSlot> slots_;
    FiringLog firings_;
    int removeingmax_ = kSlots;
};

}  // namespace ostrel
