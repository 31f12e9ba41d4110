#pragma once

#include "frame/panel.h"

namespace ostrel {

// Tells what each length of win streak brings.
class VictoryGiftPanel final : public MyUIBase {
public:
    void layOut() override;
};

}  // namespace ostrel
