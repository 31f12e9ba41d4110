// The window on the sea at the top of a dialog's page.
#pragma once

#include <string_view>

#include "engine/render/picture.h"
#include "engine/scene/node.h"

namespace ostrel {

// It is 496 by 220, and takes the top 246 of the page.
Node& addSeaWindow(Node& page, Picture sea = "panels/sea_calm");
// Floats a picture in the middle of it, in rays of light.
Node& addExhibit(Node& window, Picture picture, float size = 190);
// Seats the octopus in it. The mood is "cheer" or "sulk".
void addOctopus(Node& window, std::string_view mood, float x = 0);

}  // namespace ostrel
