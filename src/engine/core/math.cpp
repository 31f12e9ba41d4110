#include "engine/core/math.h"

namespace ostrel {

float smoothApproach(float current, float target, float& velocity, float smoothSeconds, float stepSeconds) {
    // The closed form of the spring, so that the result does not depend on the frame rate.
    const float stiffness = 2 / smoothSeconds;
    const float decay = std::exp(-stiffness * stepSeconds);
    const float gap = current - target;
    const float drift = (velocity + stiffness * gap) * stepSeconds;
    velocity = (velocity - stiffness * drift) * decay;
    return target + (gap + drift) * decay;
}

Affine Affine::inverse() const {
    const float area = determinant();
    if (area == 0) return {{}, {}, {}};
    Affine result{Vec2{yAxis.y, -xAxis.y} / area, Vec2{-yAxis.x, xAxis.x} / area, {}};
    result.origin = -result.vector(origin);
    return result;
}

}  // namespace ostrel
