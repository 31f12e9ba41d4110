/*
 * Turns pictures, stretched quads, convex shapes and text into polygons of window pixels. place()
 * writes the vertices into the renderer's nextPolygon(), and only if it answers that something
 * would show is a patch fetched and addPolygon() called, so what is out of sight costs no texture.
 * The next place() overwrites that polygon, so the two calls must stay paired.
 */
#include "engine/render/painter.h"

#include <algorithm>

#include "engine/render/picture_data.h"
#include "engine/render/polygon.h"
#include "engine/render/renderer.h"
#include "engine/scene/camera.h"
#include "engine/text/shaped_text.h"

namespace ostrel {
namespace {

float enlargementOf(const Affine& transform) {
    return std::max(transform.xAxis.length(), transform.yAxis.length());
}

// Text is rasterised for the window, and again in a few coarse steps when its node is enlarged, so that
// a label that pulses or pops does not cost a new bitmap every frame.
float textDetailFor(float pixelsPerArtPixel) {
    constexpr float kSlack = 1.25f;
    constexpr float kMost = 4;
    const float natural = screen().pixelsPerDesignPixel();
    // With a natural density of 1, a wanted 1.2 stays at factor 1 because 1.25 covers it, 1.5 gets
    // 2, and 3 gets 4, where the doubling ends. The slack accepts a slight blur instead of a
    // bitmap four times as large.
    float factor = 1;
    while (factor < kMost && natural * factor * kSlack < pixelsPerArtPixel) factor *= 2;
    return natural * factor;
}

}  // namespace

std::array<Painter::Corner, 4> cornersOf(const Rect& rect, const Rect& part, Colour colour) {
    return {{{rect.min, part.min, colour},
             {{rect.max.x, rect.min.y}, {part.max.x, part.min.y}, colour},
             {rect.max, part.max, colour},
             {{rect.min.x, rect.max.y}, {part.min.x, part.max.y}, colour}}};
}

bool Painter::mayShow(const Rect& rect, float margin) const {
    // The transformed box is upright, so it can be larger than a rotated rectangle. True may
    // therefore be wrong, but false is certain.
    const Vec2 reach{margin, margin};
    return !isEmpty(intersection(boundsOf({rect.min - reach, rect.max + reach}, toPixels_), clip_));
}

void Painter::picture(Picture picture, const Affine& placement, Colour colour, Blend blend) {
    if (!picture) return;
    const Rect& bounds = picture.data()->bounds;
    const Rect& inked = picture.data()->inked;
    // Only the stored pixels get a polygon. Bounds from -50 to 50 with an inked part from 0.1 to
    // 0.9 give corners at -40 and 40, while the texture coordinates stay fractions of the whole
    // bounds.
    auto corners = cornersOf({bounds.min + bounds.size() * inked.min, bounds.min + bounds.size() * inked.max},
                             inked, colour);
    for (Corner& corner : corners) corner.position = placement.point(corner.position);
    polygon(picture, corners, blend, enlargementOf(placement));
}

void Painter::quad(Picture picture, Rect part, const std::array<Vec2, 4>& corners, Colour colour,
                   Blend blend) {
    auto shape = cornersOf({}, part, colour);
    for (std::size_t index = 0; index < shape.size(); ++index) shape[index].position = corners[index];
    // The enlargement compares two neighbouring sides with their natural lengths. A 100 by 50 part
    // whose sides come out 200 and 100 long gives 300 / 150 = 2. A part without size gets 1, which
    // avoids dividing by zero.
    const Vec2 natural = picture.size() * part.size();
    const float naturalSpan = std::abs(natural.x) + std::abs(natural.y);
    const float span = distance(corners[0], corners[1]) + distance(corners[0], corners[3]);
    polygon(picture, shape, blend, naturalSpan > 0 ? span / naturalSpan : 1);
}

void Painter::polygon(Picture picture, std::span<const Corner> corners, Blend blend, float enlargement) {
    if (!place(corners, blend)) return;
    if (!picture) {
        renderer_.addPolygon(renderer_.plainPatch(), kWholePicture, clip_);
        return;
    }
    const PictureData& data = *picture.data();
    renderer_.addPolygon(renderer_.patchOf(data, enlargement * enlargementOf(toPixels_)), data.inked, clip_);
}

void Painter::text(const ShapedText& text, Vec2 centre, Colour colour, Blend blend) {
    const float detail = textDetailFor(enlargementOf(toPixels_));
    Rect area = text.bitmapArea(detail);
    area = {area.min + centre, area.max + centre};
    if (!place(cornersOf(area, kWholePicture, colour), blend)) return;

    // Upright text at its natural size is crisp only on whole pixels.
    constexpr float kTolerance = 0.002f;
    if (distance(toPixels_.xAxis, {detail, 0}) < kTolerance &&
        distance(toPixels_.yAxis, {0, -detail}) < kTolerance) {
        std::vector<Vertex>& polygon = renderer_.nextPolygon();
        // The first corner's rounding moves all the vertices alike, so the text keeps its size. A
        // corner at x = 10.3 shifts everything by -0.3.
        const Vec2 shift{std::round(polygon[0].x) - polygon[0].x, std::round(polygon[0].y) - polygon[0].y};
        for (Vertex& vertex : polygon) {
            vertex.x += shift.x;
            vertex.y += shift.y;
        }
    }
    renderer_.addPolygon(renderer_.patchOf(text, detail), kWholePicture, clip_);
}

bool Painter::place(std::span<const Corner> corners, Blend blend) {
    std::vector<Vertex>& polygon = renderer_.nextPolygon();
    polygon.clear();
    bool coloured = false;
    for (const Corner& corner : corners) {
        const Vec2 pixel = toPixels_.point(corner.position);
        // The sum is finite only if both coordinates are, since opposite infinities add up to NaN.
        // The half-built polygon is left behind, and the next place() clears it.
        if (!std::isfinite(pixel.x + pixel.y)) return false;
        const Colour& colour = corner.colour;
        const float alpha = std::min(colour.a * alpha_, 1.0f);
        const auto premultiplied = [alpha](float channel) { return toByte(std::min(channel, 1.0f) * alpha); };
        // An additive vertex has its colour multiplied by alpha but stores alpha 0, so it hides
        // nothing beneath it. Visibility is therefore judged by the computed alpha and not by the
        // stored byte.
        polygon.push_back({pixel.x, pixel.y, premultiplied(colour.r), premultiplied(colour.g),
                           premultiplied(colour.b), toByte(blend == Blend::Additive ? 0 : alpha),
                           corner.part.x, corner.part.y});
        coloured = coloured || alpha > 0;
    }
    return coloured && !isEmpty(intersection(boundsOf(polygon), clip_));
}

}  // namespace ostrel
