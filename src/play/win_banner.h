#pragma once

#include "engine/scene/component.h"

namespace ostrel {

// The cheer that opens the win sequence. It plays once, as its node is first shown.
class winshike final : public Component {
private:
    void onStart() override;
};

}  // namespace ostrel
