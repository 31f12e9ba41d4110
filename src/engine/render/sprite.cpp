/*
 * Turns pictures into polygons for the painter, with positions in art pixels and texture
 * coordinates as fractions of the whole picture. An image takes one of three ways: nine slices, a
 * fan of triangles for a partial clockwise fill, or a single quad. In each, the rectangle is first
 * fitted and cut, and the texture coordinates then follow from where the cut lies in the whole.
 * The last argument to the painter tells how much the picture is enlarged.
 */
#include "engine/render/sprite.h"

#include <algorithm>

#include "engine/render/picture_data.h"
#include "engine/render/polygon.h"
#include "engine/scene/node.h"

namespace ostrel {
namespace {

// The part of `rect` that a straight fill shows.
Rect filledPart(Rect rect, Image::Fill fill, float amount) {
    const Vec2 size = rect.size() * amount;
    switch (fill) {
        case Image::Fill::FromLeft: rect.max.x = rect.min.x + size.x; break;
        case Image::Fill::FromRight: rect.min.x = rect.max.x - size.x; break;
        case Image::Fill::FromBottom: rect.max.y = rect.min.y + size.y; break;
        case Image::Fill::FromTop: rect.min.y = rect.max.y - size.y; break;
        // The rectangle stays whole here, because drawSector() does the cutting.
        case Image::Fill::Clockwise: break;
    }
    return rect;
}

// Where the whole picture would lie.
Rect fitted(const Rect& rect, Vec2 pictureSize, Image::Fit fit) {
    // A picture size of zero must leave here, as the next line divides by it.
    if (fit == Image::Fit::Stretch || pictureSize == Vec2{}) return rect;
    // A 100 by 100 picture in a 200 by 100 rectangle has the ratios 2 and 1: Contain takes 1 and
    // leaves the sides free, Cover takes 2 and sticks out above and below.
    const auto [least, most] = std::minmax({rect.size().x / pictureSize.x, rect.size().y / pictureSize.y});
    const Vec2 half = pictureSize * (fit == Image::Fit::Contain ? least : most) / 2;
    return {rect.centre() - half, rect.centre() + half};
}

// `whole` must have a width and a height, since both are divisors.
Vec2 fractionOf(const Rect& whole, Vec2 point) {
    return {(point.x - whole.min.x) / whole.size().x, (point.y - whole.min.y) / whole.size().y};
}

bool isSliced(Picture picture) {
    if (!picture) return false;
    const PictureHeader::Sides& borders = picture.data()->entry->header.borders;
    return borders.left + borders.right + borders.bottom + borders.top > 0;
}

// Call it only when isSliced() holds, for the picture's data is read unchecked.
void drawSliced(Painter& painter, const Image& image, const Rect& rect) {
    const PictureHeader::Sides& borders = image.picture.data()->entry->header.borders;
    const Vec2 low{borders.left, borders.bottom};
    const Vec2 high{borders.right, borders.top};
    // Where the borders do not fit, all shrink alike, so that round corners stay round.
    float shrink = 1;
    if (low.x + high.x > rect.size().x) shrink = rect.size().x / (low.x + high.x);
    // The width's shrink is already applied here, so this can only lower it further. Borders of 40
    // and 40 in a width of 60 give 0.75.
    if ((low.y + high.y) * shrink > rect.size().y) shrink = rect.size().y / (low.y + high.y);

    const Rect source{{}, image.picture.size()};
    // The four grid lines each way, on screen and in the picture. Only the screen's borders
    // shrink; the picture's are always sampled in full.
    const std::array<Vec2, 4> at{rect.min, rect.min + low * shrink, rect.max - high * shrink, rect.max};
    const std::array<Vec2, 4> part{
        Vec2{}, fractionOf(source, low), fractionOf(source, source.max - high), {1, 1}};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            // A border of zero, or a middle that the shrinking has used up, leaves nothing to
            // draw.
            if (isEmpty(cell(at))) continue;
            painter.polygon(image.picture, cornersOf(cell(at), cell(part), image.colour), image.blend,
                            shrink);
        }
    }
}

// A fan of triangles from twelve o'clock, one for each eighth of the turn.
void drawSector(Painter& painter, const Image& image, const Rect& shown, const Rect& whole,
                float enlargement) {
    // With eighths, each corner of the rectangle falls on an edge between two triangles; a
    // triangle that spanned a corner would cut it off.
    constexpr int kEighths = 8;
    const auto cornerAt = [&](Vec2 position) {
        return Painter::Corner{position, fractionOf(whole, position), image.colour};
    };
    const auto rimAt = [&](float turn) {
        const Vec2 ray = direction(90 - 360 * turn);
        // Dividing by the longer component moves the ray from the circle to the rim of a square,
        // and the size stretches that to the rectangle. An eighth of a turn gives (1, 1), the top
        // right corner.
        return cornerAt(shown.centre() +
                        shown.size() * ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
    };
    for (int eighth = 0; eighth < kEighths; ++eighth) {
        const float from = static_cast<float>(eighth) / kEighths;
        // A fill of 0.3 draws two full eighths and a third from 0.25 to 0.3; the next would start
        // past its end, which stops the loop.
        const float to = std::min(from + 1.0f / kEighths, image.fillAmount);
        if (to <= from) break;
        painter.polygon(image.picture, std::array{cornerAt(shown.centre()), rimAt(from), rimAt(to)},
                        image.blend, enlargement);
    }
}

}  // namespace

void Sprite::draw(Painter& painter) {
    painter.picture(picture, {}, colour, blend);
}

void Image::draw(Painter& painter) {
    const Rect own = node().rect();
    const Rect rect{own.min * painter.artPixelsPerUnit(), own.max * painter.artPixelsPerUnit()};
    if ((!picture && !solid_) || fillAmount <= 0 || isEmpty(rect)) return;

    const float amount = std::min(fillAmount, 1.0f);
    const bool isSector = fill == Fill::Clockwise && amount < 1;
    // A partial clockwise fill is never sliced. For the others the rectangle is shortened before
    // slicing, which is what keeps the ends of a bar.
    if (fit == Fit::Stretch && isSliced(picture) && !isSector) {
        drawSliced(painter, *this, filledPart(rect, fill, amount));
        return;
    }
    const Rect whole = fitted(rect, picture.size(), fit);
    // Cutting to the rectangle matters for Cover, where the whole is larger. The fill then counts
    // from what is visible, not from the whole picture.
    const Rect shown = filledPart(intersection(whole, rect), fill, amount);
    // Size on screen over the picture's own: 100 by 50 drawn at 200 by 150 gives 2 and 3, and the
    // larger counts.
    const Vec2 stretch = picture ? fractionOf({{}, picture.size()}, whole.size()) : Vec2{1, 1};
    const float enlargement = std::max(stretch.x, stretch.y);
    if (isSector) {
        drawSector(painter, *this, shown, whole, enlargement);
    } else {
        const Rect part{fractionOf(whole, shown.min), fractionOf(whole, shown.max)};
        painter.polygon(picture, cornersOf(shown, part, colour), blend, enlargement);
    }
}

}  // namespace ostrel
