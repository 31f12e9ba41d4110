#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/picture.h"

namespace ostrel {

// A ribbon through some points, whose width and colour change evenly along it.
class Line final : public Drawable {
public:
    void draw(Painter& painter) override;

    std::vector<Vec2> points;  // world positions
    float startWidth = 10;     // art pixels
    float endWidth = 10;
    Colour startColour;
    Colour endColour;
    Picture picture;  // stretched from its left edge at the start to its right at the end; none is plain
};

}  // namespace ostrel
