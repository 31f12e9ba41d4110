/*
 * Handles the clicks on the ad-free and hot offers, the countdown of the hot ones and the return
 * to an interrupted level. Both hot offers share one end time, read by the home button and the
 * panels alike.
 */
#include "platform/shop/offers.h"

#include "data/user_data.h"
#include "data/utilities.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/panel_manager.h"
#include "frame/panel_names.h"
#include "platform/bridge.h"
#include "platform/purchases.h"
#include "play/level_display.h"

namespace ostrel {

std::string hotOfferCountdown() {
    const std::int64_t left = UserData::DB_HotPackLastTime.get() - Ulti::GetCurrentSecond();
    // With 3725 seconds left this gives 1:02:05; the second % 60 drops the full hours from the
    // minutes.
    return left > 0 ? fmt::format("{}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60) : "";
}

void PayNoadsPanel::Click() {
    AudioManage::Bt();
    PayManager::Pay(kPayKey);
    TarviSDK::clog(kPayKey, "CLick1");
}

void HotOfferPanel::Close() {
    // A second call during the closing animation would otherwise resume the level twice.
    if (!isOpenIng || closing()) return;
    MyUIBase::Close();
    const Ref<GameUI> level = GameUI::instance;
    if (!level) return;
    // Reads and clears the flag in one step, so that one interruption leads to one Lose.
    if (std::exchange(level->loseshowbuy, false)) {
        level->Lose();
    } else if (!MyUiManager::isShown(panel_name::kLevelStart)) {
        MyUiManager::OpenUIWindow(panel_name::kLevelStart);
    }
}

void HotGift1Pane::Click() {
    AudioManage::Bt();
    PayManager::Pay(kPayKey);
    TarviSDK::clog(kPayKey, "CLick2");
}

void HotGift2Pane::Show(const PanelArgs& objs) {
    MyUIBase::Show(objs);
    TarviSDK::clog(kPayKey, "show");
}

void HotGift2Pane::ClickBuy() {
    AudioManage::Bt();
    TarviSDK::clog(kPayKey, "CLick2");
    PayManager::Pay(kPayKey);
}

void HotIcon::Click() const {
    AudioManage::Bt();
    MyUiManager::OpenUIWindow(hotType == 1 ? panel_name::kHotOffer1 : panel_name::kHotOffer2);
}

Routine HotIcon::countDown() {
    const auto offerIsOpen = hotType == 1 ? UserData::DB_Hot1_OpenState : UserData::DB_Hot2_OpenState;
    while (offerIsOpen()) {
        text->setText(hotOfferCountdown());
        co_await seconds(1);
        // Clears the offer when time is up; the loop's own test then decides whether to go on.
        if (hotOfferCountdown().empty()) UserData::ClearHot();
    }
    node().setActive(false);
}

}  // namespace ostrel
