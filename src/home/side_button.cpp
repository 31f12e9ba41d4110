#include "home/side_button.h"

#include "frame/kit/kit.h"

namespace ostrel {

SideButton addSideButton(Node& parent, Vec2 at, Picture icon, std::string_view caption,
                         ClickHandler onClick) {
    Node& button = kit::pressable(parent, at, {112, 112}, std::move(onClick));
    button.addChild("Bubble", {0, -3}).setScale(0.88f).add<Sprite>("home/side_button");
    Image& picture = kit::icon(button, icon, {0, 7}, 74);
    button.addChild("Plate", {0, -41}).add<Sprite>("home/side_plate");
    // A little above the plate's middle: a caption's capitals are centred in its box, and its tails and marks
    // below, with the outline's shadow, reach further down than anything reaches up.
    constexpr Vec2 kCaptionAt{0, -38};
    return {button, picture, kit::caption(button, caption, kCaptionAt, {106, 30}, kit::outlined(20))};
}

}  // namespace ostrel
