/*
 * Builds the kit's two text styles and the label nodes that wear them; caption is label with a
 * table lookup in front.
 */
#include "frame/kit/labels.h"

#include <algorithm>

#include "data/texts.h"

namespace ostrel::kit {

TextStyle ink(float size, Align align) {
    return {.size = size, .colour = rgb(0x6b3a10), .align = align};
}

TextStyle outlined(float size, Hue hue, Align align) {
    // Any less, and small white text is lost on cream or gold.
    constexpr float kThinnestOutline = 3.6f;
    // At size 27 a tenth is 2.7, so the minimum of 3.6 applies; at 50 the outline is 5.
    return {.size = size,
            .outline = darkTone(hue),
            .outlineWidth = std::max(size * 0.1f, kThinnestOutline),
            .shadow = size * 0.07f,
            .align = align};
}

Label& caption(Node& parent, std::string_view key, Vec2 at, Vec2 box, const TextStyle& style) {
    // An empty key skips the lookup and leaves the label blank for code to fill in.
    return label(parent, at, box, style, key.empty() ? std::string() : translate(key));
}

Label& label(Node& parent, Vec2 at, Vec2 box, const TextStyle& style, std::string text) {
    return parent.addChild("Text", at).setSize(box).add<Label>(std::move(text), style);
}

}  // namespace ostrel::kit
