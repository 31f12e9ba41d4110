/*
 * Runs one colour bomb firing from the first beam to the removal of the bomb. Fx_C_Skill stores
 * the targets and starts drawBeams, which sends out a beam at a time, waits for them to strike,
 * and then either removes the targets or sets off what they have become. Each beam is a component
 * of its own that chases its target frame by frame and converts it on arrival, so the two sides
 * meet only through the state of the pieces and the timing.
 */
#include "specials/colour_beams.h"

#include <algorithm>
#include <array>

#include "data/utilities.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/draw_order.h"
#include "resolution/effects.h"
#include "specials/cell_lookups.h"
#include "specials/hits.h"
#include "specials/special_effects.h"
#include "specials/special_pieces.h"

namespace ostrel {

namespace {

constexpr float kBeamInterval = 0.1f;
constexpr float kStrikeDelay = 0.5f;
constexpr float kFiringInterval = 0.05f;  // between converted targets
constexpr float kBombLinger = 0.2f;
constexpr float kEndParticleSeconds = 2;

constexpr float kChaseRate = 10;  // of the distance left, each second
constexpr float kArrivalDistance = 0.2f;
constexpr float kRingRadius = 0.36f;
constexpr float kFadeDelay = 0.8f;
constexpr float kFadeInterval = 0.1f;
constexpr int kFadeSteps = 5;

// A beam has the colour of the piece that it seeks.
Colour beamColour(int type) {
    constexpr std::array<Colour, kColourCount> kHues{rgb(0xff5a66), rgb(0xffdb3a), rgb(0x55c4ff),
                                                     rgb(0x74ee4e), rgb(0xe07bff), rgb(0xffa040)};
    return isColourType(type) ? kHues.at(type) : rgb(0xffe9a0);
}

Line& addLine(Node& beam, float width) {
    Line& line = beam.add<Line>();
    line.picture = "effects/blast_beam";
    line.startWidth = width;
    line.endWidth = width * 0.7f;
    return line;
}

// Swaps row and column. Callers must pass one of the two, as any other kind comes out as a row.
SkillType crossed(SkillType kind) {
    return kind == SkillType::H_SKILL ? SkillType::V_SKILL : SkillType::H_SKILL;
}

}  // namespace

FX_C_Skill_Line& FX_C_Skill_Line::create(Node& parent, Vec2 worldPosition) {
    Node& node = parent.addChild("Beam").setWorldPosition(worldPosition).setOrder(draw_order::kEffects);
    auto& beam = node.add<FX_C_Skill_Line>();
    // Both lines follow the same points, the narrow one inside the wide one. The head stays hidden
    // until the target is reached.
    beam.line = addLine(node, 34);
    beam.core_ = addLine(node, 11);
    beam.otherQImg = node.addChild("Head").setActive(false);
    return beam;
}

void FX_C_Skill_Line::Init(Ref<Obj> target, float depth, SkillType kind) {
    AudioManage::Play3DME("magic_blast");
    const bool isLine = kind == SkillType::H_SKILL || kind == SkillType::V_SKILL;
    // The turn is drawn for each beam separately, so one firing can leave a mixture of row and
    // column pieces.
    skillType = isLine && Ulti::RandomInt(0, 2) == 0 ? crossed(kind) : kind;
    targetGame = target;
    head_ = node().setDepth(depth).worldPosition();
    startMove = true;
    if (!target) return;
    line->colour = beamColour(target->data.type);
    otherQImg->add<Skeleton>("beam_head").play("idle", true);
    otherQImg->require<Skeleton>().colour = mix(line->colour, kWhite, 0.45f);
}

void FX_C_Skill_Line::onUpdate() {
    if (!startMove) return;
    // Checked before anything else in the frame, so the code below may use the target freely. It
    // also ends beams that have already arrived, once their piece is removed.
    if (!board_view::canBeHit(targetGame)) {
        startMove = false;
        node().destroy();
        return;
    }
    // Once it has arrived, following the target is a matter of looks.
    if (chang) return;
    const Vec2 target = targetGame->node().worldPosition();
    // At 60 frames a second the head covers about a sixth of the remaining distance per frame. The
    // cap matters in frames of 0.1 s or longer: the head then lands on the target instead of
    // shooting past it.
    head_ = mix(head_, target, std::min(1.0f, kChaseRate * frameSeconds()));
    if (distance(head_, target) < kArrivalDistance) ChangeToSkill(true);
}

void FX_C_Skill_Line::onBeforeDraw() {
    if (chang && targetGame) head_ = targetGame->node().worldPosition();
    const Vec2 origin = node().worldPosition();
    // The beam ends at the ring around its target, so that what the piece has become can be seen.
    const Vec2 tip = chang ? head_ - (head_ - origin).normalised() * kRingRadius : head_;
    line->points = {origin, (origin + tip) / 2, tip};
    core_->points = line->points;
    otherQImg->setWorldPosition(head_);
}

void FX_C_Skill_Line::ChangeToSkill(bool cline) {
    chang = true;
    otherQImg->setActive(true);
    // On a coin level the beams pick obstacles and items too, and those cannot become special pieces.
    const bool convertible = targetGame->isPlain() || targetGame->isSpecial();
    // With None, the target is marked as reached but keeps its kind.
    targetGame->ChangeToSkill(convertible ? skillType : SkillType::None, true, 1, cline, false);
    targetGame->PlaySkillC_ShakcAnim();
    run(fade());
}

Routine FX_C_Skill_Line::fade() {
    co_await seconds(kFadeDelay);
    // The opacity steps through 0.8, 0.6, 0.4, 0.2 and 0. Each step also turns both lines white,
    // so the beam's colour is lost at the first one.
    for (int left = kFadeSteps - 1; left >= 0; --left) {
        line->colour = core_->colour = kWhite.withAlpha(static_cast<float>(left) / kFadeSteps);
        co_await seconds(kFadeInterval);
    }
}

void FX_C_Skill::Fx_C_Skill(Ref<Obj> bomb, Pieces targets, SkillType skillType, Ref<Obj> targetObj) {
    if (!bomb) {
        node().destroy();
        return;
    }
    obj = bomb;
    objs = std::move(targets);
    // The swapped partner comes last and so gets the last beam and the last hit. It may be missing
    // or gone by then, which the canBeHit checks in drawBeams and hitPiece deal with.
    objs.push_back(targetObj);
    cell_ = bomb->data.pos;
    mainQImg->setWorldPosition(board_view::centreOf(cell_));
    run(drawBeams(skillType));
}

Routine FX_C_Skill::drawBeams(SkillType skillType) {
    for (const Ref<Obj>& target : objs) {
        // A target that has gone costs no time either. With 10 good targets the beams take 1 s,
        // and the strike follows 0.5 s later.
        if (!board_view::canBeHit(target)) continue;
        FX_C_Skill_Line::create(node(), board_view::centreOf(cell_)).Init(target, 0, skillType);
        co_await seconds(kBeamInterval);
    }
    AudioManage::Play3DME("tnt3");
    co_await seconds(kStrikeDelay);

    Pieces group = objs;
    group.push_back(obj);
    SkillManager::SetDownAffect(group, {cell_});
    SkillManager::SkillUse_FX();
    if (skillType == SkillType::None) {
        co_await removeTargets();
    } else {
        co_await fireTargets(skillType);
    }
    FxGeneration::instance->play(c_removep, board_view::centreOf(cell_), kEndParticleSeconds);
    node().destroy();
}

Routine FX_C_Skill::removeTargets() {
    // Passing the bomb as the firing piece keeps it from setting itself off should it be among the
    // targets. Special pieces among them do fire.
    for (const Ref<Obj>& target : objs) SkillManager::insance->hitPiece(target, obj, SkillType::None);
    // From here on, a hit from elsewhere removes the bomb outright, because RemoveObj does not
    // fire a piece in this state.
    if (obj) obj->data.objState = ObjState::ReMoveIng;
    co_await endOfFrame();
    removeUnfired(obj, SkillType::C_SKILL);
    FxGeneration::FxEndRemoveObj();
}

Routine FX_C_Skill::fireTargets(SkillType skillType) {
    for (const Ref<Obj>& target : objs) {
        // Planes take off as one flock.
        if (skillType != SkillType::X_SKILL && board_view::canBeHit(target))
            co_await seconds(kFiringInterval);
        // Targets that the beams have turned into special pieces go off here through the ordinary
        // chain rule, unless isSpared holds for them.
        SkillManager::insance->hitPiece(target, obj, SkillType::None);
    }
    if (obj) obj->data.objState = ObjState::ReMoveIng;
    co_await seconds(kBombLinger);
    co_await endOfFrame();
    // The bomb goes only after its targets have been hit, since it is handed to each hit as the
    // firing piece.
    removeUnfired(obj, SkillType::C_SKILL);
    // The firings ask for gravity as they end, but there may be none left to.
    if (!SkillManager::insance->busy()) requestGravity();
}

}  // namespace ostrel
