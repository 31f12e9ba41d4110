/*
 * Moves controls as they are pressed and decides when a press becomes a click. In ButtonAnimation
 * a press takes the shared GameEntry::isButtonDown, the release springs the node back, and a click
 * runs the handlers only once its own spring-back tween has completed. Click, exit, disabling and
 * destruction each give the lock up, so a button that goes away does not block the others.
 * BtClickAnim chains short scale steps through a single tween and runs no handlers, while Rotate
 * sets its node's width on each update.
 */
#include "frame/button_animation.h"

#include "engine/engine.h"
#include "frame/event_bus.h"
#include "frame/game_entry.h"
#include "frame/panel.h"

namespace ostrel {

namespace {

constexpr float kPressedScale = 0.9f;
constexpr float kPressSeconds = 0.1f;
constexpr const char* kPulseHandler = "pulse";

}  // namespace

void ButtonAnimation::onWake() {
    GlobalEvent::AddEvent(GameEventEnum::ButtonScale,
                          {this, kPulseHandler, [this](const EventArgs& /*args*/) { onButtonScale(); }});
}

void ButtonAnimation::onDestroy() {
    // Handlers are matched by owner and name, so this one needs no function.
    GlobalEvent::RemoveEvent(GameEventEnum::ButtonScale, {this, kPulseHandler, {}});
    releaseHeldLock();
}

// A button hidden under the finger hears neither the release nor the exit.
void ButtonAnimation::onDisable() {
    releaseHeldLock();
    if (isPointDown) tween::scale(node(), 1, UpBtnTime);
    isCallBack = isPointDown = isPointDownCheck = false;
}

void ButtonAnimation::releaseHeldLock() {
    // Only the button that took the lock clears it, so disabling or destroying another one leaves
    // a press in progress alone.
    if (std::exchange(holdsLock_, false)) GameEntry::isButtonDown = false;
}

void ButtonAnimation::onPointerDown() {
    if (btnstate == BtnState::Nomal && (isPointDown || isPointDownCheck)) return;
    // False when this button is disabled or another one holds the lock, and onPointerClick then
    // starts no click.
    isCallBack = btnstate == BtnState::Nomal && !*GameEntry::isButtonDown;
    if (!isCallBack) return;

    GameEntry::isButtonDown = true;
    holdsLock_ = isPointDown = isPointDownCheck = true;
    tween::killAll(node());
    tween::scale(node(), kPressedScale, kPressSeconds);
}

void ButtonAnimation::onPointerUp() {
    if (btnstate == BtnState::Disabled) {
        // It may have been disabled under the finger.
        onDisable();
        return;
    }
    // The lock stays held here; onPointerClick or onPointerExit gives it up.
    isPointDown = false;
    const Tween springBack = tween::scale(node(), 1, UpBtnTime);
    if (btntype == BtnType::BREATHE) springBack.onComplete({this, &ButtonAnimation::pulse});
    tween::rotate(node(), 0, UpBtnTime).onComplete({this, [this] {
                                                        isPointDown = isPointDownCheck = false;
                                                    }});
}

void ButtonAnimation::onPointerExit() {
    if (btnstate == BtnState::Disabled) isCallBack = false;
    releaseHeldLock();
}

void ButtonAnimation::onPointerClick() {
    if (btnstate == BtnState::Nomal && isCallBack) {
        tween::scale(node(), 1, UpBtnTime).onComplete({this, &ButtonAnimation::click});
    }
    releaseHeldLock();
    isCallBack = false;
}

// While this button sprang back, another may have closed the panel.
void ButtonAnimation::click() {
    if (live() && btnstate == BtnState::Nomal && !MyUIBase::insideClosingPanel(node())) runHandlers();
}

void ButtonAnimation::onButtonScale() {
    if (btntype == BtnType::STATIC) return;
    if (glowImg) glowImg->node().setActive(true);
    if (btnstate == BtnState::Nomal) pulse();
}

void ButtonAnimation::pulse() {
    // The glow plays even during a press, but the scale is then left to the press. The second
    // tween waits out the first, so a pulse lasts 0.5 + 0.7 = 1.2 seconds.
    if (glowImg) {
        tween::fade(*glowImg, 1, scaleTime1).ease(Ease::InSine);
        tween::fade(*glowImg, 0, scaleTime2).delay(scaleTime1);
    }
    if (isPointDown || isPointDownCheck) return;
    tween::scale(node(), 1.04f, scaleTime1).ease(Ease::InSine);
    tween::scale(node(), 0.97f, scaleTime2).delay(scaleTime1);
}

void BtClickAnim::onEnable() {
    if (!tr) tr = node();
    orStop = false;
    idlePulse();
}

// Each step ends the one before, and with it whatever was to follow that.
void BtClickAnim::step(Vec2 scale, float duration, std::function<void()> next) {
    tweener.pause();
    tweener = tween::scale(*tr, scale, duration);
    if (next) tweener.onComplete({this, std::move(next)});
}

void BtClickAnim::idlePulse() {
    if (!orHx || orStop) return;
    // One round takes 1.3 + 1.2 = 2.5 seconds, and orStop is read only between rounds.
    step({1.02f, 1.1f}, 1.3f, [this] { step({0.95f, 0.95f}, 1.2f, [this] { idlePulse(); }); });
}

void BtClickAnim::onPointerDown() {
    // After 0.2 + 0.1 + 0.05 seconds nothing follows, so the last scale holds until the release.
    step({1.095f, 1.2f}, 0.2f, [this] {
        step({1.055f, 1.1f}, 0.1f, [this] { step({1.075f, 1.15f}, 0.05f); });
    });
}

void BtClickAnim::onPointerUp() {
    step({0.98f, 0.98f}, 0.15f, [this] {
        step({1, 1}, 0.05f);
        idlePulse();
    });
}

// In the plane, a turn about the vertical axis is a change of width.
void Rotate::onUpdate() {
    constexpr float kDegreesPerSecond = 100;
    // A full turn takes 3.6 seconds; fmod keeps the angle below 360, so a long run loses no
    // precision.
    angle = std::fmod(angle + kDegreesPerSecond * frameSeconds(), 360.0f);
    node().pose().scale.x = direction(angle).x;
}

}  // namespace ostrel
