#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/drawable.h"

namespace ostrel {

class ShapedText;

enum class Align { Left, Centre, Right };

// Lengths are art pixels.
struct TextStyle {
    float size = 32;
    Colour colour;
    Colour outline;
    float outlineWidth = 0;
    float shadow = 0;  // the outline is drawn again this much lower
    Align align = Align::Centre;
    bool wrap = true;         // may break into lines, once shrinking a little is not enough
    bool breakWords = false;  // a word too long for a line, such as a folder's path, breaks where it must
    bool markup = true;       // reads <color=#RRGGBB>...</color>; off for anything a player has typed

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// UTF-8 text in any script, centred vertically in its node's rectangle. It shrinks, then wraps, to fit the
// rectangle; along an axis where that has no size, it takes what it needs. Nothing is shaped until the label
// is drawn or measured.
class Label final : public Drawable {
public:
    struct Fit {
        Vec2 extent;
        float fontSize = 0;
        bool spills = false;
        int lines = 0;
        float baseline = 0;  // of the first line, from the middle of the rectangle
        Rect ink;  // of the letters and their marks, without the outline, from the middle of the rectangle
    };

    explicit Label(std::string text = {}, const TextStyle& style = {});
    ~Label() override;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    std::string plainText() const;  // without markup
    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);

    float preferredWidth() const;  // on one line, at full size
    Fit fit() const;               // how it comes out in its rectangle

    void draw(Painter& painter) override;

private:
    const ShapedText& shapedFor(Vec2 box) const;

    std::string text_;
    TextStyle style_;
    mutable std::unique_ptr<ShapedText> shaped_;
};

// Chooses glyph forms and line breaking for all labels: "en", "ja", "zh-TW".
void setTextLanguage(std::string_view tag);

}  // namespace ostrel
