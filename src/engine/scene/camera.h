// The screen and the one camera. Screen positions are design pixels from the centre, y upward.
#pragma once

#include "engine/core/math.h"

namespace ostrel {

inline constexpr Vec2 kDesignSize{720, 1280};

// Scales the design rectangle to fit the window, and lets the screen reach beyond it to fill the window.
// Past 3:4 the screen stops widening, and bars take the rest.
class Screen final {
public:
    static constexpr float kWidestAspect = 3.0f / 4;

    void resize(Vec2 windowPixels);

    Vec2 size() const { return size_; }  // design pixels; never less than kDesignSize either way
    float aspect() const { return size_.x / size_.y; }
    Vec2 windowPixels() const { return windowPixels_; }
    float pixelsPerDesignPixel() const { return windowPixels_.y / size_.y; }
    // From window pixels, which count from the top left.
    Vec2 fromWindow(Vec2 pixel) const;

private:
    Vec2 windowPixels_ = kDesignSize;
    Vec2 size_ = kDesignSize;
};

// Orthographic. It frames the design rectangle, so a taller or wider screen only shows more around it.
class Camera final {
public:
    float size = 6.4f;  // half the design rectangle's height in world units, at a zoom of 1
    float zoom = 1;
    Vec2 position;  // the world point at the centre of the screen

    float designPixelsPerUnit() const { return kDesignSize.y / 2 / size * zoom; }
    Vec2 toWorld(Vec2 screenPoint) const { return position + screenPoint / designPixelsPerUnit(); }
    Vec2 toScreen(Vec2 worldPoint) const { return (worldPoint - position) * designPixelsPerUnit(); }

    // Looks only: drawing moves everything outside the canvases by shakeOffset(), in design pixels.
    void shake(float designPixels, float duration);
    Vec2 shakeOffset() const;

private:
    float shakeStrength_ = 0;
    float shakeDuration_ = 0;
    double shakeEnd_ = 0;
};

Screen& screen();
Camera& camera();

}  // namespace ostrel
