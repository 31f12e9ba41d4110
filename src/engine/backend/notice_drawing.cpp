// A notice's pixels, composed in main memory: it changes only when its button is held or let go.
#include <cairo.h>

#include <array>
#include <cmath>

#include "engine/backend/notice.h"
#include "engine/render/picture_data.h"
#include "engine/text/shaped_text.h"

namespace ostrel {
namespace {

// As the game's own buttons sink under a finger.
constexpr float kHeldScale = 0.9f;
constexpr int kBytesPerPixel = 4;

using Cairo = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Both have premultiplied pixels of four bytes, alpha highest.
Surface surfaceOf(Bitmap& bitmap) {
    return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                                CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height,
                                                bitmap.width * kBytesPerPixel),
            cairo_surface_destroy};
}

// From the notice's design pixels to those of the bitmap, whose y axis points down.
struct ToPixels {
    Vec2 size;
    float scale = 1;

    Vec2 operator()(Vec2 at) const { return Vec2{at.x + size.x / 2, size.y / 2 - at.y} * scale; }
};

// The lines between the nine cells of a sliced picture, from its top left, along one axis.
using Cuts = std::array<float, 4>;

// Copies one cell. The clip is not smoothed, so that neighbouring cells meet without a seam.
void copyCell(cairo_t* cairo, cairo_surface_t* source, Rect from, Rect to) {
    cairo_save(cairo);
    cairo_set_antialias(cairo, CAIRO_ANTIALIAS_NONE);
    cairo_rectangle(cairo, to.min.x, to.min.y, to.size().x, to.size().y);
    cairo_clip(cairo);
    cairo_translate(cairo, to.min.x, to.min.y);
    cairo_scale(cairo, to.size().x / from.size().x, to.size().y / from.size().y);
    cairo_set_source_surface(cairo, source, -from.min.x, -from.min.y);
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_GOOD);
    cairo_paint(cairo);
    cairo_restore(cairo);
}

void drawPicture(cairo_t* cairo, const Notice::Layer& layer, const ToPixels& toPixels) {
    const PictureData& picture = *layer.picture.data();
    const PictureHeader& header = picture.entry->header;
    Bitmap pixels;
    picture.atlas->readPixels(*picture.entry, pixels);
    const Surface source = surfaceOf(pixels);

    // Where the borders do not fit, all shrink alike, so that round corners stay round.
    const PictureHeader::Sides& borders = header.borders;
    const Vec2 box = layer.at.size();
    float shrink = layer.sliceScale;
    if ((borders.left + borders.right) * shrink > box.x) shrink = box.x / (borders.left + borders.right);
    if ((borders.top + borders.bottom) * shrink > box.y) shrink = box.y / (borders.top + borders.bottom);

    // The stored pixels start at the inked part's top left, in texels.
    const float texels = picture.texelsPerUnit;
    const Vec2 inked{header.inked.left, header.height - header.inked.top};
    const Cuts fromX{0, borders.left, header.width - borders.right, header.width};
    const Cuts fromY{0, borders.top, header.height - borders.bottom, header.height};
    const Vec2 topLeft = toPixels({layer.at.min.x, layer.at.max.y});
    const Vec2 bottomRight = toPixels({layer.at.max.x, layer.at.min.y});
    const float pixelsPerUnit = shrink * toPixels.scale;
    const Cuts toX{topLeft.x, topLeft.x + borders.left * pixelsPerUnit,
                   bottomRight.x - borders.right * pixelsPerUnit, bottomRight.x};
    const Cuts toY{topLeft.y, topLeft.y + borders.top * pixelsPerUnit,
                   bottomRight.y - borders.bottom * pixelsPerUnit, bottomRight.y};

    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect from{(Vec2{fromX[column], fromY[row]} - inked) * texels,
                            (Vec2{fromX[column + 1], fromY[row + 1]} - inked) * texels};
            const Rect to{{std::round(toX[column]), std::round(toY[row])},
                          {std::round(toX[column + 1]), std::round(toY[row + 1])}};
            if (from.size().x > 0 && from.size().y > 0 && to.size().x > 0 && to.size().y > 0)
                copyCell(cairo, source.get(), from, to);
        }
    }
}

void drawText(cairo_t* cairo, const Notice::Layer& layer, const std::string& language,
              const ToPixels& toPixels) {
    const ShapedText shaped(layer.text, layer.style, layer.at.size(), language);
    Bitmap pixels = shaped.rasterise(toPixels.scale);
    const Rect area = shaped.bitmapArea(toPixels.scale);
    const Vec2 corner = toPixels(layer.at.centre() + Vec2{area.min.x, area.max.y});
    const Surface source = surfaceOf(pixels);
    cairo_set_source_surface(cairo, source.get(), std::round(corner.x), std::round(corner.y));
    cairo_paint(cairo);
}

}  // namespace

Bitmap drawNotice(const Notice& notice, float scale, bool held) {
    const ToPixels toPixels{notice.size, scale};
    Bitmap canvas(std::max(1, static_cast<int>(std::lround(notice.size.x * scale))),
                  std::max(1, static_cast<int>(std::lround(notice.size.y * scale))));
    const Surface surface = surfaceOf(canvas);
    const Cairo owner(cairo_create(surface.get()), cairo_destroy);
    cairo_t* cairo = owner.get();
    const Colour& background = notice.background;
    cairo_set_source_rgb(cairo, background.r, background.g, background.b);
    cairo_paint(cairo);

    const Vec2 buttonMiddle = toPixels(notice.button.centre());
    for (const Notice::Layer& layer : notice.layers) {
        cairo_save(cairo);
        if (held && layer.onButton) {
            cairo_translate(cairo, buttonMiddle.x, buttonMiddle.y);
            cairo_scale(cairo, kHeldScale, kHeldScale);
            cairo_translate(cairo, -buttonMiddle.x, -buttonMiddle.y);
        }
        if (layer.picture) {
            drawPicture(cairo, layer, toPixels);
        } else if (!layer.text.empty()) {
            drawText(cairo, layer, notice.language, toPixels);
        }
        cairo_restore(cairo);
    }
    cairo_surface_flush(surface.get());
    return canvas;
}

}  // namespace ostrel
