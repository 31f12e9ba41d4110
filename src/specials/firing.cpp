// Firing a special piece, and the chain rule by which its hits fire others.
#include <algorithm>

#include "board/codes.h"
#include "data/utilities.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/draw_order.h"
#include "home/cat/cat_tasks.h"
#include "play/level_play.h"
#include "resolution/effects.h"
#include "resolution/removal.h"
#include "specials/area_queries.h"
#include "specials/cell_lookups.h"
#include "specials/cell_marks.h"
#include "specials/hits.h"
#include "specials/special_pieces.h"

namespace ostrel {

namespace {

constexpr double kSparedMilliseconds = 800;
// From the middle of a cell to its edge, which is where the effect of a pair of neighbours is
// centred.
constexpr float kHalfCell = DataManager::gridGap / 2;

Vec2 halfCellTowards(Side side) {
    switch (side) {
        case Side::Left: return {-kHalfCell, 0};
        case Side::Right: return {kHalfCell, 0};
        case Side::Below: return {0, -kHalfCell};
        case Side::Above: break;
    }
    return {0, kHalfCell};
}

}  // namespace

void SkillManager::onWake() {
    insance = this;
    // One step below the effects, so that marks do not cover them.
    marks_ = node().addChild("Marks").setOrder(draw_order::kEffects - 1).add<CellMarks>();
}

void SkillManager::onStart() {
    xArray = Grid<bool>(board_view::rows(), board_view::cols());
    XNArray = xArray;
}

// True while any launched routine is unfinished or a booster is at work. The colour bomb relies on
// it to tell whether some firing is still left to ask for gravity.
bool SkillManager::busy() const {
    return activities_ > 0 || GameManager::instance->propsSkillIng;
}

void SkillManager::launch(Routine routine) {
    run(counted(std::move(routine)));
}

// The count drops only when the routine has run to its end, so one that never finishes would keep
// busy() true for good. Routines launched from within are counted separately and may outlive the
// one that launched them.
Routine SkillManager::counted(Routine routine) {
    ++activities_;
    co_await routine;
    --activities_;
}

SkillManager::Origin SkillManager::originOf(const Ref<Obj>& piece) {
    return {board_view::centreOf(piece->data.pos), piece->data.pos, piece};
}

void SkillManager::TriggerSkill(Ref<Obj> obj) {
    if (!board_view::canBeHit(obj) || code::isAnyOf(obj->data.key, code::kPostBuoy, code::kHat)) return;
    // Nothing would come of it, so nothing would ever clear the flag again.
    if (obj->data.isAddQueueC) return;
    TriggerStateStart();
    Skill_Trigger(obj);
}

void SkillManager::TriggerStateStart() {
    GameManager::instance->skillPlayIng = true;
}

// The flag is not a count: the first firing to end lowers it, even if others are still running.
// Use busy() to learn whether any are left.
void SkillManager::TriggerSkillEnd() {
    GameManager::instance->skillPlayIng = false;
    requestGravity();
}

void SkillManager::Skill_Trigger(const Ref<Obj>& obj) {
    CatTaskManager::TriggerSkill();
    const SkillType kind = obj->data.skillType;
    // Taken before the launch, so the firing keeps its place on the board whatever becomes of the
    // piece.
    const Origin origin = originOf(obj);
    // The cast needs the row, column and bomb kinds to have equal values in both enums.
    const auto effect = static_cast<AllSkillType>(kind);
    switch (kind) {
        case SkillType::X_SKILL: launch(SkillRemoveIE_X(obj)); break;
        case SkillType::H_SKILL:
        case SkillType::V_SKILL:
            AudioManage::Play3DME("hvhit");
            launch(SkillRemoveIE_HV(origin, lineThrough(origin.cell, effect), effect, lineSkillId(*obj)));
            break;
        case SkillType::L_SKILL:
        case SkillType::T_SKILL:
            AudioManage::Play3DME("tnt3");
            launch(SkillRemoveIE_LT(origin, Ulti::GetObjGround_L_Skill_Pos(origin.cell), effect));
            break;
        // Colour bombs wait their turn in the queue instead of being launched here.
        case SkillType::C_SKILL: AddC_SkillQueue({obj, Ulti::kFirstFreeColour}); break;
        default: launch(Skill_TriggerIE2(FindSkillRemoveTarget(kind, obj, Ulti::kFirstFreeColour), obj));
    }
}

// Protects a special piece whose SkillTime is less than about 0.8 s old, so that the blast that
// made it, or one close behind, does not take it at once.
bool SkillManager::isSpared(const Obj& piece) {
    return piece.isSpecial() && Ulti::isRecent(piece.SkillTime, kSparedMilliseconds);
}

// The chain rule, where the order of the tests matters. A spared piece is let off first. Then come
// those that go without firing: the firing piece itself, plain pieces, pieces already being
// removed and covered ones. What is left is special and fires, colour bombs through the queue.
void SkillManager::RemoveObj(Ref<Obj> desObj, const Ref<Obj>& obj, SkillType isSkill,
                             const std::string& skillid) {
    if (!board_view::canBeHit(desObj)) return;
    Obj::Data& data = desObj->data;
    if (isSpared(*desObj)) {
        // Undoes a wait for removal that an earlier step may have set; otherwise the spared piece
        // would stay stuck in it.
        data.objState.force(ObjState::None);
    } else if (desObj == obj || !desObj->isSpecial() || data.objState == ObjState::ReMoveIng ||
               desObj->isCovered()) {
        removeUnfired(desObj, isSkill, skillid);
    } else if (data.skillType == SkillType::C_SKILL) {
        // A bomb set off by a hit brings its own type as the colour to clear, while a bomb fired
        // directly leaves the choice open.
        AddC_SkillQueue({desObj, data.type});
    } else {
        TriggerSkill(desObj);
    }
}

void SkillManager::hitPiece(const Ref<Obj>& piece, const Ref<Obj>& firing, SkillType cause,
                            const std::string& skillid) {
    // Must come before RemoveObj, while the piece still has its place on the board. A spared piece
    // flashes too.
    if (board_view::canBeHit(piece)) marks_->flash(piece->data.pos);
    RemoveObj(piece, firing, cause, skillid);
}

void SkillManager::Skill_ClickPoint(Ref<Obj> obj) {
    RemoveObj(obj, nullptr, SkillType::None, kNoSkillId);
}

// Only a colour bomb gets targets here; every other kind gets an empty list. The call still
// matters for them, because it passes the piece's own cell on to SetDownAffect.
Pieces SkillManager::FindSkillRemoveTarget(SkillType skillType, const Ref<Obj>& obj, int c_type) {
    if (!obj) return {};
    const Pieces targets = skillType == SkillType::C_SKILL ? Ulti::GetObj_C_Skill(c_type) : Pieces{};
    Pieces group = targets;
    group.push_back(obj);
    SetDownAffect(group, {obj->data.pos});
    return Ulti::RemoveState(targets);
}

void SkillManager::SetDownAffect(const Pieces& desObjs, const Cells& sources) {
    if (desObjs.empty()) return;
    Cells cells = RemoveManager::formGroup(desObjs);
    for (const Cell source : sources) {
        // Adds the sources that the group lacks. With a group on (2,3) and (2,4) and sources (2,3)
        // and (5,5), only (5,5) is added.
        if (std::ranges::find(cells, source) == cells.end()) cells.push_back(source);
    }
    RemoveManager::instance->SetDownAffect(cells, sources);
}

// Plays the look of a firing and hits nothing. Only the two big crosses read path, and kinds not
// listed, such as the colour bomb, show nothing here.
void SkillManager::BuildSkillFx(Vec2 worldPos, Cell pos, AllSkillType skillType, Side path) {
    FxGeneration& effects = *FxGeneration::instance;
    switch (skillType) {
        case AllSkillType::X_SKILL: effects.Fx_Up_X_Skill(worldPos); break;
        case AllSkillType::H_SKILL:
            ObjDeviationAnim_Hv(pos, true);
            effects.Fx_H_Skill(worldPos);
            break;
        case AllSkillType::V_SKILL:
            ObjDeviationAnim_Hv(pos, false);
            effects.Fx_V_Skill(worldPos);
            break;
        case AllSkillType::L_SKILL:
        case AllSkillType::T_SKILL:
            ObjDeviationAnim_T(pos, worldPos);
            effects.Fx_T_Skill(worldPos);
            SkillUse_FX();
            break;
        case AllSkillType::TT_Skill:
            ObjDeviationAnim(worldPos);
            effects.Fx_TT_Skill(worldPos);
            SkillUse_FX();
            break;
        case AllSkillType::TH_Skill:
        case AllSkillType::TV_Skill:
            // Moves the effect from the middle of the cell to the edge between the two swapped
            // pieces.
            effects.Fx_TH_Skill(worldPos + halfCellTowards(path), static_cast<int>(path));
            break;
        default: break;
    }
}

void SkillManager::SkillUse_FX() {
    GameManager::ShakeCamera();
}

void SkillManager::ObjDeviationAnim(Vec2 worldPos) {
    ObjGeneration::instance->ObjDeviationAnim(worldPos);
}

void SkillManager::ObjDeviationAnim_T(Cell pos, Vec2 worldPos) {
    ObjGeneration::instance->ObjDeviationAnim_T(pos, worldPos);
}

void SkillManager::ObjDeviationAnim_Hv(Cell pos, bool isH) {
    ObjGeneration::instance->ObjDeviationAnim_HV(pos, isH);
}

}  // namespace ostrel
