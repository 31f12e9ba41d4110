// From the loading of the game scene to the first move.
#include <algorithm>

#include "data/texts.h"
#include "data/user_data.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/panel_manager.h"
#include "frame/toast.h"
#include "frame/transition.h"
#include "play/goal_banner.h"
#include "play/level_display.h"
#include "play/level_panels.h"
#include "play/level_play.h"
#include "play/tutorial.h"
#include "resolution/board_view.h"
#include "resolution/gravity.h"

namespace ostrel {

using namespace board_view;

namespace {

// The opening's timeline, each from the one before.
constexpr float kBannerArrives = 0.3f;
constexpr float kPlayOpens = 0.1f;
constexpr float kBannerLeaves = 1.1f;

constexpr float kFirstCentring = 1;
constexpr float kCentringPeriod = 2;

constexpr float kShakePixels = 9;
constexpr float kShakeSeconds = 0.3f;
constexpr float kApologySeconds = 1.5f;

// A colour bomb earned by a video, and the win streak's pieces, simply wait for the next level.
void refundAttempt() {
    if (GameManager::lifePaid) UserData::AddLoveCount(1);
    for (const PlayPropsSkillType booster : std::exchange(*DataManager::playUsePropsList, {})) {
        UserData::DB_PlayPropsSkill(booster, true, 1);
    }
}

void centreRestingPieces() {
    if (aPlainPieceIsBusy()) return;
    for (const Ref<Obj>& piece : board().pieces()) {
        if (piece->isPlain()) piece->Center();
    }
}

}  // namespace

void GameManager::onStart() {
    AudioManage::BG_PlayGame();
    run(InitAllData());
    if (ready_) run(IECenter());
}

Routine GameManager::InitAllData() {
    Transition::currentSceneType = SceneType::ZorvexGame;  // the scene may have been loaded directly
    // A player who was told that saving fails hears it again in a new level, not at every failed save.
    settings().warnAgain();
    level_panels::resetBuyMoves();
    GuideUI::isGuideIng = GuideUI::isDue();
    // The last level may have been left in the middle of its tutorial.
    GuideUI::click11 = false;
    gamePaused = true;
    try {
        buildLevel();
        ready_ = true;
    } catch (const std::exception& error) {
        abandonLevel(error.what());
    }
    lifePaid = false;
    if (!ready_) co_return;

    co_await seconds(kBannerArrives);
    AudioManage::Play3DME("fishin");
    goalBanner->arrive();
    co_await seconds(kPlayOpens);
    StartGame();
    co_await seconds(kBannerLeaves);
    AudioManage::Play3DME("fishout");
    goalBanner->leave();
}

void GameManager::buildLevel() {
    level().Init();
    DataManager::GameDataInit(level().moveStep);
    GridGeneration::instance->Init();
    TopGeneration::instance->Init();
    DownGeneration::instance->Init();
    board().Init();
    GameUI::instance->Init();
}

void GameManager::abandonLevel(std::string_view reason) {
    logError("{} cannot be played: {}", level().fileName, reason);
    // What is switched off never starts, so nothing else meets the half-built level.
    GameUI::instance->boardRoot->setActive(false);
    GameUI::instance->node().setActive(false);
    refundAttempt();
    MyUiManager::OpenUI<wubWarnUI>(translate("This level cannot be opened."));
    after(kApologySeconds, [] { Transition::LoadLevel(SceneType::ZorvexMap); });
}

void GameManager::StartGame() {
    DropManager::instance->StartDetectDrop(true);
    gamePaused = false;
    ClearWarn();
}

Routine GameManager::IECenter() {
    co_await seconds(kFirstCentring);
    for (;;) {
        centreRestingPieces();
        co_await seconds(kCentringPeriod);
    }
}

void GameManager::ShakeCamera() {
    camera().shake(kShakePixels, kShakeSeconds);
}

}  // namespace ostrel
