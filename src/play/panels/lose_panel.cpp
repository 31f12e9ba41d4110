#include "play/panels/lose_panel.h"

#include "data/user_data.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/kit/buttons.h"
#include "platform/purchases.h"
#include "play/level_display.h"
#include "play/level_play.h"

namespace ostrel {

void LosePanel::Show(const PanelArgs& objs) {
    PlayPanel::Show(objs);
    // A second look puts the crown meter at its end, without the fall.
    CheckVictory();
    GameManager::LoseGame();
    run(awaitLife());
}

// The retry button is grey for as long as it would do nothing.
Routine LosePanel::awaitLife() {
    retry_->setHue(kit::Hue::Grey);
    while (UserData::GetUserLoveCount() <= 0) co_await seconds(1);
    retry_->setHue(kit::Hue::Green);
}

void LosePanel::ClickReStart() {
    GameManager::gameEndState = GameEndState::Restart;
    if (UserData::GetUserLoveCount() <= 0) return;
    ClickPlay();
    PayManager::ShowInterstitialAd(GameEndState::Restart);
}

void LosePanel::ClickExit() {
    Close();
    AudioManage::Bt();
    GameManager::gameEndState = GameEndState::Exit;
    GameUI::Exit();
    PayManager::ShowInterstitialAd(GameEndState::Exit);
}

}  // namespace ostrel
