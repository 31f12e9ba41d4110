/*
 * Moves a piece with tweens and tells its Obj when a movement has ended, so the end of an
 * animation triggers the next step of play. startMotion keeps the current movement in motion_. A
 * fall ends in endFall, which lands the piece or continues along waypoints gathered in dropPath; a
 * portal drop runs through DropPortal, enterPortalExit and leavePortal. onBeforeDraw turns
 * wholeAt_ and entryLine_ into fading and clipping. Init must come first, because it sets obj.
 */
#include "board/piece_animator.h"

#include <algorithm>
#include <cmath>

#include "board/piece.h"
#include "data/level_counters.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/resources.h"
#include "resolution/removal.h"

namespace ostrel {

namespace {

constexpr float kCell = DataManager::gridGap;
constexpr float kSwapSecondsPerUnit = 0.78f / 5;
constexpr float kOneCellFallSeconds = 0.2f;
constexpr float kPortalStepSeconds = 0.1f;
constexpr float kPortalDepth = kCell / 2;
constexpr float kRiseSeconds = 0.4f;
constexpr float kRiseDepth = -10;
constexpr float kShockReach = 7;

constexpr std::string_view kShakeFlags[] = {"Shake_C", "U", "D", "L", "R", "Size"};

}  // namespace

void ObjAnimManager::Init(Obj& piece) {
    obj = piece;
    // A pooled node keeps its animator, but not the handle to it.
    animator = node().get<Animator>();
    // An animator kept from an earlier use counts as shaking, so that Close_Shake gets past its
    // early return and resets the flags.
    shaking_ = static_cast<bool>(animator);
    Close_Shake();
    wholeAt_.reset();
    entryLine_.reset();
}

// One movement at a time: an older one that outlasted this would leave the piece on the wrong cell.
Tween ObjAnimManager::startMotion(Tween motion) {
    motion_.kill();
    return motion_ = motion;
}

void ObjAnimManager::beginMove() {
    obj->imgTr->setScale(1);
    tween::pauseAll(node());
    obj->data.objState = ObjState::MoveIng;
}

Tween ObjAnimManager::glideTo(Vec2 position) {
    // Time grows with distance, so the speed is constant: 2 units take 2 * 0.156 = 0.312 seconds.
    const float duration = distance(node().position(), position) * kSwapSecondsPerUnit;
    return startMotion(tween::move(node(), position, duration).ease(Ease::Linear));
}

void ObjAnimManager::glideHome() {
    const Vec2 home = positionOf(obj->data.pos);
    if (node().position() != home && !motion_.running()) glideTo(home);
}

void ObjAnimManager::MoveTo(Vec2 position) {
    beginMove();
    glideTo(position).onComplete({obj.get(), &Obj::MoveEnd});
}

void ObjAnimManager::MoveToqw2(Vec2 position) {
    beginMove();
    startMotion(tween::move(node(), position, kRiseSeconds).ease(Ease::Linear))
        .onComplete({this, [this] {
                         obj->MoveEnd();
                         obj->checkArrivalSoon();
                         RemoveManager::instance->CheckObj(obj);
                     }});
}

void ObjAnimManager::MoveToQw(Vec2 position) {
    beginMove();
    const Vec2 rest = node().setDepth(kRiseDepth).scale();
    Sequence()
        .then(tween::scale(node(), Vec2{0.7f, 1.3f}, kRiseSeconds / 2))
        .then(tween::scale(node(), rest, kRiseSeconds / 2));
    const Vec2 overshoot = position + Vec2{0, kCell / 2};
    startMotion(tween::path(node(), {overshoot, position}, kRiseSeconds, PathShape::CatmullRom))
        .ease(Ease::OutSine)
        .onComplete({this, [this] {
                         node().setDepth(0);
                         obj->MoveEnd();
                     }});
}

// Goes out from 0 to 0.105 seconds and comes home from 0.185 to 0.29, then shakes its head. Home
// is read from data.pos, so that must still be the piece's own cell.
void ObjAnimManager::Exchange(Vec2 otherPosition) {
    constexpr float kLeg = 0.105f;
    constexpr float kReturnAt = 0.185f;
    constexpr float kSwollen = 1.7f;
    const Vec2 rest = node().scale();
    // Killed by hand, because the outward leg is kept out of motion_: passing it to startMotion
    // would let the return leg kill it at once.
    motion_.kill();
    tween::move(node(), otherPosition, kLeg);
    tween::scale(node(), kSwollen, kLeg / 2);
    tween::scale(node(), rest, kLeg / 2).delay(kLeg / 2);
    tween::scale(node(), kSwollen, kLeg / 2).delay(kReturnAt);
    tween::scale(node(), rest, kLeg / 2).delay(0.227f);
    startMotion(tween::move(node(), positionOf(obj->data.pos), kLeg).delay(kReturnAt))
        .onComplete({this, &ObjAnimManager::shakeHead});
}

void ObjAnimManager::shakeHead() {
    Sequence shake;
    for (const float angle : {20.0f, -15.0f, 0.0f}) shake.then(tween::rotate(node(), angle, 0.07f));
    shake.last().onComplete({obj.get(), &Obj::SwithOutEnd});
}

void ObjAnimManager::IEDrop_Path(const std::vector<Cell>& waypoints) {
    obj->data.objState = ObjState::Drop;
    std::vector<Vec2> points;
    points.reserve(waypoints.size());
    float length = 0;
    for (const Cell cell : waypoints) {
        const Vec2 point = positionOf(cell);
        if (!points.empty() && std::trunc(point.x) != std::trunc(points.back().x)) length += kCell;
        points.push_back(point);
    }
    // The path needs at least one waypoint, since the last one is read here as the target.
    length += distance(node().position(), points.back());
    // The square root imitates steady acceleration: one cell takes 0.2 seconds, four cells 0.4 and
    // nine cells 0.6.
    const float duration = kOneCellFallSeconds * std::sqrt(length / kCell);
    startMotion(tween::path(node(), std::move(points), duration, PathShape::Straight))
        .ease(Ease::InSine)
        .onComplete({this, &ObjAnimManager::endFall});
}

void ObjAnimManager::endFall() {
    wholeAt_.reset();
    entryLine_.reset();
    if (!obj->isOnBoard()) return;
    if (obj->dropPath.empty()) {
        // Only the picture dips, so the node stays on its cell, and DropEnd does not wait for this
        // 0.15 second bounce.
        Sequence().then(tween::moveY(*obj->imgTr, -0.05f, 0.05f)).then(tween::moveY(*obj->imgTr, 0, 0.1f));
        obj->DropEnd();
    } else {
        fallOn();
    }
}

// Plays the waypoints that were found while the piece was busy.
void ObjAnimManager::fallOn() {
    obj->leaveState(ObjState::Drop);
    obj->DropPath();
    if (obj->dropPath.empty()) return;
    // It has been marked or held meanwhile, and should meet its end on its own cell.
    obj->dropPath.clear();
    glideTo(positionOf(obj->data.pos));
}

void ObjAnimManager::DropPortal() {
    AudioManage::Play3DME("obj_portal");
    wholeAt_ = node().position().y;
    obj->data.objState = ObjState::Drop;
    // A pause ends this step just as completion does, so a piece whose tweens are paused still
    // comes out at the exit.
    startMotion(tween::moveY(node(), node().position().y - kCell, kPortalStepSeconds).ease(Ease::Linear))
        .onComplete({this, &ObjAnimManager::enterPortalExit})
        .onPause({this, [this] {
                      logInfo("tweener.OnPause        !!!!!!!!!!!!!!!!!!");
                      enterPortalExit();
                  }});
}

void ObjAnimManager::enterPortalExit() {
    const Vec2 exit = positionOf(obj->data.pos);
    // The piece restarts one cell above its exit, where onBeforeDraw shows nothing of it, and is
    // whole again on arrival.
    node().setPosition(positionOf(obj->data.pos.up()));
    wholeAt_ = exit.y;
    // Clearing portalPos switches onBeforeDraw from fading out to fading in. Older waypoints are
    // dropped, for leavePortal searches again from the exit cell.
    obj->data.portalPos = kNoCell;
    obj->dropPath.clear();
    startMotion(tween::move(node(), exit, kPortalStepSeconds).ease(Ease::Linear))
        .onComplete({this, &ObjAnimManager::leavePortal})
        .onPause({this, &ObjAnimManager::leavePortal});
}

void ObjAnimManager::leavePortal() {
    wholeAt_.reset();
    obj->data.portalDropIng = false;
    if (!obj->isOnBoard()) return;
    // Falling further comes before matching: the checks below run only when no way down is found.
    if (obj->FindAllDropPath()) {
        fallOn();
        return;
    }
    // Idle first, for the check may be refused.
    obj->leaveState(ObjState::Drop);
    if (!obj->checkArrival()) RemoveManager::instance->CheckObj(obj);
}

void ObjAnimManager::ChangeSkillMove(Vec2 position) {
    startMotion(tween::move(node(), position, 0.45f));
    // ChangeSkillMoveEnd is called after 0.05 seconds, in mid-flight. The shrinking is over at 0.4
    // seconds, just before the flight ends at 0.45.
    tween::scale(node(), 0.8f, 0.05f).onComplete({this, [this] {
                                                      tween::scale(node(), 0, 0.35f);
                                                      obj->ChangeSkillMoveEnd();
                                                  }});
}

void ObjAnimManager::ObjDeviationAnim(Vec2 centre) {
    const Vec2 away = node().position() - centre;
    const float reach = away.length();
    // The push is (7 - reach) * reach * 0.02 along the line from the centre: at distance 2 it is
    // 0.2 units, after 0.2 seconds. It is largest at 3.5, zero at 7, and points inwards beyond
    // that.
    push((away.normalised() * kShockReach - away) * reach * 0.02f, reach * 0.1f);
}

void ObjAnimManager::ObjDeviationAnim_hv(Vec2 direction, float i) {
    push(direction.normalised() * 0.15f, i * 0.03f);
}

// Shifts the picture within its node, so the piece's position and any running motion_ are left
// undisturbed.
void ObjAnimManager::push(Vec2 offset, float delay) {
    Node& picture = *obj->imgTr;
    Sequence().wait(delay).then(tween::move(picture, offset, 0.3f)).then(tween::move(picture, {}, 0.1f));
}

void ObjAnimManager::CloseShuffleAnim(Vec2 position) {
    startMotion(tween::move(node(), position, 0.5f).ease(Ease::InOutCubic))
        .onComplete({obj.get(), &Obj::CloseShuffleAnimEnd});
}

void ObjAnimManager::ClearSize() {
    tween::scale(*obj->imgTr, 1, 0.4f);
}

void ObjAnimManager::shake(std::string_view flag) {
    shaking_ = true;
    LoadAnimator().setBool(flag, true);
}

void ObjAnimManager::Close_Shake() {
    // shaking_ is set only where an animator exists, in Init or through shake, so the pointer
    // needs no check below.
    if (!shaking_) return;
    shaking_ = false;
    for (const std::string_view flag : kShakeFlags) animator->setBool(flag, false);
    animator->trigger("Clear");
}

Animator& ObjAnimManager::LoadAnimator() {
    if (!animator) animator = node().add<Animator>(MyResources::objAnimObj);
    return *animator;
}

void ObjAnimManager::onBeforeDraw() {
    const float above = wholeAt_ ? node().position().y - *wholeAt_ : 0;
    // A portal swallows its piece before that has crossed the board's border.
    const bool entering = obj->data.portalPos != kNoCell;
    // On the way in, alpha is 0.5 a quarter of a cell below wholeAt_ and 0 at half a cell. On the
    // way out it rises from 0 one cell above to 1 at wholeAt_.
    const float faded = entering ? -above / kPortalDepth : above / kCell;
    node().pose().alpha = std::clamp(1 - faded, 0.0f, 1.0f);
    node().pose().clip = entryLine_ ? std::optional(partBelow(*entryLine_)) : std::nullopt;
}

// In the piece's own units, and wider and deeper than anything that a piece draws.
Rect ObjAnimManager::partBelow(float y) const {
    constexpr float kReach = 100;
    // The inverse transform carries the height into the piece's own space, so the cut stays level
    // on the board while the piece moves or changes scale.
    const float top = node().localTransform().inverse().point({node().position().x, y}).y;
    return {{-kReach, -kReach}, {kReach, top}};
}

}  // namespace ostrel
