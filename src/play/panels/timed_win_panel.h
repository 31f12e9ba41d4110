#pragma once

#include "frame/panel.h"

namespace ostrel {

// A timed level's goals have been met in time.
class TimewinPanel final : public MyUIBase {
public:
    static constexpr int kCoins = 200;  // what every timed level pays

    void layOut() override;
    void clickcontinues();
};

}  // namespace ostrel
