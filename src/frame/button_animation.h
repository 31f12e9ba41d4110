// What gives controls their feel.
#pragma once

#include <functional>
#include <utility>

#include "engine/tween/tween.h"
#include "engine/ui/button.h"

namespace ostrel {

class Image;

enum class BtnType { STATIC, BREATHE, ANIM };
enum class BtnState { Nomal, Disabled };

// Shrinks while it is pressed, and clicks once it has sprung back. It owns its node's scale and rotation, so
// a button that should be smaller or tilted goes inside a node that is.
class ButtonAnimation final : public Clickable {
public:
    ButtonAnimation() = default;
    explicit ButtonAnimation(ClickHandler handler) { bind(std::move(handler)); }

    BtnType btntype = BtnType::STATIC;
    BtnState btnstate = BtnState::Nomal;
    Ref<Image> glowImg;
    float UpBtnTime = 0.1f;

    void onPointerDown() override;
    void onPointerUp() override;
    void onPointerClick() override;
    void onPointerExit() override;

private:
    static constexpr float scaleTime1 = 0.5f;
    static constexpr float scaleTime2 = 0.7f;

    void onWake() override;
    void onDisable() override;
    void onDestroy() override;
    void onButtonScale();
    void pulse();
    void click();
    void releaseHeldLock();

    bool isCallBack = false;  // this press may click
    bool isPointDown = false;
    bool isPointDownCheck = false;  // the press has not finished springing back
    bool holdsLock_ = false;
};

// Squashes and stretches under a press, and may pulse in between. It does not click: pair it with a Button.
class BtClickAnim final : public PointerHandler {
public:
    explicit BtClickAnim(bool pulses = false) : orHx(pulses) {}

    Ref<Node> tr;  // what moves; its own node unless set
    bool orHx;

    void onPointerDown() override;
    void onPointerUp() override;

private:
    void onEnable() override;
    void onDisable() override { orStop = true; }
    void idlePulse();
    void step(Vec2 scale, float duration, std::function<void()> next = {});

    bool orStop = false;
    Tween tweener;
};

// Turns its node about the vertical axis, like a spinning coin.
class Rotate final : public Component {
private:
    void onUpdate() override;

    float angle = 0;
};

}  // namespace ostrel
