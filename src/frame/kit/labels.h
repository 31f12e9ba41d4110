#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "frame/kit/hue.h"

namespace ostrel::kit {

// Brown, for cream pages and cards.
TextStyle ink(float size, Align align = Align::Centre);
// White with an outline in the hue's darkest tone, for everything coloured.
TextStyle outlined(float size, Hue hue = Hue::Teal, Align align = Align::Centre);

// A fixed text, looked up in the text table. It shrinks, then wraps, to fit its box.
Label& caption(Node& parent, std::string_view key, Vec2 at, Vec2 box, const TextStyle& style);
// A label for code to fill in: a count, a time, a price.
Label& label(Node& parent, Vec2 at, Vec2 box, const TextStyle& style, std::string text = {});

}  // namespace ostrel::kit
