// What the hammer, the torpedo and the anchor do to the board.
#include "frame/audio.h"
#include "play/level_play.h"
#include "resolution/effects.h"
#include "specials/area_queries.h"
#include "specials/cell_lookups.h"
#include "specials/cell_marks.h"
#include "specials/hits.h"
#include "specials/special_pieces.h"

namespace ostrel {

namespace {

constexpr float kHammerSwing = 0.8f;
constexpr float kLineBoosterDelay = 0.1f;
constexpr float kTorpedoRunUp = 0.05f;
constexpr float kSecondsPerPiece = 0.075f;

}  // namespace

Routine SkillManager::Skill_PointRemove(Ref<Obj> obj) {
    AudioManage::Play3DME("prop_hammer");
    // While this flag is up, busy() answers true, even though this routine does not count itself
    // among the activities. It must come down on the last line, after gravity has been asked for.
    GameManager::instance->propsSkillIng = true;
    const Vec2 position = board_view::centreOf(obj->data.pos);
    FxGeneration::instance->Fx_PropsPointRemove_Skill(position);
    co_await seconds(kHammerSwing);
    FxGeneration::instance->decorate(FxGeneration::XDown_Prefab, position);
    // With no firing piece given, a special piece under the hammer goes off instead of just
    // vanishing, unless it is covered or spared. hitPiece checks again that the piece can be hit,
    // as it may have gone during the swing.
    hitPiece(obj, nullptr, SkillType::X_SKILL);
    co_await endOfFrame();
    requestGravity();
    GameManager::instance->propsSkillIng = false;
}

Routine SkillManager::Skill_LittleHV_PropsSkillUse(Ref<Obj> obj1, bool isL) {
    GameManager::instance->propsSkillIng = true;
    obj1->data.objState = ObjState::WaitRemove;
    AudioManage::PlayME("skill_combo");
    const Cell cell = obj1->data.pos;
    co_await seconds(kLineBoosterDelay);

    Pieces line =
        Ulti::RemoveState(isL ? Ulti::GetObjLittleH_PropsSkill(cell) : Ulti::GetObjLittleV_PropsSkill(cell));
    line.push_back(obj1);
    SetDownAffect(line, {cell});

    if (isL) {
        FxGeneration::instance->Fx_PropsH_Skill(board_view::centreOf({cell.row, 0}));
    } else {
        FxGeneration::instance->Fx_PropsV_Skill(board_view::centreOf({board_view::rows(), cell.col}));
    }
    ObjDeviationAnim_Hv(cell, isL);
    AudioManage::Play3DME("prop_brush");
    // The touched piece goes last, after the booster has passed it.
    marks_->aim(cell, kSecondsPerPiece * static_cast<float>(line.size() + 1));
    // The sight outlasts the last hit. For a line of 8 pieces it shows for 0.075 * 9 = 0.675 s,
    // while the last hit falls after 0.6 s in a column, or 0.65 s in a row with this run-up.
    if (isL) co_await seconds(kTorpedoRunUp);

    for (const Ref<Obj>& piece : line) {
        co_await seconds(kSecondsPerPiece);
        hitPiece(piece, nullptr, SkillType::X_SKILL);
    }
    AudioManage::Play3DME("prop_brush");
    co_await endOfFrame();
    TriggerSkillEnd();
    GameManager::instance->propsSkillIng = false;
}

}  // namespace ostrel
