// The burst of a removed plain piece. It is the one effect common enough to be pooled.
#pragma once

#include <array>
#include <deque>

#include "board/piece_kinds.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace ostrel {

// On a burst: one look for each colour, of which one shows.
class objparticle final : public Component {
public:
    void InitColor(int colour);
    void hideall();

    std::array<Ref<Node>, kColourCount> blast_partx;
};

// Keeps its bursts, playing or waiting, as children of its own node. It grows to the most ever seen at once.
class fxpool final : public Component {
public:
    static inline Ref<fxpool> action;

    Node& GetObjFromPool(Vec2 position);
    void Recycle(Node& burst);

private:
    void onWake() override;

    std::deque<Ref<Node>> pool_;
};

}  // namespace ostrel
