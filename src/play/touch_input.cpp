// A press on the board does at most one thing: swaps, uses a booster, or fires a special piece on release.
#include <cmath>

#include "data/tables.h"
#include "data/utilities.h"
#include "engine/engine.h"
#include "play/level_display.h"
#include "play/level_panels.h"
#include "play/level_play.h"
#include "play/tutorial.h"
#include "resolution/board_view.h"
#include "resolution/effects.h"
#include "specials/booster_bar.h"
#include "specials/special_pieces.h"

namespace ostrel {

using namespace board_view;

namespace {

constexpr double kReleaseLock = 400;  // milliseconds
constexpr float kDragThreshold = 40;  // design pixels

// The step to the neighbour that a drag points at; none while it is too short. A tie counts as vertical.
Cell DisXY(Vec2 drag) {
    const auto step = [](float length) {
        return length > kDragThreshold ? 1 : length < -kDragThreshold ? -1 : 0;
    };
    // The longer axis wins. A drag of (50, -30) gives a column step of 1, one of (45, 45) gives a
    // row step of 1, and a length of exactly 40 gives no step.
    return std::abs(drag.x) > std::abs(drag.y) ? Cell{0, step(drag.x)} : Cell{step(drag.y), 0};
}

bool isLoose(const Obj& piece) {
    // Reads the flag from the table by the piece's key. The piece's own data.b_Change is a
    // separate condition, which Finer and trySwap test.
    return DataGameObj::flag(piece.data.key, DataGameObjType::b_Change) && !piece.isCovered();
}

// The running tutorial, if its step marks cells.
GuideUI* markingTutorial() {
    GuideUI* tutorial = GuideUI::running();
    return tutorial != nullptr && !tutorial->GuideObj.empty() ? tutorial : nullptr;
}

// Otherwise the tap would cost a move and do nothing.
bool firesOnTap(const Obj& piece) {
    return piece.isOnBoard() && piece.isSpecial() && piece.isIdle() && !piece.data.isAddQueueC &&
           !SkillManager::isSpared(piece);
}

// False for a booster that is not aimed at a piece.
bool startBooster(PropsSkillType booster, Obj& piece) {
    SkillManager& specials = *SkillManager::insance;
    switch (booster) {
        case PropsSkillType::PropsSkill_0: specials.run(specials.Skill_PointRemove(piece)); return true;
        case PropsSkillType::PropsSkill_1:
            specials.run(specials.Skill_LittleHV_PropsSkillUse(piece, false));
            return true;
        case PropsSkillType::PropsSkill_2:
            specials.run(specials.Skill_LittleHV_PropsSkillUse(piece, true));
            return true;
        default: return false;
    }
}

}  // namespace

// A press starts as Open, and becomes Spent or Booster once it has been used. Elsewhere means that
// nothing more is done until the next press. Hold is handled before release, so a frame that
// reports both can still select the piece that the release then fires.
void GameManager::onUpdate() {
    const PointerState& touch = pointer();
    // Even while input is closed, so that nothing of an earlier press outlives it.
    if (touch.pressed) {
        ClearSelect();
        // A press already taken by something else is ignored until the finger comes down again.
        press_ = touch.taken ? Press::Elsewhere : Press::Open;
    }
    if (press_ == Press::Elsewhere || !(touch.held || touch.released) || !takesTouch()) return;
    if (touch.held) hold();
    if (touch.released) release();
}

bool GameManager::takesTouch() const {
    if (!ready_ || wait || gamePaused || shufflePlayIng || skillPlayIng || CheckQuic()) return false;
    if (GuideUI::isAwaited()) return false;
    const GameUI& display = *GameUI::instance;
    return !display.isWin && !display.isLost && !display.isPaused && !display.bsendskilling;
}

bool GameManager::CheckQuic() const {
    // Release writes uptime_, so this closes input briefly after it. A press that begins meanwhile
    // is still noted as Open and can act when the lock ends, if the finger is still down.
    return Ulti::isRecent(uptime_, kReleaseLock);
}

void GameManager::ClearSelect() {
    selectObj = nullptr;
}

void GameManager::hold() {
    // With no moves left, the press waits for running effects and is looked at again in the next
    // frame. If bwins is set it is then spent, so the offer opens once per press, and a timed
    // level gets no offer. Without bwins it goes on as usual.
    if (DataManager::moveStep() <= 0) {
        if (!FxGeneration::instance->checkFxingisNull()) return;
        if (GameUI::instance->bwins) {
            if (!levelIs(LevelsType::Timed)) level_panels::openBuyMoves();
            press_ = Press::Spent;
        }
    }
    if (press_ == Press::Open) Finer();
}

void GameManager::release() {
    // The state is taken and reset together, so nothing more happens until another press.
    const Press ended = std::exchange(press_, Press::Elsewhere);
    // Leaves before uptime_ is written, so a press used by a booster does not start the release
    // lock.
    if (ended == Press::Booster) return;
    uptime_ = Ulti::gethaomiao();
    // While PropsSkill_2 is armed, a release does not fire the piece under the finger.
    if (checkSendSkill()) return;
    const Ref<Obj> tapped = std::exchange(selectObj, nullptr);
    // The press is still Open if no swap was tried, so a drag too short for a step counts as a
    // tap.
    if (ended == Press::Open && tapped && firesOnTap(*tapped)) {
        SkillManager::insance->Skill_ClickPoint(tapped);
        ObjWait();
    }
}

// Runs in each frame of an open press: the first piece touched is selected, and later frames
// measure the drag from there. If no piece is found the press stays open, so a finger may slide
// onto one.
void GameManager::Finer() {
    if (!selectObj) firstContact();
    if (!selectObj) return;
    if (!selectObj->isOnBoard() || !selectObj->isIdle()) {
        // The cascade has taken it from under the finger.
        ClearSelect();
        press_ = Press::Spent;
        return;
    }
    const Cell step = DisXY(pointer().position - startFingerPos_);
    // A piece whose own b_Change is false stays selected: it cannot be dragged, but the release
    // may still fire it.
    if (step == Cell{} || !selectObj->data.b_Change) return;
    if (Obj* partner = GetSelectObj(step.row, step.col)) trySwap(*partner);
}

void GameManager::firstContact() {
    const Ref<Obj> touched = board().GetTouchObj(pointer().position);
    if (!touched) return;
    // The booster is asked first, so that an armed one takes the press before any selection. A
    // false answer lets the press go on as an ordinary one.
    if (finerskill(*touched)) {
        press_ = Press::Booster;
    } else if (onDebugPress && isLoose(*touched)) {
        onDebugPress(*touched);
        press_ = Press::Spent;
    } else if (isLoose(*touched) && touched->isIdle()) {
        selectObj = touched;
        startFingerPos_ = pointer().position;
    } else {
        press_ = Press::Spent;
    }
}

Obj* GameManager::GetSelectObj(int rowStep, int colStep) {
    Obj* partner = pieceAt(selectObj->data.pos + Cell{rowStep, colStep});
    // With no piece on that side the selection is dropped but the press stays open. The next frame
    // can select whatever is then under the finger and measure anew from there.
    if (partner == nullptr) ClearSelect();
    return partner;
}

void GameManager::trySwap(Obj& partner) {
    // During a step with marks, only a cell marked for the swap is accepted as the partner.
    // Returning without spending the press lets the player turn the drag towards the right cell.
    if (const GuideUI* tutorial = markingTutorial();
        tutorial && tutorial->GuideObj[partner.data.pos] != GuideUI::kSwapCell)
        return;
    if (!partner.data.b_Change) return;
    // A partner that is not loose ends the selection. One that is merely moving, or fails the
    // distance check, keeps it, so the swap is tried again in the next frame.
    if (!isLoose(partner)) return ClearSelect();
    if (!partner.isIdle() || !ObjGeneration::DistanceChecker(selectObj, partner)) return;

    // Spent before the swap is checked, and the selection is emptied with it, so one press cannot
    // swap twice, whether or not the swap is accepted.
    press_ = Press::Spent;
    const bool accepted = board().RuleChecker(std::exchange(selectObj, nullptr), partner);
    GuideUI* tutorial = GuideUI::running();
    if (tutorial != nullptr) tutorial->ClearGridHightLayer();
    if (accepted) {
        ObjWait();
    } else if (tutorial != nullptr) {
        // A swap that was not accepted moves the tutorial on from here; an accepted one only drops
        // the lifts and calls ObjWait.
        tutorial->ClickNextStep();
    }
}

// True means that the booster has used the press, even if it did not fire. False leaves the press
// to the ordinary selection.
bool GameManager::finerskill(Obj& piece) {
    GameUI& display = *GameUI::instance;
    if (!display.propsSkillReadyIng) return false;
    if (!piece.data.b_RemoveBySkill) return true;  // and the booster stays armed

    const PropsSkillType booster = display.GetCurrentPropsSkillType();
    // The tutorial moves on only if it is at the step for aiming a booster and this cell is marked
    // for the tap. A press on another piece still fires the booster, but leaves the step up.
    if (GuideUI* tutorial = markingTutorial(); tutorial &&
                                               tutorial->GuideType == GuideUI::kBoosterTargetStep &&
                                               tutorial->GuideObj[piece.data.pos] == GuideUI::kTapCell) {
        tutorial->ClickNextStep();
    }
    if (!startBooster(booster, piece)) return false;

    spendBooster(booster);
    display.CloseLastPropsSkill();
    // It counts as a move for the obstacles, but costs none.
    DataManager::setMoveStep(DataManager::moveStep() + 1);
    ObjWait();
    return true;
}

bool GameManager::checkSendSkill() {
    const GameUI& display = *GameUI::instance;
    return display.propsSkillReadyIng && display.GetCurrentPropsSkillType() == PropsSkillType::PropsSkill_2;
}

}  // namespace ostrel
