/*
 * Fills in the level's display and keeps it in step with the moves, score and bonus coins. The
 * level's set-up calls Init() once the board is built; after that the refresh calls copy the
 * current numbers from DataManager into the widgets. Pausing is a flag, isPaused, which the timed
 * level's clock polls, together with a menu that closes a little later than the flag drops. The
 * remaining calls raise widgets above the tutorial's mask and put them back.
 */
#include "play/level_display.h"

#include "data/texts.h"
#include "data/user_data.h"
#include "data/utilities.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/draw_order.h"
#include "frame/game_entry.h"
#include "frame/transition.h"
#include "platform/purchases.h"
#include "play/display_layout.h"
#include "play/fish_bowl.h"
#include "play/goal_counter.h"
#include "play/level_panels.h"
#include "play/level_play.h"
#include "play/star_meter.h"
#include "play/tutorial.h"
#include "resolution/board_view.h"
#include "specials/booster_bar.h"

namespace ostrel {

using namespace board_view;

namespace {

constexpr double kGroupPopSettles = 500;  // milliseconds
constexpr float kTutorialDelay = 2.5f;
constexpr float kMenuClosingSeconds = 0.2f;

void forgetLastResult() {
    if (*GameManager::gameEndState == GameEndState::Win) GameManager::gameEndState = GameEndState::No;
    // Keeps the fish of the last win and sets coins, stars, keys and the gold bank's share back to
    // 0.
    GameManager::gameEndData = GameEndData{.fish = GameManager::gameEndData->fish};
}

void nudge(Node& counter, float scale) {
    // A tween still running from the last change would pull against the new scale, so it goes
    // first.
    tween::killAll(counter);
    tween::scale(counter.setScale(scale), 1, 0.3f).ease(Ease::OutBack);
}

}  // namespace

// Runs inside buildLevel(), after GameDataInit() has set the moves that RefreshMoveStep() reads.
// An exception from here makes the whole level be abandoned.
void GameUI::Init() {
    levelText->setText(
        translate("Lv.*", saturatingAdd(UserData::DB_SelectLevel.get(), UserData::PassLevelOld1.get())));
    forgetLastResult();
    PayManager::EnterGame();

    const bool timed = levelIs(LevelsType::Timed);
    bosstimeobj->setActive(timed);
    BaseMoveObj->setActive(!timed);
    Baseobj->setActive(!timed);
    if (LevelManager::checkNew()) {
        showListedGoals();
    } else {
        showSingleGoal();
    }
    showGoalBar();
    RefreshMoveStep();
    gameStarTop->Init();
    RefreshScore();
    soundSwitches.show();
    if (!timed) return;
    fish10::addTo(*this);
    level_panels::openTimedIntro();
}

void GameUI::onStart() {
    lookads = 0;
    nowplaylevel = UserData::DB_SelectLevel.get();
    sendSelectInskill();
    run(checkwin());
    if (!LevelManager::hd100) after(kTutorialDelay, [this] { GuideUIObj->setActive(true); });
    // A tall screen has room to spare, and often a camera in its top edge.
    if (GameEntry::GetFullWindow()) topTrs->setPosition({});
}

bool GameUI::groupsHavePopped() const {
    // Each pop that renews nttime starts the half second again, so a chain of pops holds the
    // waiting hints back until it ends.
    return !Ulti::isRecent(nttime, kGroupPopSettles);
}

void GameUI::RefreshMoveStep() {
    if (levelIs(LevelsType::Timed)) {
        // Only the first call writes the text. Later ones must leave it alone, because the running
        // clock writes its countdown to the same label.
        if (std::exchange(showtime_, false)) timetext->setText("01:00");
        return;
    }
    const int left = DataManager::moveStep();
    const std::string text = std::to_string(left);
    // An unchanged count must not bump the label again.
    if (text == stepText->text()) return;
    stepText->setText(text);
    const bool runningOut = left <= kFewMoves && !isWin;
    stepText->colour = runningOut ? kRunningOutColour : kWhite;
    nudge(stepText->node(), runningOut ? 1.4f : 1.15f);
    // The boosters wave as the count reaches 5, not again at 4 or below. The early return above
    // keeps a repeated refresh at 5 from setting them off twice.
    if (runningOut && left == kFewMoves) RefreshPropsSkillAnim();
}

void GameUI::AddScore(int score) {
    DataManager::score += score;
    RefreshScore();
}

void GameUI::RefreshScore() {
    gameStarTop->RefreshFill();
}

void GameUI::addBonusCoin() {
    if (winUi_) return;  // the count is closed
    // The count starts at 10, so the first bonus coin shows 11.
    NewTargetWinText->setText(std::to_string(++NewTargetWinNumber));
    nudge(*NewTargetWinGB, 1.2f);
}

void GameUI::ClickPaused() {
    // gamePaused is also set until StartGame(), so the menu cannot be opened during the opening.
    if (isWin || isLost || GameManager::instance->gamePaused) return;
    AudioManage::Bt();
    showPauseMenu(!isPaused);
}

void GameUI::showPauseMenu(bool open) {
    if (open == isPaused) return;
    isPaused = open;
    // Without this, a menu reopened within 0.2 seconds of closing would be hidden by the earlier
    // call's timer.
    menuClosing_.stop();
    pauseMenu->setActive(true).setTakesInput(open);
    pausedAnim->setBool("ShowHide", open);
    // The pause button dims with the rest of the level; meanwhile a tap on it is the dimming's, which closes
    // the menu all the same.
    pauseKnob->setEnabled(!open);
    if (open) return;
    menuClosing_ = after(kMenuClosingSeconds, [this] { pauseMenu->setActive(false); });
}

// Each step tests whether its prompt is there, so this may be called with none or several of them
// open.
void GameUI::dismissPrompts() {
    showPauseMenu(false);
    if (propsSkillReadyIng) CloseLastPropsSkill();
    if (GuideUI* tutorial = GuideUI::running()) tutorial->Skip();
    level_panels::closeQuestions();
}

void GameUI::ClickBack() {
    AudioManage::Bt();
    // With hd100 set, the level is left at once, without the question.
    if (LevelManager::hd100) return Transition::LoadLevel(SceneType::ZorvexMap);
    level_panels::openQuit();
    showPauseMenu(false);
}

void GameUI::SetTargetHightLayer() {
    singleGoal->SetHightLayer();
    for (const Ref<TargetItem>& goal : newtargetObjList) goal->SetHightLayer();
    goalPlate->setOrder(draw_order::kTutorialFocus - 1);
}

Vec2 GameUI::SetPropsHightLayer(int index) {
    // at() throws for an index past the end, and for a negative one too, since the cast makes it
    // huge.
    PropsSkill& button = *propsSkills.at(static_cast<std::size_t>(index));
    button.SetHightLayer();
    return button.node().worldPosition();
}

void GameUI::ClearHightLayer() {
    singleGoal->ClearHightLayer();
    for (const Ref<TargetItem>& goal : newtargetObjList) goal->ClearHightLayer();
    goalPlate->clearOrder();
    // Which button was raised is not remembered, so all of them are put back.
    for (const Ref<PropsSkill>& button : propsSkills) button->ClearHightLayer();
}

}  // namespace ostrel
