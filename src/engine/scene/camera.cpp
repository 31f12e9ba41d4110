/*
 * Works out how much of the world a window shows, and the offset of a fading shake from the time
 * it has left.
 */
#include "engine/scene/camera.h"

#include <algorithm>

#include "engine/core/clock.h"

namespace ostrel {
namespace {

// Radians a second. They share no factor, so the shake wanders instead of running along a line.
constexpr Vec2 kShakeRate{71, 89};

}  // namespace

void Screen::resize(Vec2 windowPixels) {
    // At least one pixel each way, since both are used as divisors.
    windowPixels_ = {std::max(windowPixels.x, 1.0f), std::max(windowPixels.y, 1.0f)};
    // The design shape is 0.5625. A square window is held to 0.75 and gets 960 by 1280; one of 500
    // by 1000 gets 720 by 1440.
    const float shape = std::min(windowPixels_.x / windowPixels_.y, kWidestAspect);
    const bool wide = shape >= kDesignSize.x / kDesignSize.y;
    size_ = wide ? Vec2{kDesignSize.y * shape, kDesignSize.y} : Vec2{kDesignSize.x, kDesignSize.x / shape};
}

Vec2 Screen::fromWindow(Vec2 pixel) const {
    // Window y runs downward, hence the -1.
    return (pixel - windowPixels_ / 2) * Vec2{1, -1} / pixelsPerDesignPixel();
}

void Camera::shake(float designPixels, float duration) {
    shakeStrength_ = designPixels;
    shakeDuration_ = duration;
    shakeEnd_ = gameSeconds() + duration;
}

Vec2 Camera::shakeOffset() const {
    const auto left = static_cast<float>(shakeEnd_ - gameSeconds());
    // Also keeps a duration of zero from reaching the division. Halfway through, a strength of 10
    // is down to 5.
    if (left <= 0) return {};
    return Vec2{std::sin(left * kShakeRate.x), std::sin(left * kShakeRate.y)} *
           (shakeStrength_ * left / shakeDuration_);
}

}  // namespace ostrel
