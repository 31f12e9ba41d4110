/*
 * Names the easing curves and declares how to evaluate one or find it by name.
 */
#pragma once

#include <optional>
#include <string_view>

namespace ostrel {

// The values index the table in ease.cpp, so both must keep one order, with OutBounce last because
// it sets the table's size.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

// Exactly 0 at 0 and exactly 1 at 1.
float eased(Ease ease, float t);

// "OutBack"
std::optional<Ease> easeNamed(std::string_view name);

}  // namespace ostrel
