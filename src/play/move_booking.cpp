// All that follows from one move, apart from what it does to the board.
#include <algorithm>

#include "board/piece_pool.h"
#include "engine/engine.h"
#include "platform/bridge.h"
#include "play/level_display.h"
#include "play/level_play.h"
#include "play/tutorial.h"
#include "resolution/board_view.h"
#include "resolution/removal.h"
#include "specials/booster_bar.h"

namespace ostrel {

using namespace board_view;

namespace {

constexpr int kDrySpell = 4;  // moves without a new special piece that earn one
constexpr float kMeterCap = 2;
constexpr float kMeterCapPerLoss = 0.5f;
constexpr float kShownAidPerLoss = 0.2f;
// The step of the row booster's tutorial that waits for the booster's effect.
constexpr int kRowBoosterStep = 4;

// The refill helps more as the moves run out.
struct Urgency {
    int movesLeft;
    float factor;
};
constexpr Urgency kUrgencies[] = {{2, 2}, {5, 1.5f}, {10, 1.3f}};

float meterIncrement() {
    const float usual = static_cast<float>(level().gamend) * 0.01f;  // the level gives it in percent
    for (const auto [movesLeft, factor] : kUrgencies) {
        if (DataManager::moveStep() <= movesLeft) return usual * factor;
    }
    return usual;
}

void advanceTutorial() {
    GuideUI* tutorial = GuideUI::running();
    if (tutorial == nullptr) return;

    if (tutorial->stepNumber == kRowBoosterStep && isIntroducedHere(PropsSkillType::PropsSkill_2)) {
        tutorial->run(tutorial->Wait());
    } else {
        tutorial->ClickNextStep();
    }
}

}  // namespace

void GameManager::ObjWait() {
    ClearWarn();
    TopGeneration::instance->Clear();
    board().Clear();
    RemoveManager::instance->Clear();
    // Before the count drops: to the end-of-move step, one move left means that this is the last.
    StartWait(false);
    raiseAssistMeter();

    if (!levelIs(LevelsType::Timed)) DataManager::setMoveStep(DataManager::moveStep() - 1);
    DataManager::alreadyMoveStep += 1;
    GameUI::instance->RefreshMoveStep();
    GameUI::instance->PD_AdFreeCSkillIsShow(pointer().position);
    if (DataManager::moveStep() < 1) gamePaused = true;

    const LevelManager& flags = level();
    if (flags.isNQW || flags.isdeng || flags.isHDJ || flags.isDL) run(IEmoveStepChangeState());
    RemoveManager::instance->comboCount = 0;
    run(IECombo());
}

void GameManager::StartWait(bool isPdBz) {
    wait = true;
    ClearSelect();
    WaitMoveEndIE(isPdBz);
}

void GameManager::WaitMoveEndIE(bool isPdBz) {
    if (GameUI::instance->isWinMoveEnd) {
        GameUI::instance->WinNextOpenPlay();
    } else if (isPdBz) {
        wait = false;
    } else {
        ClearAllData();
    }
}

void GameManager::ClearAllData() {
    wait = false;
    GameUI& display = *GameUI::instance;
    if (levelIs(LevelsType::Coins)) {
        if (DataManager::moveStep() == 1 && !TarviSDK::autorun) display.isWin = true;
    } else if (DataManager::moveStep() <= 1 && !display.isWin) {
        gamePaused = true;
        OpenLoseBuyStepPanel();
    }
    display.run(display.Clear());
    advanceTutorial();
    PoolManager::instance->EndClear();
}

void GameManager::raiseAssistMeter() {
    ++NoChangeskill;
    addskillPower();
    const float increment = meterIncrement();
    const auto losses = static_cast<float>(losegameCount());
    float& meter = LevelManager::DropCreateSkill;
    meter = std::min(meter + increment, kMeterCap + kMeterCapPerLoss * losses);

    const GameUI& display = *GameUI::instance;
    if (display.DropCreateSkill && display.nd) {
        display.DropCreateSkill->setText(fmt::format("{}", meter));
        display.nd->setText(fmt::format("{}", increment + kShownAidPerLoss * losses));
    }
}

void GameManager::addskillPower() {
    if (NoChangeskill != kDrySpell) return;
    NoChangeskill = 0;
    LevelManager::DropCreateSkill += 1.0f;
}

}  // namespace ostrel
