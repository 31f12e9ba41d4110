#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace ostrel {

// The win streak on the start and lose panels.
class VictoryGift final : public Component {
public:
    // It fills up to 480 by 200, over a picture of the sea.
    static VictoryGift& addTo(Node& parent, Vec2 at);

    void MyStart();
};

}  // namespace ostrel
