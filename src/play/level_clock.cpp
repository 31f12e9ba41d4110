// The minute of a timed level.
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/kit/flourishes.h"
#include "frame/kit/numbers.h"
#include "frame/panel_manager.h"
#include "platform/bridge.h"
#include "play/display_layout.h"
#include "play/fish_bowl.h"
#include "play/level_display.h"
#include "play/level_play.h"
#include "play/tutorial.h"
#include "resolution/board_view.h"

namespace ostrel {

using namespace board_view;

namespace {

constexpr int kSeconds = 60;
constexpr int kLastSeconds = 10;
constexpr float kHoldPoll = 0.1f;

// The clock stands still for this, so that a menu or a shop costs no time.
bool playerIsKeptFromBoard() {
    return GameUI::instance->isPaused || MyUiManager::GetUICount() > 0 || GuideUI::isGuideIng;
}

// From 10 down to 0 the label takes the running-out colour and bumps at each step, eleven times in
// all.
void showTime(Label& clock, int left) {
    clock.setText(kit::countdownText(left));
    if (left > kLastSeconds) return;
    clock.colour = kRunningOutColour;
    kit::bump(clock.node());
}

}  // namespace

void GameManager::bosstime() {
    // A call while the clock is running changes nothing, so two countdowns never share the label.
    if (levelIs(LevelsType::Timed) && !clock_.running()) clock_ = run(IETIME());
}

Routine GameManager::IETIME() {
    GameUI& display = *GameUI::instance;
    const auto isOver = [&display] { return display.bosswin || display.isLost; };
    co_await seconds(1);
    display.bossani->onEvent = HandleAnimationStateEvent;
    display.bossani->play("play", true);

    // The first text has already stood for a second. Each value from 59 to 0 then gets its own, so
    // the loss comes a second after 0 appears.
    for (int left = kSeconds - 1; left >= 0; --left) {
        // Stops the animation for as long as a hold lasts. A menu opened in mid-second takes
        // effect only here, at the next step.
        display.bossani->setSpeed(0);
        while (playerIsKeptFromBoard() && !isOver()) co_await seconds(kHoldPoll);
        if (isOver()) co_return;
        display.bossani->setSpeed(1);
        showTime(*display.timetext, left);
        co_await seconds(1);
        if (isOver()) co_return;
        // The cast keeps the fraction: 45 / 60 gives 0.75, where integer division would give 0.
        display.bosstimeline->fillAmount = static_cast<float>(left) / kSeconds;
    }
    if (!LevelManager::hd100) TarviSDK::clog("败2", LevelManager::level());
    display.Lose();
}

void GameManager::HandleAnimationStateEvent(const AnimationEvent& event) {
    if (event.name == "fish") {
        AudioManage::Play3DME("ui_chest_open");
    } else if (event.name == "paopao") {
        AudioManage::Play3DME("fishin");
    } else {
        // Any other event name ends here, so a new event needs its own branch above.
        GameUI::instance->fish10obj->lie();
    }
}

}  // namespace ostrel
