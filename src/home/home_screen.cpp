/*
 * Runs the home screen once it is laid out. startUp places the pages, brings badges and buttons up
 * to date from the stored data, and after the loading cover has gone shows the event button and
 * saves progress. The refresh methods can be called again whenever that data changes, as they work
 * out visibility afresh. Most button handlers play a sound and open a panel, and setCloseUp
 * switches between the normal screen and the close-up of a fish. layOut must come before onWake,
 * which already uses its nodes.
 */
#include "home/home_screen.h"

#include <algorithm>

#include "data/texts.h"
#include "data/user_data.h"
#include "data/utilities.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/draw_order.h"
#include "frame/kit/kit.h"
#include "frame/panel_manager.h"
#include "frame/panel_names.h"
#include "frame/resources.h"
#include "frame/transition.h"
#include "home/boxes/box_buttons.h"
#include "home/cat/cat.h"
#include "home/event/side_event.h"
#include "home/fish/collection.h"
#include "home/pager.h"
#include "home/rewards.h"
#include "home/top_bar.h"
#include "platform/bridge.h"
#include "platform/purchases.h"

namespace ostrel {

namespace {

// Empty until the Fish button is first pressed, which hides its red dot for good.
constexpr StoredText kBuyFishPressed{"ClickBuyFish"};

constexpr int kFirstFreeRewardLevel = 15;
constexpr int kFirstEventLevel = 20;
constexpr int kFirstKeyEventLevel = 25;
constexpr int kKeyEventSeconds = 3 * 24 * 60 * 60;

constexpr std::string_view kFishButtonSound = "zestpopbutton";

void clickAndOpen(std::string_view panel) {
    AudioManage::Bt();
    MyUiManager::OpenUIWindow(panel);
}

void saveLevelToCloud() {
    const int reached = UserData::DB_PassLevel.get();
    // DB_yunlevel holds the level of the last save, so a visit without progress sends nothing, and
    // neither does a player with no stored user id.
    if (reached <= UserData::DB_yunlevel.get() || UserData::DB_fbuserid.get().empty()) return;
    UserData::DB_yunlevel.set(reached);
    TarviSDK::firebasesave();
}

}  // namespace

void LevelSceneUI::onWake() {
    // MainBtn::OnClickBtn reaches the screen through this reference.
    instance = this;
    fishtips->setActive(kBuyFishPressed.get().empty());
}

void LevelSceneUI::onStart() {
    run(startUp());
}

Routine LevelSceneUI::startUp() {
    constexpr int kMostWaits = 20;
    constexpr float kWaitSeconds = 0.1f;

    // Fills the button slots, so it has to come before the page callback is bound below.
    initbt();
    shipei();
    ResTaskTip();
    InitUIScale();
    SetMapObj();
    fishrenwuhongdianCheck();
    resweiyubtn();
    AudioManage::BG_PlayLevel();
    toppanelthis->ShowTop();
    kLastVisit.set(TarviSDK::GetNowTime());
    levelScrollView->funChangePage = {this, &LevelSceneUI::OnScrollViewChangePageCallback};
    levelScrollView->onSwipe = {this, &LevelSceneUI::ChangePage};
    RefreshSignRedPoint();
    RefreshBox();
    // Two stored levels are added, and the sum stops at the limit instead of overflowing.
    const int shownLevel = saturatingAdd(UserData::DB_PassLevel.get(), UserData::PassLevelOld1.get());
    levelText->setText(translate("Level") + std::to_string(shownLevel));
    // Reads the flag and clears it in one step, even when the player has signed in already, so one
    // press of the title's button opens the panel at most once.
    if (std::exchange(*isLoadInThis, false) && !UserData::DB_SignOk.get()) {
        MyUiManager::OpenUIWindow(panel_name::kSignIn);
    }

    // Waits for the loading cover for two seconds at most, 20 times 0.1, and then goes on even if
    // it is still there.
    for (int wait = 0; wait < kMostWaits && LoadingObj::instance; ++wait) co_await seconds(kWaitSeconds);
    refreshEventButton();
    saveLevelToCloud();
}

void LevelSceneUI::RefreshSignRedPoint() {
    redPoint_SignObj->setActive(!UserData::DB_SignOk.get());
}

void LevelSceneUI::RefreshBox() {
    if (StarBox::instance) StarBox::instance->Refresh();
    // The level is tested first, so below level 15 the question about a video is not asked.
    freeObj->setActive(UserData::DB_PassLevel.get() >= kFirstFreeRewardLevel &&
                       PayManager::PD_CanShowVideoAd("mapfreeads"));
    refreshKeyEventButton();
}

void LevelSceneUI::refreshEventButton() {
    hd100obj->setActive(UserData::DB_PassLevel.get() >= kFirstEventLevel && !side_event::isFinished());
    kit::popIn(*hd100obj);
}

// The button that starts the hunt for keys stands in for the key box while that has nothing to show.
void LevelSceneUI::refreshKeyEventButton() {
    // In use while the hunt is on, and also afterwards for as long as enough keys remain to open
    // the box.
    const bool boxInUse =
        UserData::WubIsInKeyBoxActiveIng() || UserData::DB_WubKeyBoxCount.get() >= KeyBox::openKeyCount;
    keyEventButton_->setActive(!boxInUse && UserData::DB_PassLevel.get() >= kFirstKeyEventLevel);
    places.keyBox->setActive(boxInUse);
}

void LevelSceneUI::fishrenwuhongdianCheck() {
    tiphongdianrenwufish->setActive(std::ranges::any_of(kFeedingTasks, &FeedingTask::claimable));
}

void LevelSceneUI::resweiyubtn() {
    const bool hungry = aFishIsHungry();
    downweiyutip->setActive(hungry);
    downweiyu->setActive(!hungry);
}

void LevelSceneUI::HaoPing(int SignCount) {
    constexpr float kDelay = 1.7f;
    constexpr int kSecondDay = 1;
    // The count starts from 0, so 1 stands for the second day.
    if (SignCount != kSecondDay) return;
    after(kDelay, [] {
        // Panels outlive scenes: it would follow a player who is already on the way into a level.
        if (LoadingObj::instance) return;
        // Looked up only after the delay, so that a rating given in the meantime still counts.
        if (!UserData::DB_wubHaoPing1Pane2.get()) MyUiManager::OpenUIWindow(panel_name::kRating);
    });
}

void LevelSceneUI::FlySkillReward(RewardType rewardType, int count) {
    run(flyRewards(rewardType, count));
}

Routine LevelSceneUI::flyRewards(RewardType rewardType, int count) {
    constexpr float kInterval = 0.6f;
    // Reward01 to Reward09 fly one icon for each piece: a count of 3 makes three flights, 0.6
    // seconds apart. Other types make a single flight whatever the count.
    const bool oneByOne = rewardType >= RewardType::Reward01 && rewardType <= RewardType::Reward09;
    for (int flight = 0; flight < (oneByOne ? count : 1); ++flight) {
        AudioManage::Play2DME("ui_sign7");
        // Serves only to choose the icon; nothing is granted here.
        RewardControl one;
        one.Add(rewardType, 1);
        FlyProp(one);
        co_await seconds(kInterval);
    }
}

void LevelSceneUI::FlyProp(const RewardControl& rewards) {
    constexpr float kSeconds = 0.8f;
    constexpr float kIconSize = 150;
    // Over the sign-in panel, which is still sliding away.
    Node& propObj = places.overlay->addChild("Reward").setOrder(draw_order::kRewards);
    for (int i = 0; i < rewards.size(); ++i) {
        const Vec2 at{kit::spread(i, rewards.size(), kIconSize), 0};
        kit::icon(propObj, "ui/halo", at, kIconSize * 1.8f);
        kit::icon(propObj, MyResources::GetRewardSprite(rewards.typeAt(i)), at, kIconSize);
    }
    kit::popIn(propObj);
    // The move and the shrinking both last 0.8 seconds, so the end of the scale tween is also the
    // moment of landing, when the icons are destroyed and the sparkles start.
    tween::moveWorld(propObj, levelBtAnim->worldPosition(), kSeconds).ease(Ease::InBack);
    const auto land = [this, &propObj] {
        propObj.destroy();
        kit::sparkleBurst(*levelBtAnim, {});
    };
    tween::scale(propObj, 0, kSeconds).ease(Ease::InExpo).onComplete({this, land});
}

void LevelSceneUI::CloseMask() {
    toppanelthis->ShowTop();
    fingerObj->setActive(false);
    mask->setActive(false);
}

bool LevelSceneUI::ClickYu(Ref<FishItem> fish) {
    // currentYuItem stays set until the closing fade has ended, so a tap on another fish during
    // the fade is refused too.
    if (currentYuItem) return false;
    currentYuItem = fish;
    setCloseUp(true);
    return true;
}

void LevelSceneUI::CloseYu() {
    // The group stops taking input as soon as closing begins, so a second call during the fade
    // does nothing.
    if (currentYuItem && yuPanelGroup->takesInput()) setCloseUp(false);
}

void LevelSceneUI::setCloseUp(bool on) {
    constexpr float kFadeSeconds = 0.3f;
    homeui->play(on ? "homeuiout" : "home2uiani");
    // With the bottom bar gone, a swipe would strand the player on another page.
    levelScrollView->SetStop(on);
    // During a close-up, back leads to CloseYu. Afterwards the callback is emptied again.
    MyUiManager::onBackAtHome = on ? Callback<>{this, &LevelSceneUI::CloseYu} : Callback<>{};
    for (const Ref<Node>& group : {panelGroup, bottomGroup}) {
        tween::fade(group->setTakesInput(!on), on ? 0 : 1, kFadeSeconds);
    }
    const Tween fade = tween::fade(yuPanelGroup->setTakesInput(on), on ? 1 : 0, kFadeSeconds);
    // The fish is captured now, as currentYuItem may name another one by the time the fade ends.
    if (!on) fade.onComplete({this, [this, fish = currentYuItem] { endCloseUp(fish); }});
}

// The tank may have begun another close-up during the fade.
void LevelSceneUI::endCloseUp(const Ref<FishItem>& fish) {
    // Input is on again only if a new close-up has begun, and then its fish must be kept. If fish
    // A was closing and B has been opened, B stays current and A swims off; if A itself was opened
    // again, it is not released.
    if (!yuPanelGroup->takesInput()) currentYuItem = nullptr;
    if (fish && fish != currentYuItem) letSwim(fish);
}

void LevelSceneUI::ClcikOpenPlayUI() {
    // The panel is to offer the level the player has reached, so the choice is stored before it
    // opens.
    UserData::DB_SelectLevel.set(UserData::DB_PassLevel.get());
    clickAndOpen(panel_name::kLevelStart);
}

void LevelSceneUI::OpenPlayUI() {
    // Unlike the button's handler, this makes no sound, leaves the selected level as it is, and
    // does nothing while a scene is loading.
    if (!LoadingObj::instance) MyUiManager::OpenUIWindow(panel_name::kLevelStart);
}

void LevelSceneUI::clickhuodong100() {
    clickAndOpen(panel_name::kEvent);
}

void LevelSceneUI::clickzhangyu() {
    clickAndOpen(MySkin::hasCome() ? panel_name::kCat : panel_name::kCatComesLater);
}

void LevelSceneUI::ClickCat() {
    AudioManage::Bt();
    // Opens a panel only while the cat has yet to come; after that a press just makes the sound.
    if (!MySkin::hasCome()) MyUiManager::OpenUIWindow(panel_name::kCatComesLater);
}

void LevelSceneUI::SettingClick() {
    clickAndOpen(panel_name::kSettings);
}

void LevelSceneUI::ClickCrownUI() {
    clickAndOpen(panel_name::kCrowns);
}

void LevelSceneUI::ClickSignUI() {
    clickAndOpen(panel_name::kSignIn);
}

void LevelSceneUI::ClickFreeUI() {
    clickAndOpen(panel_name::kFreeRewards);
}

void LevelSceneUI::ClickOpenStarMapPanel() {
    clickAndOpen(panel_name::kRestoration);
}

void LevelSceneUI::ClickFishrenwu() {
    AudioManage::PlayME(kFishButtonSound);
    MyUiManager::OpenUIWindow(panel_name::kFeedingTasks);
}

void LevelSceneUI::clickdownweiyu() {
    AudioManage::Bt();
}

void LevelSceneUI::ClickBuyFish() {
    fishtips->setActive(false);
    kBuyFishPressed.set("1");
    AudioManage::PlayME(kFishButtonSound);
}

void LevelSceneUI::OpenKeyActive() {
    UserData::DB_WubKeyWinCount.set(0);
    // Holds the time at which the hunt ends, 259200 seconds from now, not the time it began.
    UserData::DB_WubKeyBoxLastTime.set(Ulti::GetCurrentSecond() + kKeyEventSeconds);
    UserData::DB_WubKeyBoxCount.set(1);
    AudioManage::Bt();
    // Must follow the writes above, since it reads the stored values to swap the button for the
    // key box.
    refreshKeyEventButton();
    kit::popIn(*places.keyBox);
    kit::sparkleBurst(*places.keyBox, {});
}

}  // namespace ostrel
