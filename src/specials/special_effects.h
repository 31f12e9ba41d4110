// The looks of special pieces and the effects of their firings and of the boosters.
#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace ostrel {

class Animator;

inline constexpr std::string_view c_removep = "Prefabs/c_removep";             // a colour bomb is spent
inline constexpr std::string_view kPlaneVanishing = "Prefabs/planeVanishing";  // it has found no target

// On the effect of a line and a bomb merging.
class THVSKILL final : public Component {
public:
    // The side towards which the pair was swapped: 1 left, 2 right, 3 down, 4 up.
    void initSetDir(int index) const;

    Ref<Animator> THVAnimator;
};

// On the effect of a row or column booster.
class PropsHV final : public Component {
public:
    // Puts the part that travels at that place among the effects.
    void Init(Vec2 start) const;

    Ref<Node> _v;
};

// Keeps a flying plane's nose along its curve through `bend`.
void bankPlane(Node& plane, Vec2 start, Vec2 bend, Vec2 end, float duration);

// Registers the idle looks, the flying planes and every effect template of special pieces and boosters,
// and the shuffle's panel.
void registerSpecialTemplates();

}  // namespace ostrel
