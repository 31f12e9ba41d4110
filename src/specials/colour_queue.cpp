// Colour bombs fire one at a time, half a second apart, and no match resolves in between.
#include "board/tile_layer.h"
#include "data/tables.h"
#include "resolution/effects.h"
#include "resolution/removal.h"
#include "specials/cell_lookups.h"
#include "specials/hits.h"
#include "specials/special_pieces.h"

namespace ostrel {

namespace {

constexpr float kTurnSeconds = 0.5f;
constexpr float kBeamDelay = 0.1f;
constexpr float kLossGraceSeconds = 5;  // time enough for the beams to finish

void takeTileFromPartner(const Obj& bomb, const Ref<Obj>& partner) {
    if (!board_view::canBeHit(partner)) return;
    const DownObj* tile = board_view::tileAt(partner->data.pos);
    if (tile == nullptr) return;
    const std::string key = tile->down.Key;
    if (DataGameDown::flag(key, DataGameDownType::b_AffectByObj)) {
        DownGeneration::instance->Affect(bomb.data.pos.row, bomb.data.pos.col, key, true);
    }
}

// A piece that landed while checks were refused may have completed a line, and will not land again.
void repeatRefusedChecks() {
    for (const Ref<Obj>& piece : ObjGeneration::instance->pieces()) {
        if (piece && piece->isIdle() && piece->isPlain()) RemoveManager::instance->CheckObj(piece);
    }
}

}  // namespace

void SkillManager::AddC_SkillQueue(SkillQueueData data) {
    if (!board_view::canBeHit(data.obj) || data.obj->data.isAddQueueC) return;
    data.obj->data.objState = ObjState::WaitRemove;
    data.obj->data.isAddQueueC = true;
    c_Skill_Queue.push_back(data);
    if (!queueRunning_) launch(C_SkillLoopIE());
}

Routine SkillManager::C_SkillLoopIE() {
    queueRunning_ = true;
    lossGrace_.stop();
    while (!c_Skill_Queue.empty()) {
        isCCSillIng = true;
        loseCSkill = true;
        const SkillQueueData next = c_Skill_Queue.front();
        c_Skill_Queue.pop_front();
        launch(C_SkillIE(next));
        co_await seconds(kTurnSeconds);
    }
    queueRunning_ = false;
    co_await endOfFrame();
    TriggerSkillEnd();
    // A bomb queued within this frame has begun a run of its own.
    if (queueRunning_) co_return;
    isCCSillIng = false;
    lossGrace_ = after(kLossGraceSeconds, [this] { loseCSkill = false; });
    repeatRefusedChecks();
}

Routine SkillManager::C_SkillIE(SkillQueueData data) {
    // A ring clear takes even a queued bomb away.
    if (!board_view::canBeHit(data.obj)) co_return;
    takeTileFromPartner(*data.obj, data.targetObj);
    data.obj->data.objState = ObjState::WaitRemove;
    const Pieces targets = FindSkillRemoveTarget(SkillType::C_SKILL, data.obj, data.type);
    co_await seconds(kBeamDelay);
    if (board_view::canBeHit(data.obj)) {
        FxGeneration::instance->Fx_C_Skill(data.obj, targets, data.SkillType, data.targetObj);
        co_return;
    }
    for (const Ref<Obj>& target : targets) {
        if (target && target->data.objState == ObjState::WaitRemove)
            target->data.objState.force(ObjState::None);
    }
}

}  // namespace ostrel
