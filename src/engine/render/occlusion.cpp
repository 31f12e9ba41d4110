/*
 * Keeps pixels from being painted where something opaque will cover them. solidPartOf() finds a
 * large opaque rectangle in a bitmap, coverOf() carries it over to a polygon on the screen, and
 * addUncovered() cuts such rectangles out of another polygon before it joins the draw list. The
 * covers passed in must belong to what is drawn over that polygon, since the parts behind them are
 * dropped.
 */
#include "engine/render/occlusion.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"
#include "engine/render/polygon.h"

namespace ostrel {
namespace {

// In square pixels. Below these, the extra triangles cost more than they save.
constexpr float kLeastCover = 20'000;
constexpr float kLeastSaving = 3'000;

// Alpha is the top byte, so a pixel at or above this has an alpha of 255, whatever its colour.
constexpr std::uint32_t kOpaque = 0xff000000;
constexpr int kBandRows = 8;

float areaOf(const Rect& rect) {
    return isEmpty(rect) ? 0 : rect.size().x * rect.size().y;
}

float areaOf(std::span<const Vertex> polygon) {
    float twice = 0;
    const auto fromFirst = [&](std::size_t index) {
        return Vec2{polygon[index].x - polygon[0].x, polygon[index].y - polygon[0].y};
    };
    for (std::size_t index = 2; index < polygon.size(); ++index) {
        twice += fromFirst(index - 1).x * fromFirst(index).y - fromFirst(index - 1).y * fromFirst(index).x;
    }
    return std::abs(twice) / 2;
}

// The columns from `left` up to `right`.
struct Run {
    int left = 0;
    int right = 0;

    void narrowTo(Run other) { *this = {std::max(left, other.left), std::min(right, other.right)}; }
};

// For each band of rows, the opaque columns around the middle one.
std::vector<Run> opaqueRunsOf(const Bitmap& bitmap) {
    // Rows after the last full band are left out: a height of 20 gives two bands and drops 4 rows.
    std::vector<Run> bands(bitmap.height / kBandRows, {0, bitmap.width});
    for (int y = 0; y < std::ssize(bands) * kBandRows; ++y) {
        Run& band = bands[y / kBandRows];
        const std::uint32_t* const row = bitmap.row(y);
        Run run{bitmap.width / 2, bitmap.width / 2};
        while (run.left > band.left && row[run.left - 1] >= kOpaque) --run.left;
        while (run.right < band.right && row[run.right] >= kOpaque) ++run.right;
        band = run;
    }
    return bands;
}

}  // namespace

// Tries each first band with each last one below it while a common run remains. The result is in
// fractions of the bitmap with y from the bottom: at a height of 64, bands 1 to 3 span 33 to 55
// before the division.
Rect solidPartOf(const Bitmap& bitmap) {
    const std::vector<Run> bands = opaqueRunsOf(bitmap);
    Rect best;
    for (int first = 0; first < std::ssize(bands); ++first) {
        Run run = bands[first];
        for (int last = first; last < std::ssize(bands) && run.left < run.right; ++last) {
            run.narrowTo(bands[last]);
            // A texel in from each side, where filtering mixes in the clear neighbours.
            const Rect rect{{static_cast<float>(run.left + 1),
                             static_cast<float>(bitmap.height - (last + 1) * kBandRows + 1)},
                            {static_cast<float>(run.right - 1),
                             static_cast<float>(bitmap.height - first * kBandRows - 1)}};
            if (areaOf(rect) > areaOf(best)) best = rect;
        }
    }
    const Vec2 texel{1 / static_cast<float>(bitmap.width), 1 / static_cast<float>(bitmap.height)};
    return {best.min * texel, best.max * texel};
}

Rect coverOf(std::span<const Vertex> polygon, const Rect& solid) {
    if (isEmpty(solid) || areaOf(boundsOf(polygon)) < kLeastCover) return {};
    // Anything below full alpha lets what lies behind show through.
    if (std::ranges::any_of(polygon, [](const Vertex& vertex) { return vertex.alpha != toByte(1); }))
        return {};
    std::vector<Vertex> core(polygon.begin(), polygon.end());
    cutToTexture(core, solid);
    if (core.empty()) return {};
    // Only an upright rectangle fills its bounds.
    const Rect bounds = boundsOf(core);
    // A 200 by 200 square has bounds of 40000; turned by 45 degrees it has bounds of 80000 and is
    // refused. The 1 allows for rounding.
    if (areaOf(bounds) < kLeastCover || areaOf(bounds) > areaOf(core) + 1) return {};
    // Cuts along whole pixels leave no seams.
    return {{std::ceil(bounds.min.x), std::ceil(bounds.min.y)},
            {std::floor(bounds.max.x), std::floor(bounds.max.y)}};
}

void addUncovered(DrawList& list, Texture& texture, std::span<const Vertex> polygon,
                  std::span<const Rect> covers) {
    const Rect bounds = boundsOf(polygon);
    for (; !covers.empty(); covers = covers.subspan(1)) {
        const Rect hidden = intersection(bounds, covers.front());
        if (hidden.min == bounds.min && hidden.max == bounds.max) return;
        if (areaOf(hidden) < kLeastSaving) continue;

        // Strips across the full width on both sides of the hidden part, then the pieces to its
        // left and right. They do not overlap, so nothing translucent is drawn twice.
        for (const Rect& beside :
             {Rect{bounds.min, {bounds.max.x, hidden.min.y}}, Rect{{bounds.min.x, hidden.max.y}, bounds.max},
              Rect{{bounds.min.x, hidden.min.y}, {hidden.min.x, hidden.max.y}},
              Rect{{hidden.max.x, hidden.min.y}, {bounds.max.x, hidden.max.y}}}) {
            if (isEmpty(beside)) continue;
            std::vector<Vertex> part(polygon.begin(), polygon.end());
            cutToPositions(part, beside);
            // Earlier covers were passed over for the whole, so a piece meets only the later ones.
            if (part.size() >= 3) addUncovered(list, texture, part, covers.subspan(1));
        }
        return;
    }
    list.add(texture, polygon);
}

}  // namespace ostrel
