// The panels that other parts of the game open or look for by name, without knowing their classes.
#pragma once

#include <string_view>

namespace ostrel::panel_name {

// Each value here has to equal the name that registerPanel files the panel under, its class name
// without the namespace. Renaming a class therefore means changing its text here; the compiler
// will not notice a mismatch, and OpenUIWindow fails on an unknown name.
inline constexpr std::string_view kCoinShop = "BuyGoldPanel";
inline constexpr std::string_view kLivesShop = "BuyLovePanelUI";
// PanelArgs::get accepts the exact type alone, so a plain int is refused where a RewardType is
// read.
inline constexpr std::string_view kBoosterShop = "BuySkillPanel";  // takes a RewardType
inline constexpr std::string_view kNoAdsOffer = "PayNoadsPanel";
// Spelt "Pane", like kHotOffer2 and kRating. The lookup goes by the exact text.
inline constexpr std::string_view kHotOffer1 = "HotGift1Pane";
inline constexpr std::string_view kHotOffer2 = "HotGift2Pane";
inline constexpr std::string_view kRating = "HaoPing1Pane";
// The same text as kLeaveLevelDialog in panel_manager.cpp, so the two must change together.
inline constexpr std::string_view kGiveUp = "ExitPanel";
inline constexpr std::string_view kBoosterUnlocked = "UnlockPanel";  // takes a PropsSkillType
inline constexpr std::string_view kLevelStart = "PlayPanel";
inline constexpr std::string_view kRestoration = "StarMapPanel";
inline constexpr std::string_view kSettings = "SettingPanel";
inline constexpr std::string_view kCrowns = "CrownPanel";
inline constexpr std::string_view kEvent = "huodong100Panel";
inline constexpr std::string_view kCat = "CatPanel";
inline constexpr std::string_view kCatComesLater = "CatWarnPanel";
inline constexpr std::string_view kFeedingTasks = "RenwuPanel";
inline constexpr std::string_view kFreeRewards = "FreeRewardPanel";
inline constexpr std::string_view kSignIn = "SignDayPanel";
inline constexpr std::string_view kStarBox = "StarBoxPanel";
inline constexpr std::string_view kKeyBox = "KeyBoxPanel";
inline constexpr std::string_view kLevelBox = "LevelBoxPanel";
inline constexpr std::string_view kEventWin = "huodong100winPanel";
inline constexpr std::string_view kEventLoss = "huodong100losePanel";
inline constexpr std::string_view kBuyMoves = "LoseBuyStepPanel";

}  // namespace ostrel::panel_name
