#pragma once

#include <string_view>

#include "engine/render/picture.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"

namespace ostrel {

class Image;
class Label;

// A picture in a bubble over a small plate, for the edges of the main page. It is 112 each way.
struct SideButton {
    static constexpr Vec2 kBadgeAt{38, 40};

    Node& node;
    Image& icon;
    Label& label;
};

// `caption` is a key of the text table; leave it empty to write a count or a time on the plate.
SideButton addSideButton(Node& parent, Vec2 at, Picture icon, std::string_view caption, ClickHandler onClick);

}  // namespace ostrel
