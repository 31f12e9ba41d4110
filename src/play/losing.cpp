// Running out of moves, and all that a loss changes.
#include <algorithm>

#include "data/user_data.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/transition.h"
#include "platform/purchases.h"
#include "play/level_display.h"
#include "play/level_panels.h"
#include "play/level_play.h"
#include "resolution/board_view.h"
#include "resolution/effects.h"
#include "resolution/flights.h"
#include "resolution/gravity.h"
#include "resolution/removal.h"
#include "specials/special_pieces.h"

namespace ostrel {

using namespace board_view;

namespace {

constexpr float kEarliestOffer = 1.7f;
constexpr float kPlanePoll = 0.1f;
constexpr float kColourBombPoll = 0.3f;
constexpr float kBoardPoll = 0.5f;

// Whether the last move may yet earn something.
bool moveIsPlayingOut() {
    return aPlainPieceIsBusy() || !RemoveManager::instance->idle() || !DropManager::instance->idle() ||
           !FlyGeneration::instance->idle() || SkillManager::insance->busy();
}

}  // namespace

void GameManager::OpenLoseBuyStepPanel() {
    if (!GameUI::instance->isWin) run(IEOpenLoseBuyStepPanel());
}

Routine GameManager::IEOpenLoseBuyStepPanel() {
    const SkillManager& specials = *SkillManager::insance;
    const GameUI& display = *GameUI::instance;
    co_await seconds(kEarliestOffer);
    if (!FxGeneration::instance->checkFxingisNull()) co_await seconds(kBoardPoll);
    while (specials.skillXFlying) co_await seconds(kPlanePoll);
    while (specials.isCCSillIng || specials.loseCSkill) co_await seconds(kColourBombPoll);
    while (!display.isWin && moveIsPlayingOut()) co_await seconds(kBoardPoll);

    const bool over = display.isWin || display.isLost || !display.bwins || display.checkwinstate();
    if (!over && !levelIs(LevelsType::Timed)) level_panels::openBuyMoves();
}

void GameManager::LoseGame() {
    // Giving up books the loss, and so does the lose panel that follows.
    if (instance && (GameUI::instance->isWin || std::exchange(instance->lossBooked_, true))) return;
    UserData::DB_WubCrownNumber.set(0);
    playCrown = false;
    kLosses.add(1);
}

// False when the level has its outcome already.
bool GameUI::endInLoss() {
    if (isWin || isLost) return false;
    isLost = true;
    if (bossani) bossani->setSpeed(0);
    dismissPrompts();
    withdrawColourBombOffer();
    return true;
}

void GameUI::Lose() {
    if (!endInLoss()) return;
    // The side event has no part in the win streak.
    if (LevelManager::hd100) return level_panels::openEventLoss();
    LoseData();
    AudioManage::PlayME("ui_lose");
    level_panels::openLoss();
    PayManager::GameLose();
}

void GameUI::ReStart() {
    if (!endInLoss()) return;
    LoseData();
    level_panels::openLoss();
}

void GameUI::Exit() {
    LoseData();
    Transition::LoadLevel(SceneType::ZorvexMap);
}

void GameUI::LoseData() {
    UserData::DB_WubCrownNumber.set(0);
    UserData::DB_WubLastCrownNumber.set(0);
}

}  // namespace ostrel
