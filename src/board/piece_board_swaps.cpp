// From a touch to a swap: which piece is meant, whether the swap is allowed, and what follows it.
#include <cmath>
#include <utility>

#include "board/level.h"
#include "board/piece_board.h"
#include "data/level_counters.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "play/level_play.h"
#include "play/tutorial.h"
#include "resolution/effects.h"
#include "resolution/removal.h"
#include "specials/area_queries.h"
#include "specials/special_pieces.h"

namespace ostrel {

namespace {

constexpr float kSwapCheckDelay = 0.15f;
constexpr float kFiringDelay = 0.15f;

// Without a tutorial every cell is allowed. With one marked as running but no guide to ask, none
// is. A tap cell counts only during the booster target step.
bool tutorialAllows(Cell cell) {
    if (!GuideUI::isGuideIng) return true;
    const GuideUI* guide = GuideUI::running();
    if (guide == nullptr || !guide->GuideObj.contains(cell)) return false;
    const std::string& mark = guide->GuideObj[cell];
    return mark == GuideUI::kSwapCell ||
           (mark == GuideUI::kTapCell && guide->GuideType == GuideUI::kBoosterTargetStep);
}

bool hasNoColour(const Obj& piece) {
    return piece.data.type > kColourBombType && !piece.isSpecial();
}

bool isColourBomb(const Obj& piece) {
    return piece.data.skillType == SkillType::C_SKILL;
}

void showSwap(Cell from, Cell to) {
    FxGeneration::instance->Fx_Swop(positionOf(from), ObjGeneration::GetDirRotationZ(from, to));
}

}  // namespace

Ref<Obj> ObjGeneration::GetTouchObj(Vec2 screenPoint) const {
    // Measured from the centre of cell 0,0 in units of one cell, so rounding finds the nearest
    // centre: x 2.4 and y 0.6 give row 1, column 2.
    const Vec2 inCells = (camera().toWorld(screenPoint) - positionOf({0, 0})) / DataManager::gridGap;
    const Cell cell{static_cast<int>(std::lround(inCells.y)), static_cast<int>(std::lround(inCells.x))};
    return tutorialAllows(cell) ? pieceAt(cell) : nullptr;
}

// The distance is rows plus columns, so a diagonal neighbour has 2 and fails, while a piece
// compared with itself has 0 and passes.
bool ObjGeneration::DistanceChecker(const Ref<Obj>& obj1, const Ref<Obj>& obj2) {
    const Cell a = obj1->data.pos;
    const Cell b = obj2->data.pos;
    return std::abs(a.row - b.row) + std::abs(a.col - b.col) <= 1;
}

// Asks whether the piece would find a run of count at pos, which need not be its own cell. Row and
// column are judged separately, so one in each does not make 2.
bool ObjGeneration::PD_CanRemove(const Ref<Obj>& obj1, Cell pos, int count) {
    const int type = obj1->data.type;
    return type <= kColourBombType &&
           (obj1->colRunLength(pos, type) >= count || obj1->rowRunLength(pos, type) >= count);
}

// True means the swap stands and its consequences are under way. False covers a bounce, but also
// debugMove, where the pieces do change places and nothing is checked.
bool ObjGeneration::RuleChecker(Ref<Obj> obj1, Ref<Obj> obj2) {
    Obj& a = *obj1;
    Obj& b = *obj2;
    if (GameManager::instance->debugMove) {
        playSwap(a, b);
        return false;
    }
    if (hasNoColour(a) && hasNoColour(b)) {
        bounce(a, b);
        return false;
    }

    // Taken before a colour bomb borrows its partner's colour: the bomb itself is never checked for a match.
    const bool inLineA = PD_CanRemove(obj1, b.data.pos, 1);
    const bool inLineB = PD_CanRemove(obj2, a.data.pos, 1);
    // Determined before the two lines below overwrite the type of a colour bomb.
    const SkillTypeMax cType = Ulti::PD_IsCSkill(obj1, obj2);
    // A bomb swapped with a piece of type 3 becomes type 3 for the tests that follow. With two
    // bombs, a takes b's type first and b then gets the same value back.
    if (isColourBomb(a)) a.data.type = b.data.type;
    if (isColourBomb(b)) b.data.type = a.data.type;

    const bool matches = PD_CanRemove(obj1, b.data.pos, 2) || PD_CanRemove(obj2, a.data.pos, 2) ||
                         a.makesSquareAt(b) || b.makesSquareAt(a);
    if (!matches && !a.isSpecial() && !b.isSpecial()) {
        bounce(a, b);
        return false;
    }

    // Must come before playSwap, which exchanges the two positions and would turn the effect
    // round.
    showSwap(a.data.pos, b.data.pos);
    playSwap(a, b);
    a.checkArrivalSoon();
    b.checkArrivalSoon();
    const Ref<Obj> special = a.isSpecial() ? obj1 : (b.isSpecial() ? obj2 : nullptr);
    if (cType != SkillTypeMax::None) {
        SkillTypePD(cType, a, b);
        return true;
    }
    // It is to fire where the player put it, whatever the match takes from under it.
    if (special) special->data.objState = ObjState::WaitRemove;
    // Without a match special cannot be null here, since a swap with neither a match nor a special
    // piece has already bounced.
    run(matches ? CandyProcess(obj1, inLineA, obj2, inLineB, special) : IEClickMoveSkill(special));
    return true;
}

// Both moves are started before SwapCandyPosition, because each target is read from the partner's
// data.pos.
void ObjGeneration::playSwap(Obj& a, Obj& b) {
    AudioManage::Play3DME("switch_sound_1");
    a.MoveTo(positionOf(b.data.pos));
    b.MoveTo(positionOf(a.data.pos));
    SwapCandyPosition(a, b);
}

// Board and positions stay as they are; the pieces only play the way there and back.
void ObjGeneration::bounce(Obj& a, Obj& b) {
    AudioManage::Play3DME("switch_sound_2");
    a.SetBackAnimation(b);
    b.SetBackAnimation(a);
    showSwap(a.data.pos, b.data.pos);
}

// The positions are exchanged first and the array is then written from the new ones, so that
// objArray[p.data.pos] is p again for both pieces.
void ObjGeneration::SwapCandyPosition(Ref<Obj> jewel1, Ref<Obj> jewel2) {
    std::swap(jewel1->data.pos, jewel2->data.pos);
    objArray[jewel1->data.pos] = jewel1;
    objArray[jewel2->data.pos] = jewel2;
}

// The column is compared first, so any sideways difference wins over a vertical one. Rows count
// upwards: a higher target row gives 90, a lower one -90, and the same cell 0.
float ObjGeneration::GetDirRotationZ(Cell pos, Cell targetPos) {
    if (targetPos.col != pos.col) return targetPos.col > pos.col ? 0 : 180;
    if (targetPos.row != pos.row) return targetPos.row > pos.row ? 90 : -90;
    return 0;
}

// Starts the combined effect of two pieces. Only the two cases with a colour bomb clear the skill
// power first.
void ObjGeneration::SkillTypePD(SkillTypeMax cType, Obj& a, Obj& b) {
    SkillManager& specials = *SkillManager::insance;
    switch (cType) {
        case SkillTypeMax::C2Max:
            LevelManager::clearSkillPower();
            specials.AddBigC_Skill(a, b);
            break;
        case SkillTypeMax::C3Skill: {
            LevelManager::clearSkillPower();
            // The bomb may be on either side, so it is sorted out here; the queue entry takes the
            // bomb first, then the partner's type, skill and the partner itself.
            Obj& partner = isColourBomb(a) ? b : a;
            specials.AddC_SkillQueue(
                {isColourBomb(a) ? a : b, partner.data.type, partner.data.skillType, partner});
            break;
        }
        case SkillTypeMax::H_V_HV4: specials.TriggerSkill_4(a, b); break;
        case SkillTypeMax::HL_VL5: specials.TriggerSkill_5(a, b); break;
        case SkillTypeMax::HL_VL6: specials.TriggerSkill_6(a, b); break;
        case SkillTypeMax::XX7: specials.TriggerSkill_XX(a, b); break;
        case SkillTypeMax::XT8: specials.TriggerSkill_LX(a, b); break;
        case SkillTypeMax::XH9: specials.TriggerSkill_XH(a, b); break;
        case SkillTypeMax::XV10: specials.TriggerSkill_XV(a, b); break;
        case SkillTypeMax::None: break;
    }
}

// The matches are checked before the special piece fires. Its own delay is added to this one, so
// it fires no sooner than 0.3 seconds after the swap.
Routine ObjGeneration::CandyProcess(Ref<Obj> obj1, bool inLine1, Ref<Obj> obj2, bool inLine2,
                                    Ref<Obj> special) {
    co_await seconds(kSwapCheckDelay);
    if (inLine1) RemoveManager::instance->CheckObj(obj1);
    if (inLine2) RemoveManager::instance->CheckObj(obj2);
    if (special) co_await IEClickMoveSkill(special);
}

Routine ObjGeneration::IEClickMoveSkill(Ref<Obj> obj) {
    co_await seconds(kFiringDelay);
    // The move has been paid for, so a piece that is too young to fire does so as soon as it can.
    while (obj && SkillManager::isSpared(*obj)) co_await nextFrame();
    // Asked again after the waits, during which the piece may have left the board.
    if (obj && obj->isOnBoard()) SkillManager::insance->Skill_ClickPoint(obj);
}

}  // namespace ostrel
