#pragma once

#include <vector>

#include "engine/tween/tween.h"

namespace ostrel {

// A line through some points, which can be walked at an even speed.
class Path final {
public:
    Path() = default;
    Path(Vec2 start, const std::vector<Vec2>& points, PathShape shape);

    Vec2 at(float fraction) const;

private:
    struct Sample {
        Vec2 point;
        float travelled;
    };

    void extend(Vec2 point);

    std::vector<Sample> samples_;
};

}  // namespace ostrel
