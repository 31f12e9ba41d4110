/*
 * Spawns effects from named templates and times their end. What sits under fxParent is seen by
 * checkFxingisNull, so a lifetime there also decides how long the board waits, while what sits
 * under decorations_ is for looks alone. Many Fx_ methods only pair a template with a duration and
 * call play, but coloured bursts are borrowed from a pool and handed back. onWake has to run
 * first, since it makes both parents and the pool.
 */
#include "resolution/effects.h"

#include "engine/engine.h"
#include "frame/draw_order.h"
#include "resolution/burst_pool.h"
#include "resolution/removal.h"
#include "specials/colour_beams.h"
#include "specials/special_effects.h"

namespace ostrel {

namespace {

// Lifetimes, in seconds.
constexpr float kUsualLife = 2;
constexpr float kBurstLife = 1;
constexpr float kSwapLife = 0.7f;
constexpr float kPortalLife = 1;
constexpr float kPlaneLandingLife = 1;
constexpr float kHammerLife = 0.9f;
constexpr float kBombPairLife = 2.8f;
constexpr float kLineAndBombLife = 3;
constexpr float kPottingLife = 5;

constexpr float kPortalExitDelay = 0.3f;

}  // namespace

void FxGeneration::onWake() {
    instance = this;
    node().setOrder(draw_order::kEffects);
    fxParent = node().addChild("Playing");
    decorations_ = node().addChild("Decorations");
    fxParent->add<fxpool>();
}

Node& FxGeneration::play(std::string_view effectTemplate, Vec2 pos, float lifetime) {
    Node& effect = instantiate(effectTemplate, *fxParent).setPosition(pos);
    effect.destroy(lifetime);
    return effect;
}

Node& FxGeneration::decorate(std::string_view effectTemplate, Vec2 pos, float lifetime) {
    Node& effect = instantiate(effectTemplate, *decorations_).setPosition(pos);
    effect.destroy(lifetime);
    return effect;
}

// Tests for active children and not for an empty parent, so a child that is merely switched off
// does not hold the board up.
bool FxGeneration::checkFxingisNull() const {
    const Node& parent = *fxParent;
    for (int i = 0; i < parent.childCount(); ++i) {
        if (parent.child(i).active()) return false;
    }
    return true;
}

void FxGeneration::Fx_ObjRemove(Vec2 pos, SkillColor skillColor) {
    const int colour = static_cast<int>(skillColor);
    if (skillColor == SkillColor::_Orange) {
        // The sixth colour bursts like the others, but is no combo step and holds nothing up.
        decorate(removalParticle, pos, kBurstLife).require<objparticle>().InitColor(colour);
        return;
    }
    // A value that is neither orange nor a colour type ends here, with no burst and no combo
    // sound.
    if (!isColourType(colour)) return;

    RemoveManager::instance->removesound();
    const Ref<Node> burst = fxpool::action->GetObjFromPool(pos);
    burst->require<objparticle>().InitColor(colour);
    // A pooled burst is recycled and not destroyed, so it must not go through play, whose timed
    // destroy would take the node from the pool.
    after(kBurstLife, [burst] { fxpool::action->Recycle(*burst); });
}

void FxGeneration::FxEndRemoveObj() {
    RemoveManager::instance->AddRemobeDes();
}

void FxGeneration::Fx_Swop(Vec2 pos, float degrees) {
    play(fx_Swop, pos, kSwapLife).setRotation(degrees);
}

void FxGeneration::Fx_ChuangsongUp(Vec2 posDown, Vec2 posUp) {
    play(fx_chuangsongUp, posDown, kPortalLife);
    // The exit starts 0.3 s in, while the entry still has 0.7 s to live. The two overlap, so the
    // pair holds the board for 1.3 s without a gap.
    after(kPortalExitDelay, [this, posUp] { play(fx_chuangsongDown, posUp, kPortalLife); });
}

void FxGeneration::Fx_MoveWinHit(Vec2 pos) {
    play(winMoveHite_Prefab, pos, kUsualLife);
}

void FxGeneration::RangeChangeSkillFx_Skill(Vec2 pos) {
    play(rangeChangeSkillFx_Prefab, pos, kUsualLife);
}

void FxGeneration::PottingFx(Vec2 pos) {
    play(potting_Prefab, pos, kPottingLife);
}

void FxGeneration::Fx_H_Skill(Vec2 pos) {
    play(hv_Skill_Prefab, pos, kUsualLife);
}

void FxGeneration::Fx_V_Skill(Vec2 pos) {
    // The row's template turned by a quarter, so a change to it shows in columns too.
    play(hv_Skill_Prefab, pos, kUsualLife).setRotation(90);
}

void FxGeneration::Fx_T_Skill(Vec2 pos) {
    play(t_Skill_Prefab, pos, kUsualLife);
}

void FxGeneration::Fx_TT_Skill(Vec2 pos) {
    play(tt_Skill_Prefab, pos, kUsualLife);
}

void FxGeneration::Fx_TH_Skill(Vec2 pos, int dir) {
    play(THV_Skill_Prefab, pos, kLineAndBombLife).require<THVSKILL>().initSetDir(dir);
}

void FxGeneration::Fx_Up_X_Skill(Vec2 pos) {
    play(fxSkill_X_Prefab, pos, kUsualLife);
}

void FxGeneration::Fx_XDown_Skill(Vec2 pos) {
    play(XDown_Prefab, pos, kPlaneLandingLife);
}

void FxGeneration::Fx_C_Skill(Ref<Obj> bomb, const std::vector<Ref<Obj>>& targets, SkillType skillType,
                              Ref<Obj> partner) {
    // Bypasses play, so no timed destroy is set and no position is given here.
    instantiate(c_Skill_Prefab, *fxParent)
        .require<FX_C_Skill>()
        .Fx_C_Skill(bomb, targets, skillType, partner);
}

void FxGeneration::Fx_CC_Skill2(Vec2 pos) {
    play(cc_compose_Skill_Prefab, pos, kUsualLife);
}

void FxGeneration::Fx_CC_Play2(Vec2 pos) {
    play(cc_play2_Prefab, pos, kBombPairLife);
}

void FxGeneration::Fx_CC_Skill3(Vec2 pos) {
    play(cc_end_Skill_Prefab, pos, kUsualLife);
}

void FxGeneration::Fx_PropsH_Skill(Vec2 start) {
    // The start goes in twice: play places the node there, and PropsHV gets it as its own starting
    // point.
    play(h_PropsSkill_Prefab, start, kUsualLife).require<PropsHV>().Init(start);
}

void FxGeneration::Fx_PropsV_Skill(Vec2 start) {
    play(hv_PropsSkill_Prefab, start, kUsualLife).require<PropsHV>().Init(start);
}

void FxGeneration::Fx_PropsPointRemove_Skill(Vec2 pos) {
    play(props_1, pos, kHammerLife);
}

void fxLayer::ShowIndex(int index) {
    hideall();
    // Hiding all first leaves exactly one look showing. An index outside the list, negative ones
    // included after the cast, makes at() throw, and by then nothing shows.
    blast_partx.at(static_cast<std::size_t>(index))->setActive(true);
}

void fxLayer::hideall() {
    for (const Ref<Node>& layer : blast_partx) layer->setActive(false);
}

}  // namespace ostrel
