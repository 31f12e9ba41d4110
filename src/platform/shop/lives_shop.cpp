/*
 * Shows the lives and the wait for the next one, and offers more for coins or for a video. Each
 * Show decides whether the video button appears and restarts a clock that redraws the numbers once
 * a second.
 */
#include "platform/shop/lives_shop.h"

#include "data/texts.h"
#include "data/user_data.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/kit/kit.h"
#include "platform/placements.h"
#include "platform/purchases.h"
#include "platform/shop/till.h"

namespace ostrel {

void BuyLovePanelUI::Show(const PanelArgs& objs) {
    constexpr float kHalfAButton = 62;
    MyUIBase::Show(objs);
    // The top bar can ask for it while it lies under the coin shop.
    node().moveToFront();
    const bool video = PayManager::PD_CanShowVideoAd("love");
    BuyLovePanelsss->adsbtb->setActive(video);
    // Without the video, the group drops by 62, which brings the coin button from -122 to -184,
    // about midway between the two places.
    BuyLovePanelsss->offers->setPosition({0, video ? 0 : -kHalfAButton});
    BuyLovePanelsss->start();
}

void BuyLovePanel::start() {
    // Show can run while the panel is already open, and a second clock would then run beside the
    // first.
    clock_.stop();
    clock_ = run(keepTime());
}

Routine BuyLovePanel::keepTime() {
    while (true) {
        const int lives = UserData::GetUserLoveCount();
        const bool missing = lives < UserData::iLoveMaxAll;
        lives_->setText(UserData::GetLoveInfinite() > 0 ? "∞" : std::to_string(lives));
        timeText->setText(missing ? kit::countdownText(UserData::refillLives()) : translate("Full"));
        // Neither offer is available once the lives are at their maximum.
        for (const Ref<kit::Slab>& button : bts) button->setAvailable(missing);
        co_await seconds(1);
    }
}

void BuyLovePanel::ClickBuyLive1() {
    AudioManage::Bt();
    if (!payCoins(kPrice)) return;
    UserData::AddLoveCount(kLives);
    panelUI->Close();
}

void BuyLovePanel::ClickBuyLive3() {
    AudioManage::Bt();
    PayManager::ShowVideoAd(placement::kLives);
}

}  // namespace ostrel
