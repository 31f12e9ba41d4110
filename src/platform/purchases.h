// Purchases, rewarded videos and the rewards that they grant.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/global.h"

namespace ostrel {

class RewardControl;
enum class GameEndState;

// Asking pays nothing: a purchase or a video is granted only when the native side calls back.
class PayManager final {
public:
    static constexpr float tiptimes = 2;                 // seconds of rest before a hint shows
    static constexpr int interstitialAdOpenNumber = 15;  // no interstitials until this level is won
    // A store that can sell this product can sell them all.
    static constexpr std::string_view kProbeProduct = "veltmark.libao1";

    static inline Global<bool> adexit;  // an ad has been started since the game last came back to the front

    // --- Purchases. A pay key names a row of DataShop.

    // True when the store has taken the purchase on.
    static bool Pay(std::string_view payKey);
    // Tries the last purchase again.
    static void repay();
    // The purchase has completed.
    static void ResultPay(std::string_view payKey);
    static std::string GetPrice(std::string_view productId);
    // The same for a row of the shop.
    static std::string priceOfRow(std::string_view payKey);
    // Whether the store sells at all, which an offer asks before it shows.
    static bool storeIsOpen();

    // --- Grants

    // In the order of RewardType. Empty for a key that names no row.
    static RewardControl GetRewardList(std::string_view rowKey);
    // Grants the list, and then shows it; without the popup, only the top bar counts up.
    static void Reward(const RewardControl& list, bool withPopup);
    static void SendReward_ShopKey(std::string_view rowKey, bool withPopup);
    // Shows what has been granted already.
    static void RewardAnim(RewardControl list);

    // --- Ads (ads.cpp). The keys are in placements.h.

    // The name only labels the report of a missing video.
    static bool PD_CanShowVideoAd(std::string_view testName);
    static void ShowVideoAd(std::string_view placementKey);
    // The video has been watched to its end.
    static void VideoCallBack(std::string_view placementKey);
    static void ShowInterstitialAd(GameEndState state);

    // --- Reports of the selected level, and of the game leaving and regaining the screen (analytics.cpp)

    static void EnterGame();
    static void GameWin();
    static void GameLose();
    static void OnApplicationPause(bool paused);

private:
    static inline Global<std::string> lastPayKey;
};

}  // namespace ostrel
