#pragma once

#include "frame/panel.h"

namespace ostrel {

// Asks before the shuffle booster is used.
class Skill4Panel final : public MyUIBase {
public:
    void layOut() override;
    void ClickOKUseSKill();
};

}  // namespace ostrel
