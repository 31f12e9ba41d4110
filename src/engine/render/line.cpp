/*
 * Builds a ribbon from one four-cornered polygon per segment. The points are measured in world
 * units first, then taken into the node's own space and scaled to art pixels; neighbouring
 * polygons share their edge points, so bends leave no gap.
 */
#include "engine/render/line.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace ostrel {

void Line::draw(Painter& painter) {
    float length = 0;
    for (std::size_t index = 1; index < points.size(); ++index)
        length += distance(points[index - 1], points[index]);
    // Also ends here with fewer than two points or with all in one place, where the share below
    // would divide by zero.
    if (length <= 0) return;

    const Affine fromWorld = node().worldTransform().inverse();
    const auto pointAt = [&](std::size_t index) {
        return fromWorld.point(points[std::min(index, points.size() - 1)]) * painter.artPixelsPerUnit();
    };
    // The ribbon's right and left edges at a point, square to the average of the two segments that meet
    // there.
    const auto edgesAt = [&](std::size_t index, float share) {
        const Vec2 here = pointAt(index);
        const Vec2 before = pointAt(index > 0 ? index - 1 : 0);
        // At either end one of the two segments has no length and normalises to zero, so the other
        // alone sets the direction.
        const Vec2 along =
            ((here - before).normalised() + (pointAt(index + 1) - here).normalised()).normalised();
        const Vec2 left = Vec2{-along.y, along.x} * mix(startWidth, endWidth, share) / 2;
        const Colour tint = colour * mix(startColour, endColour, share);
        return std::array<Painter::Corner, 2>{
            {{here - left, {share, 0}, tint}, {here + left, {share, 1}, tint}}};
    };

    float covered = 0;
    auto from = edgesAt(0, 0);
    for (std::size_t index = 1; index < points.size(); ++index) {
        covered += distance(points[index - 1], points[index]);
        // Segments 30 and 10 long meet at a share of 0.75.
        const auto to = edgesAt(index, std::min(covered / length, 1.0f));
        painter.polygon(picture, std::array{from[0], to[0], to[1], from[1]}, blend, 1);
        from = to;
    }
}

}  // namespace ostrel
