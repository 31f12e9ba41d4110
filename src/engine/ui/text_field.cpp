/*
 * Edits a UTF-8 string at its end and mirrors it into a label after each change. The input router
 * sends typed text and keys to whichever field its focus reference names, so focus(), blur() and
 * focused() work on that one shared reference. A separate caret label follows the end of the text
 * and blinks by the game clock.
 */
#include "engine/ui/text_field.h"

#include <algorithm>

#include "engine/runtime.h"
#include "engine/ui/input_router.h"

namespace ostrel {
namespace {

constexpr double kBlinkSeconds = 0.5;
constexpr std::string_view kCaret = "|";

// Bytes of the form 10xxxxxx only continue a character, so counting the others counts characters:
// the two bytes of "é" count as one.
bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0U) == 0x80U;
}
bool isControl(char byte) {
    return static_cast<unsigned char>(byte) < ' ' || byte == '\x7f';
}
bool isDigit(char byte) {
    return byte >= '0' && byte <= '9';
}

}  // namespace

TextField::TextField(Label& label, int maxCharacters) : label_(label), maxCharacters_(maxCharacters) {
    TextStyle style = label.style();
    style.markup = false;
    style.wrap = false;
    label.setStyle(style);
}

void TextField::setText(std::string_view text) {
    text_.clear();
    type(text);
}

bool TextField::focused() const {
    return Engine::current().input().focus.get() == this;
}

void TextField::focus() {
    Engine::current().input().focus = this;
}

void TextField::blur() {
    if (focused()) Engine::current().input().focus = nullptr;
}

void TextField::type(std::string_view typed) {
    auto characters = std::ssize(text_) - std::count_if(text_.begin(), text_.end(), continuesCharacter);
    for (const char byte : typed) {
        if (isControl(byte) || (digitsOnly && !isDigit(byte))) continue;
        // Stops at the first byte of a character too many, so none is cut in half. With a limit of
        // 3 and "ab" present, typing "éx" adds both bytes of "é" and drops "x".
        if (!continuesCharacter(byte) && ++characters > maxCharacters_) break;
        text_ += byte;
    }
    label_->setText(text_);
}

void TextField::pressKey(std::string_view key) {
    if (key == "Backspace") {
        while (!text_.empty() && continuesCharacter(text_.back())) text_.pop_back();
        if (!text_.empty()) text_.pop_back();
        label_->setText(text_);
    } else if (key == "Return" || key == "Keypad Enter") {
        // The focus goes first, so that onSubmit can give it back.
        blur();
        onSubmit();
    }
}

void TextField::onWake() {
    TextStyle style = label_->style();
    style.align = Align::Centre;
    caret_ = label_->node().addChild("Caret").setActive(false);
    caret_->add<Label>(std::string(kCaret), style);
}

void TextField::onUpdate() {
    caret_->setActive(focused());
}

void TextField::onBeforeDraw() {
    if (!focused()) return;
    const float room = label_->node().size().x;
    const float width = text_.empty() ? 0 : label_->fit().extent.x;
    const Align align = label_->style().align;
    // Measured from the label's centre. With room 200 and text 60 wide, the caret stands at -40
    // for left, 100 for right and 30 for centred text.
    const float end = align == Align::Left ? width - room / 2 : (align == Align::Right ? room : width) / 2;
    const bool lit = static_cast<std::int64_t>(gameSeconds() / kBlinkSeconds) % 2 == 0;
    caret_->pose() = {.offset = {end, 0}, .alpha = lit ? 1.0f : 0.0f};
}

}  // namespace ostrel
