#pragma once

#include "engine/core/math.h"
#include "engine/render/painter.h"
#include "engine/scene/component.h"

namespace ostrel {

// A component that shows something. Its order and depth are its node's.
class Drawable : public Component {
public:
    Colour colour;  // multiplies what is drawn
    Blend blend = Blend::Normal;
};

}  // namespace ostrel
