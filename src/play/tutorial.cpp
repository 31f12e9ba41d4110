/*
 * Plays a level's tutorial script one step at a time. onStart loads the script, NextData clears
 * the old step and waits out the next one's delay, NextS reads that step, and Next shows it.
 * Presses, swaps and boosters come back through ClickNextStep until the steps run out and Close
 * removes the tutorial. The static instance and isGuideIng tell the rest of the game whether one
 * is running, so they are set and cleared together here.
 */
#include "play/tutorial.h"

#include <algorithm>
#include <array>

#include "board/level_files.h"
#include "data/stored_value.h"
#include "engine/engine.h"
#include "platform/bridge.h"
#include "play/level_display.h"
#include "play/level_play.h"
#include "play/tutorial_hand.h"
#include "resolution/board_view.h"
#include "specials/booster_bar.h"

namespace ostrel {

using namespace board_view;

namespace {

namespace step_type {
constexpr std::string_view kSwap = "1";
constexpr std::string_view kTapAnywhere = "11";
// The position in this list is the booster's slot, so a step of type "14" asks for slot 3.
constexpr std::array<std::string_view, 4> kBoosters{"3", "4", "5", "14"};  // by slot
}  // namespace step_type

constexpr float kContinueDelay = 0.3f;
constexpr float kBoosterEffectSeconds = 1.2f;
constexpr float kLiftPoll = 0.1f;

std::string startsKey() {
    return fmt::format("guidel{}", LevelManager::level());
}

std::string scriptOfLevel() {
    // With guideflag off the script is empty, which the callers treat as having no tutorial.
    return TarviSDK::guideflag ? MyData::LoadGuideData_Text(LevelManager::level()) : "";
}

// Counts this start, and answers whether it is the level's first.
bool countStart() {
    const std::string key = startsKey();
    const StoredCount starts(key);
    starts.add(1);
    // Counts before comparing: the first start reads 1 and gets the tutorial, the second reads 2
    // and does not.
    return starts.get() == 1;
}

void dropAllCells() {
    for (const Cell cell : level().cells()) GridGeneration::instance->ClearGridHightLayer(cell.row, cell.col);
}

// The mask lets presses through to the board, so the buttons under it have to be closed one by one.
void openBoosterButtons(bool open) {
    for (const Ref<PropsSkill>& button : GameUI::instance->propsSkills) button->node().setTakesInput(open);
}

}  // namespace

bool GuideUI::isDue() {
    const std::string key = startsKey();
    // Only reads the count. onStart raises it later, so asking here does not use up the first
    // start.
    return !LevelManager::hd100 && StoredCount(key).get() == 0 && !scriptOfLevel().empty();
}

bool GuideUI::stepIsComing() {
    return isGuideIng && (!instance || !instance->scenery_->active());
}

void GuideUI::onStart() {
    const bool isOver = GameUI::instance->isWin || GameUI::instance->isLost;
    const std::string script = isOver ? "" : scriptOfLevel();
    // The order matters: countStart is reached only with a script in hand, so a level that is
    // already over, or has none, does not use up its first start.
    if (script.empty() || !countStart()) return Close();

    instance = this;
    isGuideIng = true;
    script_ = readGuideScript(script, rows(), cols());
    GameManager::instance->ClearWarn();  // the first hint has just come up
    // Has to come before NextData, which at once hides the scenery and the hand through
    // ClearGridHightLayer.
    layOut();
    NextData();
}

void GuideUI::onUpdate() {
    // The press that has brought a step up does not also dismiss it.
    if (click11 && pointer().pressed && frameNumber() != shownInFrame_ && !GameUI::instance->isPaused) {
        ClickNextStep();
    }
}

void GuideUI::ClickNextStep() {
    // A delayed call that arrives after the tutorial has closed does nothing.
    if (running() == this) NextData();
}

void GuideUI::ClickNextStepIE() {
    // Another press restarts the delay, so a double press on the button advances one step, not
    // two.
    nextCor_.stop();
    nextCor_ = after(kContinueDelay, [this] { ClickNextStep(); });
}

Routine GuideUI::Wait() {
    handPointAnim_->node().setActive(false);
    co_await seconds(kBoosterEffectSeconds);
    ClickNextStep();
}

void GuideUI::NextData() {
    ClearGridHightLayer();
    if (!hasStepsLeft()) return Close();
    // Steps are numbered from 1 and the script from 0. The delay is that of the step to come, and
    // without one it is shown within this same call.
    const float delay = script_[stepNumber - 1].delay;
    if (delay <= 0) return NextS();
    // Or the last step's cells could be played again, and the step to come would be passed over.
    GuideObj = {};
    after(delay, [this] { NextS(); });
}

void GuideUI::NextS() {
    ClearGridHightLayer();
    if (!hasStepsLeft()) return Close();
    // Reads and moves on at once: the first step finds stepNumber at 1, reads script_[0] and
    // leaves 2.
    const GuideStep& step = script_[stepNumber++ - 1];
    game1 = game2 = nullptr;
    GuideType = step.type;
    GuideObj = step.marks;
    Next(step);
}

void GuideUI::Next(const GuideStep& step) {
    shownInFrame_ = frameNumber();
    showSpeech(step);
    // ClearGridHightLayer has opened all the buttons. They are closed again here, and
    // HandClickAnim reopens the one that its step asks for.
    openBoosterButtons(false);

    // A type that matches none of the branches shows only its speech.
    const auto* booster = std::ranges::find(step_type::kBoosters, GuideType);
    if (booster != step_type::kBoosters.end()) {
        HandClickAnim(static_cast<int>(booster - step_type::kBoosters.begin()));
    } else if (GuideType == step_type::kSwap) {
        askForSwap();
    } else if (GuideType == step_type::kTapAnywhere) {
        click11 = true;
        HightLayerShow(false);
    } else if (GuideType == kGoalsStep) {
        GameUI::instance->SetTargetHightLayer();
    } else if (GuideType == kBoosterTargetStep) {
        guiWarnBt_->setActive(false);
        HightLayerShow(true);
    }
    placeSpeech(step);
}

void GuideUI::askForSwap() {
    HightLayerShow(false);
    const std::vector<Cell> cells = cellsMarked(kSwapCell);
    if (cells.empty()) return;
    const Cell first = cells[0];
    // With a single marked cell, the cell above it serves as the partner and the hand taps the
    // marked one.
    const Cell second = cells.size() > 1 ? cells[1] : first.up();
    game1 = pieceAt(first);
    game2 = pieceAt(second);
    if (cells.size() == 1) return handPointAnim_->point(GuideHandPoint::kTap, centreOf(first));
    // Marks at row 3, columns 2 and 3, share a row, so the hand strokes sideways from the point
    // midway between them. Cells in different rows get the upright stroke.
    handPointAnim_->point(first.row == second.row ? GuideHandPoint::kSideways : GuideHandPoint::kUpright,
                          (centreOf(first) + centreOf(second)) / 2);
}

void GuideUI::HandClickAnim(int boosterSlot) {
    GameUI& display = *GameUI::instance;
    guiWarnBt_->setActive(false);
    propsIndex = boosterSlot;
    display.propsSkills.at(boosterSlot)->node().setTakesInput(true);
    handPointAnim_->point(GuideHandPoint::kTap, display.SetPropsHightLayer(boosterSlot));
}

void GuideUI::HightLayerShow(bool click) {
    // A step without marks lifts nothing and keeps guiWarnBt_ as it is.
    if (GuideObj.empty()) return;
    guiWarnBt_->setActive(false);
    // The previous routine is stopped first, so two never lift cells for different steps.
    lifting_.stop();
    lifting_ = run(keepLifted());
    if (!click) return;
    // There is one hand, so with several marked cells it ends up at the last one that holds a
    // piece.
    for (const Cell cell : cellsMarked(kTapCell)) {
        if (pieceAt(cell) != nullptr) handPointAnim_->point(GuideHandPoint::kTap, centreOf(cell));
    }
}

// A step may come up while the last move is still playing out, and a piece takes its lift with it as it
// falls.
Routine GuideUI::keepLifted() {
    std::vector<Cell> marked;
    for (const Cell cell : level().cells()) {
        if (markOf(GuideObj[cell]) > 0) marked.push_back(cell);
    }
    Pieces lifted;
    // Lifts the marked cells and remembers their pieces, then compares them every 0.1 seconds. If
    // a lifted piece falls and another takes its cell, the lists differ, and everything is dropped
    // and lifted anew. The loop has no end of its own; stopping lifting_ ends it.
    for (;;) {
        dropAllCells();
        lifted.clear();
        for (const Cell cell : marked) {
            GridGeneration::instance->SetGridHightLayer(cell.row, cell.col);
            lifted.emplace_back(pieceAt(cell));
        }
        while (std::ranges::equal(lifted, marked, {}, &Ref<Obj>::get, pieceAt)) co_await seconds(kLiftPoll);
    }
}

std::vector<Cell> GuideUI::cellsMarked(std::string_view mark) const {
    std::vector<Cell> cells;
    for (const Cell cell : level().cells()) {
        // The contains test comes first, so that cells outside the marks are not read; an empty
        // grid yields no cells.
        if (GuideObj.contains(cell) && GuideObj[cell] == mark) cells.push_back(cell);
    }
    return cells;
}

void GuideUI::ClearGridHightLayer() {
    click11 = false;
    propsIndex = -1;
    // Stopped before the cells are dropped, or the next change on the board would make the routine
    // lift them again.
    lifting_.stop();
    scenery_->setActive(false);
    handPointAnim_->node().setActive(false);
    dropAllCells();
    GameUI::instance->ClearHightLayer();
    openBoosterButtons(true);
}

void GuideUI::Close() {
    // There is no scenery when onStart closes before the layout is built, so there is nothing to
    // clear.
    if (scenery_) ClearGridHightLayer();
    isGuideIng = false;
    instance = nullptr;
    node().setActive(false).destroy();
    // Called on every way out, even if no tutorial was shown, and only after the flags are reset,
    // so running() already answers null.
    GameUI::instance->SendSkill();
}

}  // namespace ostrel
