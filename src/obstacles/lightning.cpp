/*
 * Gathers charges and, when full, removes all free pieces of one colour. Add starts TriggerSkill,
 * which reserves the targets, sends a beam to each in turn and passes them to End, which removes
 * them as one group and clears the beams. skillIng holds from the reservation until the beams are
 * gone, and charges that come meanwhile are refused. Since both routines wait between steps, each
 * checks again that a target is still on the board.
 */
#include "obstacles/lightning.h"

#include "board/piece.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "obstacles/breakage.h"
#include "resolution/effects.h"
#include "resolution/removal.h"
#include "specials/area_queries.h"
#include "specials/colour_beams.h"
#include "specials/special_pieces.h"

namespace ostrel {

namespace {

constexpr int kChargesToFire = 4;
constexpr float kBeamGapSeconds = 0.1f;
// With twelve targets the firing's effect lasts 12 * 0.1 + 1.5 = 2.7 seconds, enough for all the
// beams and the hold after them.
constexpr float kHoldSeconds = 1.5f;

bool hasGone(const Ref<Obj>& target) {
    return !target || !target->isOnBoard();
}

}  // namespace

void Obj_MQ::onAttach() {
    addPart("obstacles/eel", {0, 3});
    gauge_.build(node());
}

bool Obj_MQ::Add() {
    if (skillIng) return false;
    // The count restarts at 1, so the first firing takes four charges and each later one three.
    const bool fires = ++number >= kChargesToFire;
    if (fires) {
        number = 1;
        run(TriggerSkill());
    }
    AudioManage::Play3DME("charge_up");
    flinch();
    gauge_.show(number);
    return fires;
}

Routine Obj_MQ::TriggerSkill() {
    skillIng = true;
    Pieces targets = Ulti::GetObj_C_Skill(Ulti::kFirstFreeColour);
    // Whatever is already on its way out belongs to its match or its blast.
    std::erase_if(targets, [](const Ref<Obj>& target) {
        return target->data.objState == ObjState::ReMoveIng || target->data.objState == ObjState::WaitRemove;
    });
    // Marked before the first wait, so that another eel firing meanwhile leaves these pieces out
    // by the filter above.
    for (const Ref<Obj>& target : targets) target->data.objState = ObjState::WaitRemove;
    // As an effect, the firing keeps the level from being lost or shuffled before it has struck.
    playBreak(material::kSparkle, position(), 1,
              kBeamGapSeconds * static_cast<float>(targets.size()) + kHoldSeconds);

    for (const Ref<Obj>& target : targets) {
        if (hasGone(target)) continue;
        FX_C_Skill_Line& beam = FX_C_Skill_Line::create(*FxGeneration::instance->fxParent, position());
        line_Objs_.emplace_back(beam.node());
        beam.Init(target, -1, SkillType::None);
        flinch();
        co_await seconds(kBeamGapSeconds);
    }
    AudioManage::Play3DME("magic_double");
    co_await End(std::move(targets));
}

Routine Obj_MQ::End(std::vector<Ref<Obj>> targets) {
    co_await seconds(kHoldSeconds);
    std::erase_if(targets, hasGone);
    // Must come before the removals, while the targets still stand on the cells that it collects.
    SetDownAffect(targets);
    for (const Ref<Obj>& target : targets) {
        // Asked again for each one, because removing an earlier target may have taken this one
        // along.
        if (!hasGone(target)) SkillManager::insance->RemoveObj(target, {}, SkillType::None, "0");
    }
    co_await endOfFrame();

    FxGeneration::FxEndRemoveObj();
    AudioManage::Play3DME("magic_self_blast");
    // The member list is emptied before the beams are destroyed, so the next firing starts with
    // none; a beam may also have ended by itself.
    for (const Ref<Node>& beam : std::exchange(line_Objs_, {})) {
        if (beam) beam->destroy();
    }
    skillIng = false;
}

void Obj_MQ::SetDownAffect(const std::vector<Ref<Obj>>& targets) const {
    if (targets.empty()) return;
    // One number is shared by all targets, which marks them as a single removal.
    const std::string group = std::to_string(RemoveManager::GetRemoveNumber());
    std::vector<Cell> cells;
    for (const Ref<Obj>& target : targets) {
        target->SetRemoveStr(group);
        cells.push_back(target->data.pos);
    }
    RemoveManager::instance->SetDownAffect(cells, {cell()});
}

}  // namespace ostrel
