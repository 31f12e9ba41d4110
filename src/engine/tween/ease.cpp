/*
 * Turns the elapsed fraction of a tween into its eased progress. Each row of one table pairs a
 * name with a base curve and the way to turn it, and the row's index is the value of the
 * enumeration. `eased` picks the row by that index and settles both ends itself, while `easeNamed`
 * searches the same rows by name.
 */
#include "engine/tween/ease.h"

#include <array>

#include "engine/core/math.h"

namespace ostrel {
namespace {

// Each family is given by its "in" curve; the others are that curve turned about.
using Curve = float (*)(float);

float linear(float t) {
    return t;
}
float sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}
float quad(float t) {
    return t * t;
}
float cubic(float t) {
    return t * t * t;
}
float quart(float t) {
    return t * t * t * t;
}

// Doubles ten times on the way to 1, so it is 0.5 at 0.9. At 0 it is still about 0.001; the exact
// 0 comes from `eased`.
float expo(float t) {
    constexpr float kDoublings = 10;
    return std::exp2(kDoublings * (t - 1));
}

// Dips below 0 before it rises: at 0.5 it is about -0.088.
float back(float t) {
    constexpr float kOvershoot = 1.70158f;  // a tenth of the way
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// The cosine is 1 at the end, and `expo` shrinks the swings away from it.
float elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return expo(t) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

float bounce(float t) {
    // Four parabolic hops, each half as long as the next; the last is cut off at its top.
    constexpr float kLength = 2.75f;
    // Measured back from the end in units where the largest hop is 2 wide. The added 1 starts at
    // that hop's top. At t = 0.5 this is 2.375; one hop of 2 is taken off, leaving 0.375 in a hop
    // of half-width 0.5, so the height is 0.25 - 0.015625 = 0.234375.
    float fromEnd = (1 - t) * kLength + 1;
    float halfHop = 1;
    // The second test stops at the smallest hop, even if rounding leaves a little over at the
    // start.
    while (fromEnd > 2 * halfHop && halfHop > 0.125f) {
        fromEnd -= 2 * halfHop;
        halfHop /= 2;
    }
    return quad(halfHop) - quad(fromEnd - halfHop);
}

enum class Side { In, Out, InOut };

struct EaseRow {
    std::string_view name;
    Curve curve;
    Side side;
};

// In the order of the enumeration.
constexpr std::array<EaseRow, static_cast<int>(Ease::OutBounce) + 1> kEases{{
    {"Linear", linear, Side::In},       {"InSine", sine, Side::In},       {"OutSine", sine, Side::Out},
    {"InOutSine", sine, Side::InOut},   {"InQuad", quad, Side::In},       {"OutQuad", quad, Side::Out},
    {"InOutQuad", quad, Side::InOut},   {"InCubic", cubic, Side::In},     {"OutCubic", cubic, Side::Out},
    {"InOutCubic", cubic, Side::InOut}, {"InQuart", quart, Side::In},     {"OutQuart", quart, Side::Out},
    {"InOutQuart", quart, Side::InOut}, {"InExpo", expo, Side::In},       {"OutExpo", expo, Side::Out},
    {"InBack", back, Side::In},         {"OutBack", back, Side::Out},     {"InOutBack", back, Side::InOut},
    {"OutElastic", elastic, Side::Out}, {"OutBounce", bounce, Side::Out},
}};

}  // namespace

float eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const EaseRow& row = kEases[static_cast<std::size_t>(ease)];
    switch (row.side) {
        case Side::In: return row.curve(t);
        // Runs the curve backwards and upside down: OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
        case Side::Out: return 1 - row.curve(1 - t);
        // Each half is the curve at half size: InOutQuad at 0.75 is 1 - 0.25 / 2 = 0.875.
        case Side::InOut: return t < 0.5f ? row.curve(2 * t) / 2 : 1 - row.curve(2 - 2 * t) / 2;
    }
    return t;
}

// The match is exact, including case; an unknown name gives nothing.
std::optional<Ease> easeNamed(std::string_view name) {
    for (std::size_t i = 0; i < kEases.size(); ++i) {
        if (kEases[i].name == name) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

}  // namespace ostrel
