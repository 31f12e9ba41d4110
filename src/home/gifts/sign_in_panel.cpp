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

namespace {

constexpr float kButtonRow = -334;
constexpr float kButtonColumn = 153;

}  // namespace

void SignDayPanel::layOut() {
    constexpr int kColumns = 3;
    constexpr Vec2 kCell{188, 204};
    constexpr Vec2 kPitch = kCell + Vec2{8, 10};
    constexpr float kTopRow = 282;
    constexpr Vec2 kButtonSize{288, 112};
    Node& page =
        kit::dialog(
            *this, {.title = "Daily gifts", .page = {620, 820}, .close = ON_CLICK(SignDayPanel::CloseButton)})
            .page;
    for (int day = 0; day < kSignInDays; ++day) {
        const bool last = day == kSignInDays - 1;
        const int row = day / kColumns;
        Node& cell = kit::group(page, {last ? 0 : kit::spread(day % kColumns, kColumns, kPitch.x),
                                       kTopRow - static_cast<float>(row) * kPitch.y});
        SignList.emplace_back(last ? cell.add<DayObjInit_Mul>() : cell.add<DayObjInit>());
        SignList.back()->layOut({last ? kCell.x + 2 * kPitch.x : kCell.x, kCell.y});
    }

    SignButton = kit::button(page, {0, kButtonRow}, {.size = kButtonSize, .caption = "Claim"},
                             ON_CLICK(SignDayPanel::ClickSignBtn))
                     .node();
    SignButtonPanelAds = kit::videoButton(page, {kButtonColumn, kButtonRow}, "Double",
                                          ON_CLICK(SignDayPanel::ClickAdsSignBtn), kButtonSize)
                             .node();
    tomorrow_ =
        kit::caption(page, "Come back tomorrow!", {0, kButtonRow + 6}, {540, 90}, kit::ink(38)).node();
}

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

void SignDayPanel::sign(void (DayObjInit::*pay)()) {
    if (UserData::DB_SignOk.get()) return;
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
