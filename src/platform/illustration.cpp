/*
 * Builds the picture at the top of a dialog page in layers: the sea first, then an exhibit or an
 * octopus as children of the window node that addSeaWindow returns.
 */
#include "platform/illustration.h"

#include "engine/engine.h"
#include "frame/kit/kit.h"

namespace ostrel {

Node& addSeaWindow(Node& page, Picture sea) {
    // The centre lies 136 below the page's top and half the height is 110, so the window spans 26
    // to 246.
    return kit::image(page, sea, {0, -136}, {496, 220}).node().setAnchor(anchor::kTop);
}

// Only the rays sit in the clipped group, inset by 6 on each side; the picture itself may reach
// past the window's edge.
Node& addExhibit(Node& window, Picture picture, float size) {
    kit::rays(kit::group(window, {}, window.size() - Vec2{12, 12}).setClips(true), {}, 360);
    Node& exhibit = kit::bob(kit::icon(window, picture, {}, size).node(), 5);
    kit::twinkles(window, {}, {300, 160});
    return exhibit;
}

void addOctopus(Node& window, std::string_view mood, float x) {
    window.addChild("Octopus", {x, -72}).setScale(0.78f).add<Skeleton>("octopus").play(mood, true);
}

}  // namespace ostrel
