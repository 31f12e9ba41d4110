/*
 * Keeps one shaped copy of the text for drawing and for measuring its fit. It is made on demand in
 * shapedFor, dropped when the text or style changes, and replaced when the box or language differs
 * from those it was shaped for. Boxes are in art pixels, whatever the node's own unit.
 */
#include "engine/text/label.h"

#include <algorithm>

#include "engine/core/global.h"
#include "engine/scene/node.h"
#include "engine/text/markup.h"
#include "engine/text/shaped_text.h"

namespace ostrel {
namespace {

Global<std::string> textLanguage{"en"};

// A negative size becomes zero, which sets no limit along that axis.
Vec2 boxOf(Vec2 size) {
    return {std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
}

}  // namespace

Label::Label(std::string text, const TextStyle& style) : text_(std::move(text)), style_(style) {}
Label::~Label() = default;

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    shaped_.reset();
}

std::string Label::plainText() const {
    return style_.markup ? parseMarkup(text_).plain : text_;
}

void Label::setStyle(const TextStyle& style) {
    if (style == style_) return;
    style_ = style;
    shaped_.reset();
}

float Label::preferredWidth() const {
    // Shaped without a box, so nothing shrinks or wraps it, and apart from the kept copy, which
    // stays as it is.
    return text_.empty() ? 0 : ShapedText(text_, style_, {}, *textLanguage).fit().extent.x;
}

Label::Fit Label::fit() const {
    return shapedFor(boxOf(node().size() * (node().underCanvas() ? 1 : kArtPixelsPerWorldUnit))).fit();
}

void Label::draw(Painter& painter) {
    if (text_.empty()) return;
    const Rect rect = node().rect();
    const float unit = painter.artPixelsPerUnit();
    const Vec2 box = boxOf(rect.size() * unit);
    // The rows of a long list are shaped as they scroll into view, not all at once.
    if (box.x > 0 && box.y > 0 && !painter.mayShow({rect.min * unit, rect.max * unit}, style_.size)) return;
    painter.text(shapedFor(box), rect.centre() * unit, colour, blend);
}

const ShapedText& Label::shapedFor(Vec2 box) const {
    if (!shaped_ || !shaped_->isFor(box, *textLanguage)) {
        shaped_ = std::make_unique<ShapedText>(text_, style_, box, *textLanguage);
    }
    return *shaped_;
}

void setTextLanguage(std::string_view tag) {
    // Labels are not told: each compares languages when it next needs its shaped text.
    textLanguage = std::string(tag);
}

}  // namespace ostrel
