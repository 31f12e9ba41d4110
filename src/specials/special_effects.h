// The looks of special pieces and the effects of their firings and of the boosters.
#pragma once

#include "engine/scene/component.h"

namespace ostrel {

class Animator;

// On the effect of a line and a bomb merging.
class THVSKILL final : public Component {
public:
    // The side towards which the pair was swapped: 1 left, 2 right, 3 down, 4 up.
    void initSetDir(int index);

    Ref<Animator> THVAnimator;
};

// On the effect of a row or column booster.
class PropsHV final : public Component {
public:
    // Puts the part that travels at that place among the effects.
    void Init(float pos_h_x, float pos_h_y, float pos_v_x, float pos_v_y);

    Ref<Node> _v;
};

// Registers the idle looks, the flying planes and every effect template of special pieces and boosters.
void registerSpecialTemplates();

}  // namespace ostrel
