// The places in the game that offer a rewarded video.
#pragma once

#include <string_view>

namespace ostrel {

namespace placement {

// The start panel and the win screen offer none before it.
inline constexpr int kFirstLevelWithVideos = 11;

inline constexpr std::string_view kFreeReward = "FreeReward";  // followed by the slot's number
inline constexpr std::string_view kEventWin = "HD100";
inline constexpr std::string_view kSignIn = "SignDayVideo";
inline constexpr std::string_view kStarBox = "StarBox";
inline constexpr std::string_view kKeyBox = "KeyBox";
inline constexpr std::string_view kLevelBox = "LevelBox";
inline constexpr std::string_view kPlay = "PLay";
inline constexpr std::string_view kBuyMoves = "LoseBuyStep";
inline constexpr std::string_view kLives = "FreeLive";
inline constexpr std::string_view kWin = "WinAd";
inline constexpr std::string_view kColourBomb = "AdFreeC_Skill";
inline constexpr std::string_view kSkipLevel = "skipcoinvideo";

}  // namespace placement

// A second base for a panel that asks for a video. It hears of the end only if it is still on screen.
class VideoRewarded {
public:
    virtual void onVideoWatched(std::string_view placementKey) = 0;

protected:
    ~VideoRewarded() = default;
};

}  // namespace ostrel
