/*
 * Sends a goal item from an emitter to its counter on the screen. Three of the kinds go through
 * spend, which draws on an allowance in LevelManager common to the kind, and whoever uses up the
 * last of it schedules the closing of them all. Obj_HDJ skips spend: it launches once, and its
 * piece is removed when the item lands. The journey itself is IEopen, which holds a reference to
 * the piece and checks it again after waiting.
 */
#include "obstacles/emitters.h"

#include "board/codes.h"
#include "board/level.h"
#include "board/piece.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/resources.h"
#include "obstacles/breakage.h"
#include "play/goal_counter.h"
#include "play/level_display.h"
#include "resolution/flights.h"
#include "resolution/gravity.h"
#include "resolution/removal.h"
#include "specials/special_pieces.h"

namespace ostrel {

namespace {

constexpr float kWindUpSeconds = 0.2f;
constexpr float kRiseSeconds = 0.3f;
constexpr Vec2 kRise{0, 1.5f};
constexpr Vec2 kDip{-0.5f, -0.5f};
constexpr float kFlightSpeed = 10;  // units a second
// From the last launch until all the emitters of its kind shut or go.
constexpr float kBuoysShutSeconds = 0.1f;
constexpr float kWhalesGoSeconds = 1.5f;
constexpr float kBinnaclesGoSeconds = 3;

}  // namespace

// The flight runs on the flight layer, for it outlasts an emitter that leaves the board meanwhile.
void Emitter::launch(Item item) {
    AudioManage::Play3DME("ui_card_fly");
    flinch();
    FlyGeneration::instance->run(IEopen(piece(), item));
}

// True only for the call that spends the last of the allowance: with 2 left, the first call leaves
// 1 and returns false, the second leaves 0 and returns true. A refused call returns false too, so
// the closing is not scheduled again.
bool Emitter::spend(int& allowance, Item item) {
    if (allowance <= 0 || !openstate) return false;
    launch(item);
    openstate = --allowance > 0;
    return !openstate;
}

Routine Emitter::IEopen(Ref<Obj> source, Item item) {
    const Ref<TargetItem> goal = openGoal(item.goal);
    if (!goal) co_return;
    // Made at once, so that the level sees an item in the air from the moment of the hit.
    Node& flyer = instantiate(FlyGeneration::flyPrefab3zz, *FlyGeneration::instance->flyParent).setScale(0);
    Vec2 start = source->node().worldPosition();
    co_await seconds(kWindUpSeconds);

    // The emitter may have moved during the wait; if it has gone, the place noted before serves.
    if (source) start = source->node().worldPosition();
    flyobj3& look = flyer.require<flyobj3>();
    if (item.dress != nullptr) (look.*item.dress)();
    flyer.setPosition(start).setScale(0.8f);
    tween::move(flyer, start + kRise, kRiseSeconds).ease(Ease::OutSine);
    tween::rotate(flyer, 10, 0.2f).ease(Ease::OutSine);
    if (item.takesPiece && source) {
        playBreak(MyResources::GetObj_Anim(slot::kEmitterClosing), start);
        tween::scale(source->objHdj->node(), 0, kWindUpSeconds).ease(Ease::InBack);
    }
    co_await seconds(kRiseSeconds);

    const Vec2 end = goal->node().worldPosition();
    // At least 0.1 seconds, however near the goal: 0 units give 1 / 10, and 3 units about 0.32.
    const float duration = std::hypot(distance(start, end), 1.f) / kFlightSpeed;
    AudioManage::Play3DME("madness_collect_fly");
    tween::path(flyer, {start + kRise + kDip, FlyGeneration::GetCenterPost(start, end, 4, true), end},
                duration, PathShape::CatmullRom)
        .ease(Ease::InOutSine);
    co_await seconds(duration);

    flyer.destroy();
    GameUI::instance->RefreshTargetNumber_FlyEnd(start, item.goal);
    AudioManage::Play3DME("rw0");
    if (item.takesPiece) {
        RemoveManager::instance->KillObj(source);
        DropManager::instance->StartDetectDrop();
    }
}

void Obj_EScript::onAttach() {
    look_ = addPart("obstacles/post_buoy");
}

void Obj_EScript::open() {
    if (spend(LevelManager::instance->iNeCount, {code::kPostBuoy})) {
        after(kBuoysShutSeconds, [] { SkillManager::insance->CloseAllEmail(); });
    }
}

void Obj_EScript::closestate() {
    // Buoys that were never hit are shut by this too, and spend refuses them from here on.
    openstate = false;
    look_->picture = "obstacles/post_buoy_shut";
    flinch();
}

void obj_GT::onAttach() {
    look_ = addPart("obstacles/whale");
}

void obj_GT::open() {
    if (spend(LevelManager::instance->iNGTCount, {code::kWhale, &flyobj3::SetGT})) {
        forgiveGoal(code::kWhale);
        after(kWhalesGoSeconds, [] { SkillManager::insance->CloseAllGT(); });
    }
}

void ob_feid::onAttach() {
    look_ = addPart("obstacles/binnacle");
}

void ob_feid::open(SkillType cause) {
    if (cause == SkillType::None) return;
    if (spend(LevelManager::instance->iFEIDCount, {code::kBinnacle, &flyobj3::SetHFEID})) {
        after(kBinnaclesGoSeconds, [] { SkillManager::insance->CloseAllFEID(); });
    }
}

// Has to run before MoveChange, which turns look_: this class makes that part here and not in
// onAttach.
void Obj_HDJ::SetInit(bool state) {
    look_ = addPart({});
    openstate = state;
    showState();
}

void Obj_HDJ::showState() {
    look_->picture = openstate ? "obstacles/porthole_open" : "obstacles/porthole_shut";
}

void Obj_HDJ::open() {
    if (!openstate) return;
    // It keeps its cell, unseen, until its item lands: nothing may hit it or swap it meanwhile.
    launched_ = true;
    openstate = false;
    piece().data.b_Change = false;
    launch({code::kFlapOpen, &flyobj3::SetHDJ, true});
}

void Obj_HDJ::MoveChange() {
    // A turn after the launch would set openstate again and let the piece send a second item.
    if (launched_) return;
    openstate = !openstate;
    constexpr float kTurnSeconds = 0.12f;
    Node& hatch = look_->node();
    // The state has changed already, but the picture follows only after 0.12 seconds, when the
    // hatch has no width; the second tween waits as long before it widens again.
    tween::scaleX(hatch, 0, kTurnSeconds).ease(Ease::InSine).onComplete({this, &Obj_HDJ::showState});
    tween::scaleX(hatch, 1, kTurnSeconds).delay(kTurnSeconds).ease(Ease::OutSine);
}

}  // namespace ostrel
