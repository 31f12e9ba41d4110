// Purchases, rewarded videos and the rewards that they grant.
#pragma once

#include <string_view>

#include "engine/core/global.h"

namespace ostrel {

class PayManager final {
public:
    static constexpr float tiptimes = 2;                 // seconds of rest before a hint shows
    static constexpr int interstitialAdOpenNumber = 15;  // no interstitials until this level is won

    static inline Global<bool> adexit;  // an ad has been started since the game last came back to the front

    // What the native side's callbacks lead to: a purchase has completed, a video has been watched.
    static void ResultPay(std::string_view payKey);
    static void VideoCallBack(std::string_view placementKey);

    // Reports of the selected level, and of the game leaving and regaining the screen (analytics.cpp).
    static void EnterGame();
    static void GameWin();
    static void GameLose();
    static void OnApplicationPause(bool paused);
};

}  // namespace ostrel
