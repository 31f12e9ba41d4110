/*
 * Turns the pointer's horizontal place on the track into a value from 0 to 1, anchors the knob
 * there and reports only real changes.
 */
#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/scene/camera.h"

namespace ostrel {

void Slider::setValue(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    knob_->setAnchor({value, anchor::kCentre.y});
    if (value != std::exchange(value_, value)) onChanged(value);
}

void Slider::follow(Vec2 screenPoint) {
    const Rect track = node().rect();
    const Vec2 point = node().worldTransform().inverse().point(camera().toWorld(screenPoint));
    // A track without width is skipped, as it cannot be divided by.
    if (track.size().x > 0) setValue((point.x - track.min.x) / track.size().x);
}

}  // namespace ostrel
