/*
 * Keeps the counters at the top of the screen in step with the player's stored data and answers
 * presses on them. Coins and home stars are redrawn on request, at once or counting up, while the
 * lives have a clock that looks at them once a second. showEverything brings all three up to date
 * and restarts that clock, from onStart as well as from Show.
 */
#include "home/top_bar.h"

#include "data/user_data.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/draw_order.h"
#include "frame/kit/kit.h"
#include "frame/panel_manager.h"
#include "frame/panel_names.h"
#include "frame/transition.h"
#include "home/home_screen.h"

namespace ostrel {

TopUIPanel& TopUIPanel::addToScene(bool shown) {
    Node& canvas = createCanvas("TopBar", draw_order::kTopBar);
    auto& bar = instantiate("TopUIPanel", buildPanel<TopUIPanel>, canvas).require<TopUIPanel>();
    // This switches the bar's body and not the panel's node, so the clock of a hidden bar runs on.
    bar.ui->setActive(shown);
    return bar;
}

void TopUIPanel::Show(const PanelArgs& objs) {
    MyUIBase::Show(objs);
    instance = this;
    showEverything();
}

void TopUIPanel::showEverything() {
    resfishcoin();
    Refresh();
    RefreshLive();
}

void TopUIPanel::ShowTop() {
    ui->setActive(true);
    Refresh();
}

void TopUIPanel::Refresh() {
    Refresh(UserData::DB_Coin.get());
}

void TopUIPanel::Refresh(int value) {
    kit::showNumber(*coinText, value);
}

void TopUIPanel::RefreshAnim(float duration) {
    kit::countTo(*coinText, UserData::DB_Coin.get(), duration);
}

void TopUIPanel::resfishcoin() {
    kit::showNumber(*fishstarText, UserData::DB_NewStar.get());
}

void TopUIPanel::RefreshYuAnim(float duration) {
    kit::countTo(*fishstarText, UserData::DB_NewStar.get(), duration);
}

void TopUIPanel::FlyCoinEndShakeAnim() {
    kit::bump(*coinTarget);
}

void TopUIPanel::RefreshLive() {
    // Show and onStart both lead here, and without the stop two clocks would run.
    livesClock_.stop();
    livesClock_ = run(keepLivesUpToDate());
}

Routine TopUIPanel::keepLivesUpToDate() {
    while (true) {
        // Updated before the wait, so a restart does not leave old values standing for a second.
        InitLoveTime();
        co_await seconds(1);
    }
}

void TopUIPanel::InitLoveTime() {
    const int unlimitedSeconds = UserData::GetLoveInfinite();
    const bool unlimited = unlimitedSeconds > 0;
    LoveInfiniteObj->setActive(unlimited);
    LoveObj->setActive(!unlimited);
    addobj->setActive(!unlimited);
    if (unlimited) {
        liveInfiniteTime->setText(kit::hoursText(unlimitedSeconds));
        return;
    }
    // The order matters: CalcTime refills the lives and sets the time that LoadTime shows, and
    // LoadLove then reads the new count. While lives are unlimited, none of this is reached.
    CalcTime();
    LoadTime();
    LoadLove();
}

void TopUIPanel::CalcTime() {
    LoveFullTime = UserData::refillLives();
}

void TopUIPanel::LoadTime() {
    const bool waiting = LoveFullTime > 0;
    Full->setActive(!waiting);
    LiveTime->node().setActive(waiting);
    if (waiting) LiveTime->setText(kit::countdownText(LoveFullTime));
}

void TopUIPanel::LoadLove() {
    LoveText->setText(std::to_string(UserData::GetUserLoveCount()));
}

void TopUIPanel::ClickAddCoin() {
    AudioManage::Bt();
    MyUiManager::OpenUIWindow(panel_name::kCoinShop);
}

void TopUIPanel::ClickAddFish() {
    AudioManage::Bt();
    const bool atHome = *Transition::currentSceneType == SceneType::ZorvexMap && LevelSceneUI::instance;
    // The press sounds in either case, but the play panel opens just on the map, and with no other
    // panel open.
    if (atHome && MyUiManager::GetUICount() == 0) LevelSceneUI::instance->ClcikOpenPlayUI();
}

void TopUIPanel::ClickAddLove() {
    AudioManage::Bt();
    MyUiManager::OpenUIWindow(panel_name::kLivesShop);
}

}  // namespace ostrel
