/*
 * Flattens a line or curve into points that each carry the distance travelled so far. The
 * constructor lays them down through `extend`, and `at` searches those distances, so equal steps
 * of the fraction cover equal lengths however the knots are spaced.
 */
#include "engine/tween/path.h"

#include <algorithm>

namespace ostrel {
namespace {

constexpr int kSamplesPerCurve = 12;
constexpr float kSamePoint = 1e-4f;

// The cubic passes through `from` at 0 and `to` at 1. Its slope at `from` is half of `to -
// before`, which matches the previous piece there, so the joint has no corner.
Vec2 catmullRom(Vec2 before, Vec2 from, Vec2 to, Vec2 beyond, float t) {
    const Vec2 slope = to - before;
    const Vec2 bend = 2 * before - 5 * from + 4 * to - beyond;
    const Vec2 twist = 3 * (from - to) + beyond - before;
    return from + (slope + (bend + twist * t) * t) * (t / 2);
}

}  // namespace

Path::Path(Vec2 start, const std::vector<Vec2>& points, PathShape shape) : samples_{{start, 0}} {
    if (shape == PathShape::Straight) {
        for (const Vec2 point : points) extend(point);
        return;
    }
    // A repeated point would tie a small loop in the curve.
    std::vector<Vec2> knots{start};
    for (const Vec2 point : points) {
        if (distance(point, knots.back()) > kSamePoint) knots.push_back(point);
    }
    for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
        const Vec2 from = knots[i];
        const Vec2 to = knots[i + 1];
        // An end has no neighbour, so one is made by mirroring: from 0 to 10, the point before is
        // -10.
        const Vec2 before = i > 0 ? knots[i - 1] : 2 * from - to;
        const Vec2 beyond = i + 2 < knots.size() ? knots[i + 2] : 2 * to - from;
        for (int step = 1; step < kSamplesPerCurve; ++step) {
            extend(catmullRom(before, from, to, beyond, static_cast<float>(step) / kSamplesPerCurve));
        }
        // Added as given, so that rounding in the curve cannot shift a knot.
        extend(to);
    }
}

void Path::extend(Vec2 point) {
    const Sample last = samples_.back();
    samples_.push_back({point, last.travelled + distance(last.point, point)});
}

// Needs at least one sample, so a default-made path must be replaced first. Fractions outside 0 to
// 1 stay at the ends.
Vec2 Path::at(float fraction) const {
    const float wanted = std::max(fraction, 0.0f) * samples_.back().travelled;
    const auto next = std::partition_point(samples_.begin(), samples_.end(), [wanted](const Sample& sample) {
        return sample.travelled <= wanted;
    });
    if (next == samples_.end() || next == samples_.begin()) return samples_.back().point;
    // `next` is the first sample beyond `wanted`, so the divisor is above 0 even with repeated
    // points. With distances 0, 10 and 30, a fraction of 0.5 wants 15, a quarter of the way from
    // the second to the third.
    const Sample& previous = *(next - 1);
    return mix(previous.point, next->point,
               (wanted - previous.travelled) / (next->travelled - previous.travelled));
}

}  // namespace ostrel
