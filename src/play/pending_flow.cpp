/*
 * Holds a loss back until the board has come to rest. OpenLoseBuyStepPanel only starts a routine
 * that waits, then asks for the win state and calls Lose if the level is not won. Win and Lose
 * record their result in GameManager::gameEndState, while several other functions have empty
 * bodies.
 */
#include "engine/engine.h"
#include "play/level_display.h"
#include "play/level_panels.h"
#include "play/level_play.h"
#include "play/tutorial.h"
#include "resolution/board_view.h"
#include "resolution/effects.h"
#include "resolution/flights.h"
#include "resolution/gravity.h"
#include "specials/special_pieces.h"

namespace ostrel {

namespace {

// A plain piece that is not idle, a running effect, a flight, a drop or a busy special each keep
// the board from resting; empty entries are skipped.
bool boardRests() {
    for (const Ref<Obj>& piece : ObjGeneration::instance->objArray) {
        if (piece && piece->isPlain() && !piece->isIdle()) return false;
    }
    return FxGeneration::instance->checkFxingisNull() && FlyGeneration::instance->idle() &&
           DropManager::instance->idle() && !SkillManager::insance->busy();
}

Routine loseOnceSettled() {
    // This first wait applies even to a board already at rest. After it, the test repeats every
    // half second.
    co_await seconds(1.7f);
    while (!boardRests()) co_await seconds(0.5f);
    // Asked only now, because the last cascade may still have won the level.
    if (!GameUI::instance->checkwinstate()) GameUI::instance->Lose();
}

}  // namespace

void GameManager::bosstime() {}
void GameManager::OpenLoseBuyStepPanel() {
    run(loseOnceSettled());
}

void GameUI::Win() {
    GameManager::gameEndState = GameEndState::Win;
}
void GameUI::WinNextOpenPlay() {}
void GameUI::Lose() {
    // A level marked as won cannot turn into a lost one.
    if (isWin) return;
    isLost = true;
    GameManager::gameEndState = GameEndState::Lose;
}
void GameUI::ClickSkip() {}
void GameUI::Exit() {}
void GameUI::AdFreeC_SkillReward() {}
void GameManager::LoseGame() {}
void GameUI::sendSelectInskill() {}
void GameUI::SendSkill() {}
void GameUI::PD_AdFreeCSkillIsShow(Vec2 /*pos*/) {}

void GuideUI::ClickNextStep() {}
Routine GuideUI::Wait() {
    co_return;
}
void GuideUI::HightLayerShow(bool /*click*/) {}
void GuideUI::ClearGridHightLayer() {}

void level_panels::openTimedIntro() {}

}  // namespace ostrel
