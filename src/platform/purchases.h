// Purchases, rewarded videos and the rewards that they grant.
#pragma once

namespace ostrel {

class PayManager final {
public:
    static constexpr float tiptimes = 2;  // seconds of rest before a hint shows

    // Reports the start of the selected level.
    static void EnterGame();
};

}  // namespace ostrel
