/*
 * Cuts convex polygons to upright rectangles, by position or by texture coordinates, and does the
 * rectangle sums that clipping needs. A polygon is cut in place by one edge after another, and a
 * vertex made on an edge has its position, colour and texture coordinates interpolated by the same
 * share.
 */
#include "engine/render/polygon.h"

#include <algorithm>

namespace ostrel {
namespace {

Vertex between(const Vertex& from, const Vertex& to, float share) {
    const auto channel = [share](float a, float b) {
        return static_cast<std::uint8_t>(std::lrint(mix(a, b, share)));
    };
    // Rounding must not carry a texture coordinate past either end: the device would drop the whole batch.
    const auto within = [share](float a, float b) {
        return std::clamp(mix(a, b, share), std::min(a, b), std::max(a, b));
    };
    return {mix(from.x, to.x, share),      mix(from.y, to.y, share),    channel(from.red, to.red),
            channel(from.green, to.green), channel(from.blue, to.blue), channel(from.alpha, to.alpha),
            within(from.u, to.u),          within(from.v, to.v)};
}

// Keeps the side of `limit` to which `inward`, 1 or -1, points.
void cut(std::vector<Vertex>& polygon, float Vertex::*coordinate, float limit, float inward) {
    // Depth is positive on the side that is kept: for a limit of 10 and an inward of -1, 7 has
    // depth 3 and 12 has -2.
    const auto depth = [=](const Vertex& vertex) { return (vertex.*coordinate - limit) * inward; };
    if (std::none_of(polygon.begin(), polygon.end(), [&](const Vertex& vertex) { return depth(vertex) < 0; }))
        return;

    const std::size_t count = polygon.size();
    // The result is appended behind the old vertices, which are erased at the end, so no second
    // buffer is needed. The two ends are copied because push_back may move the memory.
    for (std::size_t index = 0; index < count; ++index) {
        const Vertex from = polygon[index];
        const Vertex to = polygon[(index + 1) % count];
        if (depth(from) >= 0) polygon.push_back(from);
        if ((depth(from) < 0) != (depth(to) < 0)) {
            // Depths of 3 and -1 put the new vertex 3 / 4 of the way along. One depth is negative
            // and the other is not, so the divisor cannot be zero.
            polygon.push_back(between(from, to, depth(from) / (depth(from) - depth(to))));
        }
    }
    polygon.erase(polygon.begin(), polygon.begin() + static_cast<std::ptrdiff_t>(count));
}

void cutTo(std::vector<Vertex>& polygon, const Rect& limits, float Vertex::*across, float Vertex::*along) {
    const auto isInside = [&](const Vertex& vertex) {
        return vertex.*across >= limits.min.x && vertex.*across <= limits.max.x &&
               vertex.*along >= limits.min.y && vertex.*along <= limits.max.y;
    };
    if (std::ranges::all_of(polygon, isInside)) return;
    cut(polygon, across, limits.min.x, 1);
    cut(polygon, across, limits.max.x, -1);
    cut(polygon, along, limits.min.y, 1);
    cut(polygon, along, limits.max.y, -1);
}

}  // namespace

Rect boundsOf(std::span<const Vertex> polygon) {
    // The polygon needs at least one vertex, which the box starts from.
    Rect bounds{{polygon[0].x, polygon[0].y}, {polygon[0].x, polygon[0].y}};
    for (const Vertex& vertex : polygon) {
        bounds.min = {std::min(bounds.min.x, vertex.x), std::min(bounds.min.y, vertex.y)};
        bounds.max = {std::max(bounds.max.x, vertex.x), std::max(bounds.max.y, vertex.y)};
    }
    return bounds;
}

Rect boundsOf(const Rect& rect, const Affine& transform) {
    const Vec2 centre = transform.point(rect.centre());
    // Half the summed extents of both sides reach from the centre to the box's edges. A 4 by 2
    // rectangle turned by 90 degrees gives a reach of 1 by 2.
    const Vec2 across = transform.xAxis * rect.size().x;
    const Vec2 up = transform.yAxis * rect.size().y;
    const Vec2 reach = Vec2{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)} / 2;
    return {centre - reach, centre + reach};
}

Rect intersection(const Rect& a, const Rect& b) {
    // Rectangles that do not meet come out inverted: 0 to 2 and 5 to 7 give 5 to 2, which
    // isEmpty() recognises.
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

bool isEmpty(const Rect& rect) {
    // Comparisons with NaN are false, so negating the test for a proper rectangle makes NaN count
    // as empty.
    return !(rect.max.x > rect.min.x && rect.max.y > rect.min.y);
}

void cutToPositions(std::vector<Vertex>& polygon, const Rect& limits) {
    cutTo(polygon, limits, &Vertex::x, &Vertex::y);
}

void cutToTexture(std::vector<Vertex>& polygon, const Rect& limits) {
    cutTo(polygon, limits, &Vertex::u, &Vertex::v);
}

}  // namespace ostrel
