#pragma once

#include <string_view>

#include "engine/render/picture.h"

namespace ostrel::kit {

// Green is for the main action, coral for closing and badges, violet for titles, gold for videos and offers,
// grey for what cannot be used, and teal for all else.
enum class Hue { Green, Teal, Violet, Coral, Gold, Grey };

// The hue's darkest tone, for outlines.
Colour darkTone(Hue hue);
// `shape` is "pill", "tile", "round" or "bar".
Picture slabPicture(std::string_view shape, Hue hue);

}  // namespace ostrel::kit
