/*
 * Moves a content node along one axis by setting its position between two limits, which are worked
 * out anew from the rectangles whenever they are needed. While a drag lasts, onDrag() places the
 * content and onUpdate() only measures its speed. Afterwards coast() carries that speed on, slows
 * it down, and springs the content back if it lies past an end. The wheel adds to the same speed,
 * and movement by any of these routes goes through moveTo(), which reports real changes.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/scene/camera.h"

namespace ostrel {
namespace {

constexpr float kWheelSpeed = 500;  // units a second for each notch
constexpr float kFriction = 2.5f;   // the speed falls by a factor of e every 1 / kFriction seconds
constexpr float kRestSpeed = 4;     // units a second
constexpr float kSpringSeconds = 0.1f;
constexpr float kSpringRestGap = 0.5f;
constexpr float kMostStretch = 160;      // past an end, however far the finger goes
constexpr float kSpeedSmoothing = 0.4f;  // share of each frame's speed in the speed of a throw

// An overshoot of 160 shows as 80 and one of 480 as 120, so the stretch nears kMostStretch without
// reaching it.
float resisted(float overshoot) {
    return overshoot / (1 + std::abs(overshoot) / kMostStretch);
}

}  // namespace

ScrollView::Limits ScrollView::limits() const {
    const Rect view = node().rect();
    const Rect own = content_->rect();
    const float scale = along(content_->scale());
    const float anchorPoint = along(content_->localTransform().origin - content_->position());
    // The content position that puts both lower edges together. For a view from -100 to 100 and
    // unscaled content from -200 to 200, with the anchor at 0, it is 100, and the one for the
    // upper edges is -100.
    const float showingStart = along(view.min) - along(own.min) * scale - anchorPoint;
    const float showingEnd = along(view.max) - along(own.max) * scale - anchorPoint;
    if (showingEnd <= showingStart) return {showingEnd, showingStart};
    // Content smaller than the view rests against the side of its pivot.
    const float rest = mix(showingStart, showingEnd, along(content_->pivot()));
    return {rest, rest};
}

float ScrollView::normalisedPosition() const {
    const auto [low, high] = limits();
    // Runs against the position, since content at its high limit shows its start. Between -100 and
    // 100, a position of 50 gives 0.25.
    return high > low ? (high - along(content_->position())) / (high - low) : 0;
}

void ScrollView::setNormalisedPosition(float position) {
    const auto [low, high] = limits();
    stopMovement();
    coasting_ = false;
    moveTo(mix(high, low, position));
}

void ScrollView::moveTo(float position) {
    const Vec2 old = content_->position();
    if (position == along(old)) return;
    content_->setPosition(axis_ == Axis::Horizontal ? Vec2{position, old.y} : Vec2{old.x, position});
    onMoved();
}

bool ScrollView::takesDrag(const Drag& drag) const {
    const Vec2 gone = drag.position - drag.start;
    return !locked && (std::abs(gone.x) > std::abs(gone.y)) == (axis_ == Axis::Horizontal);
}

void ScrollView::onDragBegin(const Drag& /*drag*/) {
    dragging_ = true;
    pulledTo_ = lastPosition_ = along(content_->position());
    stopMovement();
}

void ScrollView::onDrag(const Drag& drag) {
    if (!dragging_ || locked) return;
    // Adds up the pull without resistance, so a finger that turns back retraces the same stretch.
    pulledTo_ += along(node().worldTransform().inverse().vector(drag.step / camera().designPixelsPerUnit()));
    const auto [low, high] = limits();
    const float inside = std::clamp(pulledTo_, low, high);
    moveTo(elastic ? inside + resisted(pulledTo_ - inside) : inside);
}

void ScrollView::onDragEnd(const Drag& /*drag*/) {
    dragging_ = false;
    coasting_ = true;
    if (!inertia) stopMovement();
}

bool ScrollView::onWheel(float notches) {
    if (axis_ != Axis::Vertical || locked || dragging_) return false;
    // Notches add up. Against the friction one notch carries the content about 500 / 2.5 = 200
    // units.
    velocity_ -= notches * kWheelSpeed;
    coasting_ = true;
    return true;
}

void ScrollView::onDisable() {
    dragging_ = false;
    // Lets the next update spring back content that was hidden while stretched.
    coasting_ = true;
    stopMovement();
}

void ScrollView::onUpdate() {
    if (frameSeconds() == 0) return;  // the host is holding the clock
    if (dragging_) {
        const float position = along(content_->position());
        // Blends in 40% of the newest speed: from rest, two frames at 1000 give 400 and then 640.
        // A finger that stops before letting go thus throws little.
        velocity_ = mix(velocity_, (position - std::exchange(lastPosition_, position)) / frameSeconds(),
                        kSpeedSmoothing);
    } else if (coasting_) {
        if (locked) stopMovement();
        coast();
    }
}

void ScrollView::coast() {
    const auto [low, high] = limits();
    const float position = along(content_->position());
    const float inside = std::clamp(position, low, high);
    if (std::abs(position - inside) > kSpringRestGap) {
        const float sprung = smoothApproach(position, inside, velocity_, kSpringSeconds, frameSeconds());
        if (std::abs(sprung - inside) <= kSpringRestGap) stopMovement();
        return moveTo(sprung);
    }
    velocity_ *= std::exp(-kFriction * frameSeconds());
    const float next = inside + velocity_ * frameSeconds();
    const float allowed = elastic ? next : std::clamp(next, low, high);
    // Content that is not elastic stops at its end; elastic content runs past it, and the spring
    // takes over in a later frame.
    coasting_ = std::abs(velocity_) > kRestSpeed && allowed == next;
    if (!coasting_) stopMovement();
    moveTo(coasting_ ? next : std::clamp(next, low, high));
}

}  // namespace ostrel
