// Turns a shaped text into pixels.
#include <pango/pangocairo.h>

#include <algorithm>

#include "engine/text/fonts.h"
#include "engine/text/shaped_text.h"

namespace ostrel {
namespace {

// The fallback faces are only bold. A stroke this wide, of the font's size, brings them near the main one's
// black.
constexpr float kThickening = 0.03f;
// Multiplied by the font size in pixels, like the one above: at 100 pixels this strokes 1.2 pixels
// wide where the other strokes 3.
constexpr float kDenseThickening = 0.012f;  // for scripts whose strokes would run together
constexpr double kCurveTolerance = 0.15;    // pixels
constexpr int kLongestSide = 4096;

using Cairo = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Takes the surface over.
Cairo drawOn(cairo_surface_t* surface) {
    // The context takes its own reference to the surface, so dropping the caller's here leaves the
    // context as the holder, and both go together.
    Cairo cairo(cairo_create(surface), cairo_destroy);
    cairo_surface_destroy(surface);
    return cairo;
}

// Glyphs of one face and one colour.
struct Run {
    // A copied path belongs to the caller and has to be released with cairo's own function, hence
    // the deleter.
    std::unique_ptr<cairo_path_t, decltype(&cairo_path_destroy)> path;
    Colour colour;
    float thickening = 0;  // of the font's size
};

// The test for the main typeface comes last and overrides the others. `family` points into the
// description, so that may be freed only after the last look at it.
float thickeningOf(PangoFont* font) {
    PangoFontDescription* description = pango_font_describe(font);
    const std::string_view family = pango_font_description_get_family(description);
    float thickening = family.find("CJK") != std::string_view::npos ? kDenseThickening : kThickening;
    if (family.starts_with(kMainTypeface)) thickening = 0;
    pango_font_description_free(description);
    return thickening;
}

// The first colour attribute on the item wins. Only red, green and blue come from it, scaled from
// 16 bits (65535 becomes 1); alpha stays that of the style, so tagged words are as transparent as
// the rest.
Colour colourOf(const PangoItem& item, Colour plain) {
    for (const GSList* link = item.analysis.extra_attrs; link != nullptr; link = link->next) {
        if (const PangoAttrColor* tag = pango_attribute_as_color(static_cast<PangoAttribute*>(link->data))) {
            const auto narrow = [](guint16 channel) { return static_cast<float>(channel) / G_MAXUINT16; };
            return {narrow(tag->color.red), narrow(tag->color.green), narrow(tag->color.blue), plain.a};
        }
    }
    return plain;
}

// The paths come out in pixels; `origin` is in pixels too.
void traceLine(const PangoLayoutLine& line, Vec2 origin, float scale, Colour colour, std::vector<Run>& runs) {
    // Cairo skips glyphs that lie outside a surface, so this one has no edges.
    const Cairo tracer = drawOn(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
    cairo_t* cairo = tracer.get();
    for (const GSList* link = line.runs; link != nullptr; link = link->next) {
        const auto& run = *static_cast<PangoGlyphItem*>(link->data);
        PangoFont* font = run.item->analysis.font;
        if (font == nullptr) continue;
        // Outlines are taken at the shaping size and scaled afterwards, or cairo would load the face at every
        // scale.
        pango_cairo_glyph_string_path(cairo, font, run.glyphs);
        // cairo hands a path back through the inverse of the current matrix, so this sets up the
        // opposite of what is wanted: a point p comes out as p * scale + origin. With scale 2 and
        // origin 10, 5 becomes 20. `scale` must not be 0.
        cairo_translate(cairo, -origin.x / scale, -origin.y / scale);
        cairo_scale(cairo, 1 / scale, 1 / scale);
        runs.push_back(
            {{cairo_copy_path(cairo), cairo_path_destroy}, colourOf(*run.item, colour), thickeningOf(font)});
        // The next run must again be traced unscaled and from an empty path, or it would carry
        // this one's glyphs along.
        cairo_identity_matrix(cairo);
        cairo_new_path(cairo);
        // Pango counts in 1/1024 units: an advance of 2048 at scale 3 moves the pen by 6 pixels.
        origin.x += static_cast<float>(pango_glyph_string_get_width(run.glyphs)) / PANGO_SCALE * scale;
    }
}

void setColour(cairo_t* cairo, Colour colour) {
    cairo_set_source_rgba(cairo, colour.r, colour.g, colour.b, colour.a);
}

// A stroke lies half inside the outline and half outside, so each edge grows by half of
// `strokeWidth`. The stroke keeps the path for the fill, and the fill clears it for the next run.
void fillAndStroke(cairo_t* cairo, const Run& run, float strokeWidth) {
    cairo_append_path(cairo, run.path.get());
    if (strokeWidth > 0) {
        cairo_set_line_width(cairo, strokeWidth);
        cairo_stroke_preserve(cairo);
    }
    cairo_fill(cairo);
}

}  // namespace

Rect ShapedText::bitmapArea(float detail) const {
    // Room for the outline, the wider of the two thickenings and one pixel of soft edge. The
    // shadow falls downwards, so only the low y side makes room for it.
    const float reach = style_.outlineWidth + kThickening * fit_.fontSize + 1 / detail;
    const Vec2 low = (ink_.min - Vec2{reach, reach + std::max(style_.shadow, 0.0f)}) * detail;
    const Vec2 high = (ink_.max + Vec2{reach, reach}) * detail;
    static constexpr float kLimit = kLongestSide / 2.0f;
    // Rounds away from the centre to whole pixels, then returns to art pixels. At detail 2, 10.3
    // pixels become 11, or 5.5 art pixels. The clamp keeps each side within 4096 pixels.
    const auto outward = [detail](float pixels) {
        return std::clamp(std::ceil(pixels), -kLimit, kLimit) / detail;
    };
    return {{-outward(-low.x), -outward(-low.y)}, {outward(high.x), outward(high.y)}};
}

Bitmap ShapedText::rasterise(float detail) const {
    const Rect area = bitmapArea(detail);
    Bitmap bitmap(std::max(1, static_cast<int>(std::lround(area.size().x * detail))),
                  std::max(1, static_cast<int>(std::lround(area.size().y * detail))));
    // Tracing divides by the scale, so a text without one ends here.
    if (scale_ <= 0) return bitmap;
    // cairo draws straight into the bitmap's memory, in rows of width * 4 bytes, so the pixels
    // must stay where they are while the context lives.
    const Cairo owner = drawOn(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, bitmap.width,
        bitmap.height, bitmap.width * 4));
    cairo_t* cairo = owner.get();
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_set_tolerance(cairo, kCurveTolerance);

    std::vector<Run> runs;
    for (std::size_t line = 0; line < lineOrigins_.size(); ++line) {
        // From the centre with y upward to the top left corner with y downward. With the area's
        // top at 20, a baseline at 5 and detail 2, the baseline is 30 pixels down.
        const Vec2 origin =
            Vec2{lineOrigins_[line].x - area.min.x, area.max.y - lineOrigins_[line].y} * detail;
        traceLine(*pango_layout_get_line_readonly(layout_.get(), static_cast<int>(line)),
                  {origin.x, std::round(origin.y)}, scale_ * detail, style_.colour, runs);
    }

    const float fontPixels = fit_.fontSize * detail;
    if (style_.outlineWidth > 0 || style_.shadow > 0) {
        // The runs are first gathered into one silhouette, so that a translucent outline is not
        // laid twice where neighbouring glyphs overlap.
        cairo_push_group_with_content(cairo, CAIRO_CONTENT_ALPHA);
        for (const Run& run : runs) {
            // Doubled because the inner half of the stroke is hidden under the letter: an outline
            // of 2 needs a stroke of 4.
            fillAndStroke(cairo, run, 2 * style_.outlineWidth * detail + run.thickening * fontPixels);
        }
        cairo_pattern_t* silhouette = cairo_pop_group(cairo);
        setColour(cairo, style_.outline);
        cairo_mask(cairo, silhouette);
        if (style_.shadow > 0) {
            // The shadow is the same silhouette moved down, by whole pixels so that it is not
            // resampled. The matrix is reset afterwards, or the letters would move too.
            cairo_translate(cairo, 0, std::round(style_.shadow * detail));
            cairo_mask(cairo, silhouette);
            cairo_identity_matrix(cairo);
        }
        cairo_pattern_destroy(silhouette);
    }
    // The letters go on after the whole outline, so that no glyph's outline covers the letter
    // beside it.
    for (const Run& run : runs) {
        setColour(cairo, run.colour);
        fillAndStroke(cairo, run, run.thickening * fontPixels);
    }
    return bitmap;
}

}  // namespace ostrel
