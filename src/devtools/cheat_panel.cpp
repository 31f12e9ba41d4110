/*
 * The actions behind the cheat panel's buttons. Many change a stored value and then refresh a
 * display, if that display exists at the moment; others open a panel or call the native side. The
 * actions that use the typed number parse it first and leave everything alone when that fails.
 * What a button shows and where it stands is decided in layOut.
 */
#include "devtools/cheat_panel.h"

#include <algorithm>

#include "data/texts.h"
#include "data/user_data.h"
#include "engine/engine.h"
#include "frame/panel_manager.h"
#include "frame/panel_names.h"
#include "frame/toast.h"
#include "frame/transition.h"
#include "home/boxes/box_buttons.h"
#include "home/event/side_event.h"
#include "home/home_screen.h"
#include "home/top_bar.h"
#include "platform/bridge.h"
#include "platform/settings/settings_panel.h"

namespace ostrel {

namespace {

constexpr int kFullBox = 20;
// Well short of the largest int, so that the sums of ordinary play cannot overflow.
constexpr int kMostCoins = 999'999'999;

// Asks for the login state at each call and logs when there is none, so that a caller can simply
// skip its work.
bool loggedInOrLog() {
    const bool loggedIn = TarviSDK::facebookloginstate();
    if (!loggedIn) logInfo("facebook id = no login");
    return loggedIn;
}

void refreshHomeButtons() {
    if (LevelSceneUI::instance) LevelSceneUI::instance->RefreshBox();
}

}  // namespace

void DebugPanel::Show(const PanelArgs& objs) {
    MyUIBase::Show(objs);
    initlevelin();
}

void DebugPanel::initlevelin() {
    linetext->setText("LEVEL:" + settings().getText(TarviSDK::kLevelLineKey, "C"));
}

// The line is held twice, in LevelLineStr and in the settings, and both must change together or
// they disagree. The label is then read back from the settings, so it shows what was stored.
void DebugPanel::setLine(std::string_view line) {
    TarviSDK::LevelLineStr = std::string(line);
    settings().setText(TarviSDK::kLevelLineKey, std::string(line));
    initlevelin();
}

void DebugPanel::goHome() {
    Transition::LoadLevel(SceneType::ZorvexMap);
    Close();
}

void DebugPanel::ClickOpenLevel() {
    const std::optional<int> level = parseInt(number_->text());
    if (!level) return;
    // Levels start at 1, so a typed 0 or -5 becomes 1.
    UserData::DB_PassLevel.set(std::max(1, *level));
    goHome();
}

void DebugPanel::ClickOpenhd() {
    const std::optional<int> level = parseInt(number_->text());
    if (!level) return;
    side_event::kNextLevel.set(std::max(1, *level));
    goHome();
}

void DebugPanel::ClickAddGB() {
    const std::optional<int> coins = parseInt(number_->text());
    if (!coins) return;
    // A negative number takes coins away, but not below zero: 300 coins and -500 leave 0. The
    // saturating sum matters because a typed number near the largest int would overflow before the
    // clamp could act.
    UserData::DB_Coin.set(std::clamp(saturatingAdd(UserData::DB_Coin.get(), *coins), 0, kMostCoins));
    Close();
}

// The text must be exactly "1", which is what addDeveloperToolsToLevel compares with. It looks
// only while a level is being built, so a running level keeps the overlay it has.
void DebugPanel::clickdebugshow1() {
    kDeveloperOverlay.set("1");
}

void DebugPanel::clikdebugide1() {
    kDeveloperOverlay.set("0");
}

void DebugPanel::Clear() {
    settings().eraseAll();
    if (TopUIPanel::instance) TopUIPanel::instance->RefreshAnim(1);
}

void DebugPanel::clickaddnewstart() {
    UserData::DB_NewStar.add(50);
    if (TopUIPanel::instance) TopUIPanel::instance->resfishcoin();
}

// Sets the count instead of adding to it, so pressing again leaves it at 20.
void DebugPanel::AddKeyCount() {
    UserData::DB_WubKeyBoxCount.set(kFullBox);
    if (KeyBox::instance) KeyBox::instance->Refresh();
    refreshHomeButtons();
}

void DebugPanel::OpenKey() {
    UserData::DB_WubKeyWinCount.set(kFullBox);
    refreshHomeButtons();
}

void DebugPanel::AddStarCount() {
    UserData::DB_WubStarBoxCount.set(kFullBox);
    if (StarBox::instance) StarBox::instance->Refresh();
}

void DebugPanel::clickLover1() {
    UserData::DelLoveCount(1);
}

void DebugPanel::ClickJingZhu() {
    UserData::DB_pigbkCoinCount.add(1000);
}

void DebugPanel::ClickCatFood() {
    UserData::DB_CatFoodCount.add(10);
}

void DebugPanel::ClickClickTask() {
    for (const std::string& task : UserData::DB_ToDayCatTask()) UserData::DB_CatTaskValue(task, 10, true);
}

void DebugPanel::ClickFish() {
    UserData::DB_FishCoin.add(50000);
    if (TopUIPanel::instance) TopUIPanel::instance->RefreshYuAnim(1);
}

void DebugPanel::clicktip() {
    MyUiManager::OpenUI<wubWarnUI>(translate("ADS is loading..."));
}

void DebugPanel::ClickHot1() {
    MyUiManager::OpenUIWindow(panel_name::kHotOffer1);
}

void DebugPanel::ClickHot2() {
    MyUiManager::OpenUIWindow(panel_name::kHotOffer2);
}

void DebugPanel::clickhaop1() {
    // A timer, unlike a routine, goes on when this panel has been closed.
    tween::timer(*this, 2).onComplete([] { MyUiManager::OpenUIWindow(panel_name::kRating); });
}

void DebugPanel::clickdata1() {
    TarviSDK::firebasesave();
}

// The stored user id decides which copy is asked for.
void DebugPanel::clickdata2() {
    TarviSDK::firebaseLoad(UserData::DB_fbuserid.get());
}

void DebugPanel::Clickfb1() {
    TarviSDK::facebooklogin();
}

void DebugPanel::Clickfb2() {
    if (loggedInOrLog()) logInfo("facebook id ={}", TarviSDK::facebookgetid());
}

void DebugPanel::Clickfb3() {
    if (loggedInOrLog()) TarviSDK::facebookshare();
}

// Asks for the state directly and not through loggedInOrLog, so pressing this while logged out
// leaves no line in the log.
void DebugPanel::Clickfb4() {
    if (TarviSDK::facebookloginstate()) TarviSDK::facebooklogout();
}

void DebugPanel::clickfb() {
    TarviSDK::testdebug();
}

void DebugPanel::clickvideo() {
    TarviSDK::debugvideo();
}

void DebugPanel::clickIns() {
    TarviSDK::debugins();
}

void DebugPanel::clickhaop2() {
    TarviSDK::haoping2();
}

}  // namespace ostrel
