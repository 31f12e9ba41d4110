/*
 * Runs the three prompts. The rating prompt owes the player the start panel from the moment it
 * shows, and pays that debt once, whether it is closed or destroyed. Giving up a level counts as a
 * loss and then restarts it; leaving the game quits at once.
 */
#include "platform/settings/prompts.h"

#include "data/user_data.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/panel_manager.h"
#include "frame/panel_names.h"
#include "platform/bridge.h"
#include "play/level_display.h"
#include "play/level_play.h"

namespace ostrel {

namespace {

constexpr std::string_view kRatingEvent = "HaoPingPane";
constexpr DailyFlag kAskedToday{"todayHaoping"};

}  // namespace

void HaoPing1Pane::Show(const PanelArgs& objs) {
    MyUIBase::Show(objs);
    owesStartPanel_ = true;
    TarviSDK::readPay();
    kAskedToday.set(true);
    TarviSDK::clog(kRatingEvent, "show");
}

void HaoPing1Pane::Click() {
    // The first tap ever sets one stored flag and calls haoping1; each later one sets the second
    // flag and calls haoping2.
    if (UserData::DB_wubHaoPing1Pane.get()) {
        UserData::DB_wubHaoPing1Pane2.set(true);
        TarviSDK::haoping2();
        TarviSDK::clog(kRatingEvent, "CLick2");
    } else {
        UserData::DB_wubHaoPing1Pane.set(true);
        TarviSDK::haoping1();
        TarviSDK::clog(kRatingEvent, "CLick1");
    }
    Close();
}

void HaoPing1Pane::Close() {
    MyUIBase::Close();
    goOn();
}

void HaoPing1Pane::Des() {
    MyUIBase::Des();
    goOn();
}

void HaoPing1Pane::goOn() {
    // The exchange clears the flag before the panel opens, so Close followed by Des opens it once,
    // and a prompt that never showed opens nothing.
    if (std::exchange(owesStartPanel_, false)) MyUiManager::OpenUIWindow(panel_name::kLevelStart);
}

void ExitPanel::Exit() {
    Close();
    // The last cascade, or the clock, may have ended the level while the question was up.
    const Ref<GameUI> level = GameUI::instance;
    if (!level || level->isWin || level->isLost) return;
    // The loss is recorded before the restart begins the level anew.
    GameManager::LoseGame();
    level->ReStart();
}

void ExitGamePanel::ExitGame() {
    AudioManage::Bt();
    quitApplication();
}

}  // namespace ostrel
