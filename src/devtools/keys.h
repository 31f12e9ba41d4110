#pragma once

#include "engine/scene/component.h"

namespace ostrel {

// The developer keys that are not a level's own. It lasts for the run, and so does the autoplay that it
// starts.
class DeveloperKeys final : public Component {
private:
    void onUpdate() override;

    RoutineHandle autoplay_;
};

}  // namespace ostrel
