// The ribbon that sweeps across the board as a level opens, and shows what the level asks for.
#pragma once

#include "engine/scene/component.h"

namespace ostrel {

// It lets touches through: play opens while it is still there.
class GoalBanner final : public Component {
public:
    void arrive();
    void leave();

private:
    Ref<Node> ribbon_;
};

}  // namespace ostrel
