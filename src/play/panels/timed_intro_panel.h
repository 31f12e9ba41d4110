#pragma once

#include "frame/panel.h"

namespace ostrel {

// Holds a timed level back until the player is ready.
class TimeGuidePanel final : public MyUIBase {
public:
    void layOut() override;
    void ClickContinue();
};

}  // namespace ostrel
