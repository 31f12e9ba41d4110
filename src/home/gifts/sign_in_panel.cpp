/*
 * Signs the player in for the day, plainly or after a video, and pays that day's cell. Both
 * buttons end in sign, which stores the day, lets the cell pay and closes the panel.
 */
#include "home/gifts/sign_in_panel.h"

#include "data/user_data.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/kit/kit.h"
#include "home/gifts/sign_in_day.h"
#include "home/home_screen.h"
#include "home/top_bar.h"
#include "platform/purchases.h"

namespace ostrel {

void SignDayPanel::Show(const PanelArgs& objs) {
    MyUIBase::Show(objs);
    InitUI();
    InitSignBtn();
    if (TopUIPanel::instance) TopUIPanel::instance->ShowTop();
}

void SignDayPanel::InitUI() {
    for (int day = 0; day < kSignInDays; ++day) SignList[day]->InitSignDay(day);
}

void SignDayPanel::InitSignBtn() {
    const bool due = !UserData::DB_SignOk.get();
    // The video button needs both an unsigned day and a video to show. Without it the plain button
    // stands in the middle.
    const bool video = due && PayManager::PD_CanShowVideoAd("sign");
    SignButton->setActive(due).setPosition({video ? -kButtonColumn : 0, kButtonRow});
    SignButtonPanelAds->setActive(video);
    tomorrow_->setActive(!due);
}

void SignDayPanel::ClickSignBtn() {
    AudioManage::Bt();
    sign(&DayObjInit::Reward);
}

void SignDayPanel::ClickAdsSignBtn() {
    AudioManage::Bt();
    PayManager::ShowVideoAd(placement::kSignIn);
}

void SignDayPanel::AdsSignBtnReward() {
    logInfo("AdsSignBtnReward");
    sign(&DayObjInit::RewardAds);
}

// The check at the top keeps a second call from paying the same day twice. The pointer to
// RewardAds still reaches the seventh day's override, as the function is virtual.
void SignDayPanel::sign(void (DayObjInit::*pay)()) {
    if (UserData::DB_SignOk.get()) return;
    // Read before DB_SignOk is set: with 7 days stored it gives 0 now, but would give 7
    // afterwards, past the end of SignList.
    const int day = daysSigned();
    UserData::DB_SignOk.set(true);
    UserData::DB_WubSignNumber.set(day + 1);
    DayObjInit& cell = *SignList[day];
    (cell.*pay)();
    cell.CheckIsSign();

    InitSignBtn();
    if (LevelSceneUI::instance) {
        LevelSceneUI::instance->HaoPing(day);
        LevelSceneUI::instance->RefreshSignRedPoint();
    }
    Close();
}

}  // namespace ostrel
