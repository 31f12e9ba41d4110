// Counting goal items as they arrive, and declaring the win.
#include <algorithm>

#include "board/codes.h"
#include "data/utilities.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "platform/bridge.h"
#include "play/goal_counter.h"
#include "play/level_display.h"
#include "play/level_panels.h"
#include "resolution/board_view.h"
#include "resolution/flights.h"

namespace ostrel {

using namespace board_view;

namespace {

constexpr float kWinCheckPeriod = 1.5f;
constexpr float kWinSequenceDelay = 1;
constexpr float kFishTopUpDelay = 0.1f;
constexpr int kSafetyCredits = 10;

// A single goal's own items carry no key, except spread tiles. Covers and obstacles name theirs.
bool isSingleGoalItem(std::string_view key) {
    return key.empty() || (levelIs(LevelsType::Spread) && key == code::kSpreadTile);
}

bool boardHoldsAny(std::string_view family) {
    return std::ranges::any_of(board().objArray, [&](const Ref<Obj>& piece) {
        return piece && code::contains(piece->data.key, family);
    });
}

}  // namespace

bool GameUI::countsUp(std::string_view key) {
    return levelIs(LevelsType::Coins) && key == code::kCoin;
}

TargetItem* GameUI::listedGoal(std::string_view key) const {
    for (const Ref<TargetItem>& goal : newtargetObjList) {
        if (goal->key == key) return goal.get();
    }
    return nullptr;
}

void GameUI::RefreshTargetNumber_FlyEnd(Vec2 startPos, std::string_view key) {
    if (levelIs(LevelsType::Timed)) flybosstime(startPos);
    if (LevelManager::checkNew()) {
        TargetCut(key);
    } else if (isSingleGoalItem(key)) {
        singleGoal->RefreshCount(--level().ObjTarget_Queue.value);
    }

    if (checkwinstate()) {
        TargetEnd();
    } else if (levelIs(LevelsType::FallingFish)) {
        after(kFishTopUpDelay, VNewObj);
    }
}

void GameUI::TargetCut(std::string_view key) {
    // A copy: a finished goal sweeps the board, and the key may be that of a piece.
    const std::string credited(key);
    if (TargetItem* goal = listedGoal(credited))
        setCount(*goal, goal->numberint + (countsUp(credited) ? 1 : -1));
    rongcuo1(credited);
}

void GameUI::rongcuo(std::string_view key) {
    if (LevelManager::checkNew()) TargetCut(key);
}

void GameUI::TargetAdd(std::string_view key, int count) {
    if (TargetItem* goal = listedGoal(key)) setCount(*goal, goal->numberint + count);
}

void GameUI::setCount(TargetItem& goal, int count) {
    if (!countsUp(goal.key)) {
        // Surplus items of one goal do nothing for the others.
        const int change = std::max(count, 0) - std::max(goal.numberint, 0);
        bosstargetCount += change;
        goalTotal_ += std::max(change, 0);
        bosswin = isWin || bosstargetCount == 0;
    }
    goal.RefreshCount(count);
}

// These two goals live on items that can run out. When the last is gone, the goal gets a push.
void GameUI::rongcuo1(std::string_view key) {
    if (rongcuontgh_) return;
    if (key == code::kStageBlock && !boardHoldsAny(code::kStageItemFamily)) {
        logInfo("rongcuo1rongcuo1r+{}", key);
    } else if (key == code::kConverter && !boardHoldsAny(code::kConverter)) {
        logInfo("rongcuo1rongcuo1rongcuoNNG+{}", key);
    } else {
        return;
    }
    rongcuontgh_ = true;
    for (int i = 0; i < kSafetyCredits; ++i) TargetCut(key);
}

Vec2 GameUI::GetTargetPos() {
    --currentCountLs_;
    return singleGoal->node().worldPosition();
}

void GameUI::SetWinflytime(int milliseconds) {
    winflytime = Ulti::gethaomiao() + milliseconds;
}

bool GameUI::checkwinstate() const {
    if (winstates) return true;
    if (!LevelManager::checkNew()) return level().ObjTarget_Queue.value <= 0;
    if (levelIs(LevelsType::Coins)) return DataManager::moveStep() == 0;
    return std::ranges::all_of(newtargetObjList,
                               [](const Ref<TargetItem>& goal) { return goal->numberint <= 0; });
}

// Catches the wins that no arrival declares: credits without a flight, and moves that have run out.
Routine GameUI::checkwin() {
    while (bwins && !isLost) {
        co_await seconds(kWinCheckPeriod);
        if (isLost || !checkwinstate()) continue;
        TargetEnd();
        bwins = false;
    }
}

void GameUI::TargetEnd() {
    if (isLost) return;
    (TarviSDK::autorun ? Debugwin : isWin) = true;
    bosswin = true;
    if (bossani) bossani->setSpeed(0);
    dismissPrompts();

    if (LevelManager::hd100) {
        if (!std::exchange(winPanelOpened_, true)) level_panels::openEventWin();
        return;
    }
    AudioManage::PlayME("rw1");
    after(kWinSequenceDelay, [this] { Win(); });
    // Only a token's landing ends a timed level, and a credit without a flight sends none.
    if (levelIs(LevelsType::Timed) && goalTokensFlying_ == 0 && !winPanelOpened_) flybosstime({});
}

void GameUI::flybosstime(Vec2 startPos) {
    Node& token = instantiate(FlyGeneration::goalBarToken, *FlyGeneration::instance->flyParent);
    const float duration = FlyGeneration::swoopSeconds(0, 0, 0);
    SetWinflytime(static_cast<int>(duration * 1000));
    AudioManage::Play3DME("target_fly");
    AudioManage::Play3DME("coin_appear");
    ++goalTokensFlying_;
    FlyGeneration::swoop(token.setPosition(startPos), 0, bosstargetline->node().worldPosition(), duration)
        .onComplete({this, [this, &token] {
                         token.destroy();
                         landGoalToken();
                     }});
}

void GameUI::landGoalToken() {
    --goalTokensFlying_;
    showGoalBar();
    if (isLost || !checkwinstate()) return;
    if (!isWin) TargetEnd();
    isSkip = true;
    if (!std::exchange(winPanelOpened_, true)) level_panels::openTimedWin();
}

void GameUI::showGoalBar() {
    const int collected = goalTotal_ - bosstargetCount;
    bosstargetCountText->setText(fmt::format("{}/{}", collected, goalTotal_));
    bosstargetline->fillAmount =
        goalTotal_ > 0 ? static_cast<float>(collected) / static_cast<float>(goalTotal_) : 0;
}

}  // namespace ostrel
