#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/render/picture.h"

namespace ostrel {

enum class Blend { Normal, Additive };

// What Component::draw draws with. Coordinates are art pixels around the node's pivot; the node's transform,
// alpha, clipping and order are applied on top.
class Painter final {
public:
    void picture(Picture picture, const Affine& placement, Colour colour, Blend blend);

    // Stretches a part of a picture, given as fractions of its bounds from the bottom left, over four
    // corners: bottom left, bottom right, top right, top left.
    void quad(Picture picture, Rect part, const std::array<Vec2, 4>& corners, Colour colour, Blend blend);
};

}  // namespace ostrel
