// PayManager's ads: who asked for a video, and so who is paid for it.
#include <algorithm>

#include "data/user_data.h"
#include "engine/engine.h"
#include "frame/panel_manager.h"
#include "frame/panel_names.h"
#include "platform/bridge.h"
#include "platform/placements.h"
#include "platform/purchases.h"
#include "play/level_display.h"
#include "play/level_play.h"
#include "play/panels/start_panel.h"
#include "play/panels/win_screen.h"

namespace ostrel {

namespace {

struct Route {
    std::string_view placement;
    std::string_view panel;
};

// Each panel named here must implement VideoRewarded, because payPanel casts to it by reference.
constexpr Route kPanelRoutes[] = {
    {placement::kEventWin, panel_name::kEventWin}, {placement::kSignIn, panel_name::kSignIn},
    {placement::kStarBox, panel_name::kStarBox},   {placement::kKeyBox, panel_name::kKeyBox},
    {placement::kLevelBox, panel_name::kLevelBox}, {placement::kBuyMoves, panel_name::kBuyMoves},
};

// The manager keeps closed panels, and one that has closed is no longer owed anything.
MyUIBase* showing(std::string_view name) {
    MyUIBase* panel = MyUiManager::GetUI(name).get();
    return panel != nullptr && panel->isOpenIng && !panel->closing() ? panel : nullptr;
}

void payPanel(std::string_view name, std::string_view placementKey) {
    // The cast throws std::bad_cast if the panel is not a VideoRewarded. When the panel is not
    // showing, the reward is dropped without a message.
    if (MyUIBase* panel = showing(name)) dynamic_cast<VideoRewarded&>(*panel).onVideoWatched(placementKey);
}

void fillLives() {
    // The lives are given whether or not the shop is showing; only the closing depends on it.
    UserData::AddLoveFull();
    if (MyUIBase* shop = showing(panel_name::kLivesShop)) shop->Close();
}

}  // namespace

bool PayManager::PD_CanShowVideoAd(std::string_view testName) {
    return TarviSDK::checkad(testName);
}

void PayManager::ShowVideoAd(std::string_view placementKey) {
    TarviSDK::ShowVideoAd(placementKey);
}

// Pays whoever asked for the video. The free rewards are tested first, and by containment, so
// their keys may carry extra text, and the panel gets the whole key to tell them apart. The other
// placements must match exactly, and an unknown key pays nothing.
void PayManager::VideoCallBack(std::string_view placementKey) {
    const Route* route = std::ranges::find(kPanelRoutes, placementKey, &Route::placement);
    if (contains(placementKey, placement::kFreeReward)) {
        payPanel(panel_name::kFreeRewards, placementKey);
    } else if (route != std::end(kPanelRoutes)) {
        payPanel(route->panel, placementKey);
    } else if (placementKey == placement::kPlay) {
        // The play panel must be open as well as exist, whereas the win screen below only has to
        // exist.
        if (PlayPanel::instance && PlayPanel::instance->isOpenIng) PlayPanel::instance->AdEnterGame();
    } else if (placementKey == placement::kWin) {
        if (wubWinPanel::instance) wubWinPanel::instance->Reward();
    } else if (placementKey == placement::kColourBomb) {
        if (GameUI::instance) GameUI::instance->AdFreeC_SkillReward();
    } else if (placementKey == placement::kLives) {
        fillLives();
    } else if (placementKey == placement::kSkipLevel) {
        // The placement doubles as the kind of payment that update1 is told.
        TarviSDK::update1(placementKey);
    }
}

void PayManager::ShowInterstitialAd(GameEndState state) {
    // The false asks for a real showing, not a dry run, and whether an ad was due is ignored. The
    // spelling "Exit" matters, since ShowInterstitialAd compares it to apply the daily limit. No
    // and Win2 show nothing.
    switch (state) {
        case GameEndState::Win: TarviSDK::ShowInterstitialAd("Win", false); break;
        case GameEndState::Lose: TarviSDK::ShowInterstitialAd("Lose", false); break;
        case GameEndState::Restart: TarviSDK::ShowInterstitialAd("ReStart", false); break;
        case GameEndState::Exit: TarviSDK::ShowInterstitialAd("Exit", false); break;
        case GameEndState::No:
        case GameEndState::Win2: break;
    }
}

}  // namespace ostrel
