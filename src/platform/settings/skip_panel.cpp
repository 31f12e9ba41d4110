/*
 * Sells one level skip a day, for coins or for a video. The day's allowance is a stored number
 * under a key that contains the date. Both ways end in TarviSDK::update1, which spends the
 * allowance, advances the level, saves, closes the panels and loads the map.
 */
#include "platform/settings/skip_panel.h"

#include "data/texts.h"
#include "data/user_data.h"
#include "data/utilities.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/kit/buttons.h"
#include "frame/panel_manager.h"
#include "frame/panel_names.h"
#include "frame/transition.h"
#include "home/top_bar.h"
#include "platform/bridge.h"
#include "platform/placements.h"

namespace ostrel {

namespace {

std::string todaysKey() {
    // A new day gives a new key, so the allowance renews itself without any reset.
    return "fishlevelcount" + Ulti::GetNowTime_Day();
}

int skipsLeft() {
    // A day with nothing stored yet counts as one skip left; update1 stores 0.
    return settings().getInt(todaysKey(), 1);
}

}  // namespace

void SkipGKPanel::Show(const PanelArgs& objs) {
    MyUIBase::Show(objs);
    astart();
}

void SkipGKPanel::astart() {
    Level->setText(translate("Current Level:*", UserData::DB_PassLevel.get()));
    DayCount->setText(translate("Daily Level Boosts:*", skipsLeft()));
    // Grey is only a colour here: the buttons still take taps, so each handler checks the
    // allowance itself.
    const bool spent = skipsLeft() <= 0;
    coinButton_->setHue(spent ? kit::Hue::Grey : kit::Hue::Green);
    videoButton_->setHue(spent ? kit::Hue::Grey : kit::Hue::Gold);
}

void SkipGKPanel::clickJinbiupdate() {
    AudioManage::Bt();
    // Both conditions are tested before the coins go, so none are taken for a skip that update1
    // would turn down. Exactly 1000 coins are enough.
    if (skipsLeft() <= 0 || UserData::DB_Coin.get() < kPrice) return;
    UserData::DB_Coin.add(-kPrice);
    if (TopUIPanel::instance) TopUIPanel::instance->Refresh();
    TarviSDK::update1("skipcoin");
}

void SkipGKPanel::clickadsupdate() {
    AudioManage::Bt();
    if (skipsLeft() > 0) TarviSDK::ShowVideoAd(placement::kSkipLevel);
}

void TarviSDK::update1(std::string_view kind) {
    // A video may end after the day's skip has been bought with coins.
    if (skipsLeft() <= 0) return;
    // Logged before the level moves on: at 42 the report says 42, and the player goes to 43.
    clog(kind, UserData::DB_PassLevel.get());
    settings().setInt(todaysKey(), 0);
    UserData::DB_PassLevel.add(1);
    settings().syncThisFrame();

    // The panel may be closed by the time a video ends, so it is looked up and tested.
    if (const Ref<SkipGKPanel> panel = MyUiManager::GetUI<SkipGKPanel>()) {
        panel->astart();
        panel->Close();
    }
    if (const Ref<MyUIBase> settingsPanel = MyUiManager::GetUI(panel_name::kSettings)) settingsPanel->Close();
    Transition::LoadLevel(SceneType::ZorvexMap);
}

}  // namespace ostrel
