// Shaping and fitting. Drawing is in text_raster.cpp.
#include "engine/text/shaped_text.h"

#include <fmt/core.h>
#include <pango/pango.h>

#include <algorithm>
#include <array>
#include <optional>

#include "engine/text/fonts.h"
#include "engine/text/markup.h"

namespace ostrel {
namespace {

// Of the font's size. Lines are spaced by these and not by the fonts' own generous metrics.
constexpr float kLinePitch = 1.2f;
constexpr float kTallLinePitch = 1.45f;  // scripts with marks above and below
constexpr float kCapHeight = 0.73f;
// Labels are laid out to look right in the main typeface's Latin letters, which reach 0.77 above their line
// and 0.22 below it. The marks of other letters must keep within about the same reach.
constexpr float kAscent = 0.8f;
constexpr float kDescent = 0.22f;

// Of the style's size.
constexpr float kShrinkBeforeWrapping = 0.8f;
constexpr float kShrinkOnTheLine = 0.8f;  // for the marks above and below letters, before they move instead
constexpr float kShrinkStep = 0.04f;

constexpr float kSmallestSize = 6;
constexpr float kSlack = 0.01f;

float fromPango(int units) {
    return static_cast<float>(units) / PANGO_SCALE;
}

struct Scripts {
    bool rightToLeft = false;
    bool tall = false;
    bool kana = false;
    bool hangul = false;
    bool marked = false;  // some letter has a mark above or below it, or is one
};

// The marks that the character is, or carries: one in "é", two in "ỗ", one in the Thai vowel "ำ". Those of
// kana stay within the square of the letter, like all else in it.
int marksOf(gunichar character, GUnicodeScript script) {
    if (script == G_UNICODE_SCRIPT_HIRAGANA || script == G_UNICODE_SCRIPT_KATAKANA) return 0;
    std::array<gunichar, G_UNICHAR_MAX_DECOMPOSITION_LENGTH> parts{};
    const gsize count = g_unichar_fully_decompose(character, TRUE, parts.data(), parts.size());
    return static_cast<int>(std::count_if(parts.begin(), parts.begin() + count, g_unichar_ismark));
}

Scripts scriptsOf(const std::string& text) {
    Scripts scripts;
    for (const char* at = text.c_str(); *at != 0; at = g_utf8_next_char(at)) {
        const gunichar character = g_utf8_get_char(at);
        const GUnicodeScript script = g_unichar_get_script(character);
        const int marks = marksOf(character, script);
        scripts.rightToLeft |= script == G_UNICODE_SCRIPT_ARABIC || script == G_UNICODE_SCRIPT_HEBREW;
        // Letters with two marks stacked on them reach up into the line above.
        scripts.tall |= script == G_UNICODE_SCRIPT_ARABIC || script == G_UNICODE_SCRIPT_THAI || marks > 1;
        scripts.kana |= script == G_UNICODE_SCRIPT_HIRAGANA || script == G_UNICODE_SCRIPT_KATAKANA;
        scripts.hangul |= script == G_UNICODE_SCRIPT_HANGUL;
        scripts.marked |= marks > 0;
    }
    return scripts;
}

// The main typeface has the Japanese forms of Han characters, so it serves for Japanese only.
const char* hanTypeface(std::string_view language, const Scripts& scripts) {
    if (scripts.kana || language.starts_with("ja")) return nullptr;
    if (language.starts_with("ko")) return "Noto Sans CJK KR";
    return language == "zh-TW" ? "Noto Sans CJK TC" : "Noto Sans CJK SC";
}

// Null for the main typeface. That has a few letters of other scripts, which must not be mixed into their
// words.
const char* typefaceFor(char32_t character, const char* han) {
    const bool widePunctuation = (character >= U'\u3000' && character <= U'\u303F') ||
                                 (character >= U'\uFF00' && character <= U'\uFF60');
    switch (g_unichar_get_script(character)) {
        case G_UNICODE_SCRIPT_GREEK:
        case G_UNICODE_SCRIPT_CYRILLIC: return "Noto Sans";
        case G_UNICODE_SCRIPT_HAN: return han;
        default: return widePunctuation ? han : nullptr;
    }
}

void addAttribute(PangoAttrList* list, PangoAttribute* attribute, std::size_t begin, std::size_t end) {
    attribute->start_index = static_cast<guint>(begin);
    attribute->end_index = static_cast<guint>(end);
    pango_attr_list_change(list, attribute);
}

bool hasHangul(std::string_view word) {
    for (const char* at = word.data(); at < word.data() + word.size(); at = g_utf8_next_char(at)) {
        if (g_unichar_get_script(g_utf8_get_char(at)) == G_UNICODE_SCRIPT_HANGUL) return true;
    }
    return false;
}

// Pango would break Korean between any two syllables, which reads badly in a short speech. What else the text
// holds, such as a folder's path, may still break where it must.
void keepWordsWhole(PangoAttrList* list, std::string_view text) {
    for (std::size_t begin = 0; begin < text.size();) {
        const std::size_t end = std::min(text.find_first_of(" \n", begin), text.size());
        if (hasHangul(text.substr(begin, end - begin)))
            addAttribute(list, pango_attr_allow_breaks_new(FALSE), begin, end);
        begin = end + 1;
    }
}

void setAttributes(PangoLayout* layout, const MarkedText& text, const std::string& language,
                   const Scripts& scripts) {
    PangoAttrList* list = pango_attr_list_new();
    const std::size_t length = text.plain.size();
    addAttribute(list, pango_attr_language_new(pango_language_from_string(language.c_str())), 0, length);
    addAttribute(list, pango_attr_insert_hyphens_new(FALSE), 0, length);
    if (scripts.hangul) keepWordsWhole(list, text.plain);
    const char* han = hanTypeface(language, scripts);
    const char* start = text.plain.c_str();
    for (const char* at = start; *at != 0; at = g_utf8_next_char(at)) {
        if (const char* typeface = typefaceFor(g_utf8_get_char(at), han)) {
            addAttribute(list, pango_attr_family_new(typeface), at - start, g_utf8_next_char(at) - start);
        }
    }
    for (const MarkedText::Span& span : text.spans) {
        const auto wide = [](float channel) { return static_cast<guint16>(channel * G_MAXUINT16); };
        addAttribute(list,
                     pango_attr_foreground_new(wide(span.colour.r), wide(span.colour.g), wide(span.colour.b)),
                     span.begin, span.end);
    }
    pango_layout_set_attributes(layout, list);
    pango_attr_list_unref(list);
}

void setTypeface(PangoLayout* layout) {
    PangoFontDescription* font = pango_font_description_new();
    static const std::string kFamilies = fmt::format("{},Noto Sans,Noto Sans CJK JP", kMainTypeface);
    pango_font_description_set_family_static(font, kFamilies.c_str());
    pango_font_description_set_weight(font, PANGO_WEIGHT_HEAVY);
    pango_font_description_set_absolute_size(font, kShapingSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
}

MarkedText readText(const std::string& text, bool markup) {
    const std::unique_ptr<char, decltype(&g_free)> valid(g_utf8_make_valid(text.c_str(), -1), g_free);
    return markup ? parseMarkup(valid.get()) : MarkedText{valid.get(), {}};
}

struct LineExtents {
    PangoRectangle ink{};
    PangoRectangle logical{};
};

LineExtents extentsOfLine(PangoLayout* layout, int index) {
    LineExtents extents;
    pango_layout_line_get_extents(pango_layout_get_line_readonly(layout, index), &extents.ink,
                                  &extents.logical);
    return extents;
}

std::uint64_t keyOf(const std::string& text, const TextStyle& style, Vec2 box, const std::string& language) {
    const Colour& fill = style.colour;
    const Colour& edge = style.outline;
    const std::array numbers{
        box.x,  box.y,  style.size, style.outlineWidth, style.shadow, fill.r, fill.g, fill.b, fill.a, edge.r,
        edge.g, edge.b, edge.a};
    return std::hash<std::string>{}(fmt::format("{} {} {} {} {} ", static_cast<int>(style.align), style.wrap,
                                                style.breakWords, style.markup, language)
                                        .append(reinterpret_cast<const char*>(numbers.data()), sizeof numbers)
                                        .append(text));
}

}  // namespace

ShapedText::ShapedText(const std::string& text, const TextStyle& style, Vec2 box, std::string language)
    : layout_(pango_layout_new(&fontContext()), g_object_unref),
      style_(style),
      box_(box),
      language_(std::move(language)),
      key_(keyOf(text, style, box, language_)) {
    MarkedText marked = readText(text, style.markup);
    const Scripts scripts = scriptsOf(marked.plain);
    rightToLeft_ = scripts.rightToLeft;
    linePitch_ = kShapingSize * (scripts.tall ? kTallLinePitch : kLinePitch);
    if (rightToLeft_) {
        // A mark in front makes it read from the right even if it starts with a Latin word.
        constexpr std::string_view kRightToLeftMark = "\u200F";
        marked.plain.insert(0, kRightToLeftMark);
        for (MarkedText::Span& span : marked.spans) {
            span.begin += kRightToLeftMark.size();
            span.end += kRightToLeftMark.size();
        }
    }
    setTypeface(layout_.get());
    if (style.breakWords) pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
    pango_layout_set_text(layout_.get(), marked.plain.c_str(), -1);
    setAttributes(layout_.get(), marked, language_, scripts);
    chooseLines();
    placeLines(scripts.marked ? clearOfMarks() : std::nullopt);
}

bool ShapedText::isFor(Vec2 box, const std::string& language) const {
    return distance(box, box_) < kSlack && language == language_;
}

Vec2 ShapedText::measure() const {
    const int lines = pango_layout_get_line_count(layout_.get());
    float width = 0;
    for (int line = 0; line < lines; ++line) {
        width = std::max(width, fromPango(extentsOfLine(layout_.get(), line).logical.width));
    }
    return {width, kShapingSize + linePitch_ * static_cast<float>(lines - 1)};
}

Vec2 ShapedText::wrapTo(float width) {
    pango_layout_set_width(layout_.get(), width > 0 ? static_cast<int>(width * PANGO_SCALE) : -1);
    return measure();
}

// The outline shrinks with the letters, and counts towards the width.
float ShapedText::scaleToFit(Vec2 extent) const {
    const float fullScale = style_.size / kShapingSize;
    float scale = fullScale;
    if (box_.x > 0)
        scale = std::min(scale, (box_.x + kSlack) / (extent.x + 2 * style_.outlineWidth / fullScale));
    if (box_.y > 0) scale = std::min(scale, (box_.y + kSlack) / extent.y);
    return scale;
}

void ShapedText::chooseLines() {
    const float fullScale = style_.size / kShapingSize;
    scale_ = scaleToFit(measure());
    if (!style_.wrap || box_.x <= 0 || scale_ >= fullScale * kShrinkBeforeWrapping) return;

    // Narrower lines allow larger letters until the box runs out of height. Wrapping must gain something.
    float bestWidth = 0;
    float best = scale_ * (1 + kShrinkStep);
    for (int step = 0;; ++step) {
        const float scale = fullScale * (1 - kShrinkStep * static_cast<float>(step));
        if (scale <= best) break;
        const float width = box_.x / scale - 2 * style_.outlineWidth / fullScale;
        if (const float fitting = scaleToFit(wrapTo(width)); fitting > best) {
            best = fitting;
            bestWidth = width;
        }
    }
    wrapTo(bestWidth);
    if (bestWidth > 0 && style_.align == Align::Centre) balanceLines(bestWidth);
    scale_ = scaleToFit(measure());
}

// Finds about the narrowest width that takes no more lines, so that the last line is not one lonely word.
void ShapedText::balanceLines(float width) {
    constexpr int kTries = 4;
    const float height = measure().y;
    float tooNarrow = width / 2;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const float middle = (tooNarrow + width) / 2;
        (wrapTo(middle).y > height ? tooNarrow : width) = middle;
    }
    wrapTo(width);
}

ShapedText::Placement ShapedText::latinPlacement() const {
    const float height = measure().y;
    return {height / 2 - kShapingSize * (1 + kCapHeight) / 2, height};
}

ShapedText::Reach ShapedText::inkReach() const {
    const PangoRectangle first = extentsOfLine(layout_.get(), 0).ink;
    const PangoRectangle last =
        extentsOfLine(layout_.get(), pango_layout_get_line_count(layout_.get()) - 1).ink;
    return {-fromPango(first.y), fromPango(last.y + last.height)};
}

// Marks that reach beyond the Latin letters may take what room the box has around those, keeping an outline's
// width from its edges. Where it has none, they take the room that the Latin letters and their outline would
// take; a box without a height sets no limit. The text keeps the baselines that Latin letters would have, so
// that it stays on the line of the labels beside it, and shrinks towards them until its marks fit. Where that
// would make it much smaller than its neighbours, it moves off its line, as little as it must.
std::optional<ShapedText::Placement> ShapedText::clearOfMarks() {
    const Reach ink = inkReach();
    const bool reachesFurther = ink.above > kAscent * kShapingSize || ink.below > kDescent * kShapingSize;
    if (!reachesFurther || scale_ <= 0) return std::nullopt;

    const Placement latin = latinPlacement();
    const float fullScale = style_.size / kShapingSize;
    const float edge = style_.outlineWidth / fullScale;  // the outline grows and shrinks with the letters
    const float drop = style_.shadow / fullScale;
    const float between = latin.height - kShapingSize;  // from the first baseline to the last
    const float height = ink.above + between + ink.below + 2 * edge + drop;
    if (box_.y <= 0) return Placement{latin.baseline, height};

    // Art pixels from the middle of the box, where the middle of the baselines stands: for one line, the
    // baseline itself.
    const float top =
        std::max((latin.baseline + kAscent * kShapingSize + edge) * scale_, box_.y / 2 - edge * scale_);
    const float bottom = std::min((latin.baseline - between - kDescent * kShapingSize - edge - drop) * scale_,
                                  -box_.y / 2 + edge * scale_);
    const float middle = (latin.baseline - between / 2) * scale_;
    // In the layout's units, from that middle.
    const float above = between / 2 + ink.above + edge;
    const float below = between / 2 + ink.below + edge + drop;

    const float onTheLine = std::min({scale_, (top - middle) / above, (middle - bottom) / below});
    const float least = std::min(scale_, fullScale * kShrinkOnTheLine);
    float moved = middle;
    if (onTheLine >= least) {
        scale_ = onTheLine;
    } else {
        // At the least size, as near its line as the room allows; centred in the room, and smaller, where
        // even that size does not fit.
        scale_ = std::min(least, (top - bottom) / (above + below));
        moved = std::max(bottom + below * scale_, std::min(middle, top - above * scale_));
    }
    return Placement{moved / scale_ + between / 2, height};
}

void ShapedText::placeLines(const std::optional<Placement>& clearOfMarks) {
    const float leastScale = std::min(kSmallestSize, style_.size) / kShapingSize;
    fit_.spills = scale_ < leastScale;
    scale_ = std::max(scale_, leastScale);
    fit_.fontSize = scale_ * kShapingSize;
    const float shrink = style_.size > 0 ? fit_.fontSize / style_.size : 1;
    style_.outlineWidth *= shrink;
    style_.shadow *= shrink;
    const Vec2 block = measure() * scale_;
    fit_.extent = {block.x + 2 * style_.outlineWidth, clearOfMarks ? clearOfMarks->height * scale_ : block.y};

    const float side = style_.align == Align::Centre ? 0 : style_.align == Align::Left ? -1.0f : 1.0f;
    const float blockCentre = side * (box_.x - fit_.extent.x) / 2;
    const float lineSide = rightToLeft_ ? std::abs(side) : side;
    float baseline =
        clearOfMarks ? clearOfMarks->baseline * scale_ : block.y / 2 - fit_.fontSize * (1 + kCapHeight) / 2;
    ink_ = {{blockCentre, 0}, {blockCentre, 0}};
    fit_.baseline = baseline;
    fit_.lines = pango_layout_get_line_count(layout_.get());
    for (int line = 0; line < fit_.lines; ++line) {
        const auto [ink, logical] = extentsOfLine(layout_.get(), line);
        const float width = fromPango(logical.width) * scale_;
        const Vec2 origin{blockCentre + lineSide * (block.x - width) / 2 - width / 2, baseline};
        lineOrigins_.push_back(origin);
        const Vec2 low = origin + Vec2{fromPango(ink.x), -fromPango(ink.y + ink.height)} * scale_;
        const Vec2 high = origin + Vec2{fromPango(ink.x + ink.width), -fromPango(ink.y)} * scale_;
        fit_.ink = line == 0 ? Rect{low, high}
                             : Rect{{std::min(fit_.ink.min.x, low.x), std::min(fit_.ink.min.y, low.y)},
                                    {std::max(fit_.ink.max.x, high.x), std::max(fit_.ink.max.y, high.y)}};
        ink_ = {{std::min(ink_.min.x, low.x), std::min(ink_.min.y, low.y)},
                {std::max(ink_.max.x, high.x), std::max(ink_.max.y, high.y)}};
        baseline -= linePitch_ * scale_;
    }
}

}  // namespace ostrel
