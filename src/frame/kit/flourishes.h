// Ornament in motion. All of it is worked out when drawn, so it costs a headless frame nothing, and it never
// fights a tween or moves a hit area.
#pragma once

#include "engine/scene/node.h"

namespace ostrel::kit {

// Slowly turning rays of light, to go behind a prize.
Node& rays(Node& parent, Vec2 at, float size, Colour colour = rgb(0xffe98a));
// Glints that come and go within an area.
Node& twinkles(Node& parent, Vec2 at, Vec2 area);
// Bubbles that rise from a line of that width, for about that distance.
Node& risingBubbles(Node& parent, Vec2 at, float width, float rise);
// One burst of sparkles, which clears itself away.
void sparkleBurst(Node& parent, Vec2 at, float radius = 140);

// These three return the node that they are given. `phase` is a fraction of the period.
Node& bob(Node& node, float height = 8, float period = 2.6f, float phase = 0);
Node& sway(Node& node, float degrees = 4, float period = 3.2f, float phase = 0);
Node& breathe(Node& node, float amount = 0.04f, float period = 1.6f);

// Grows the node from nothing with a little overshoot, now or after a delay.
void popIn(Node& node, float delay = 0);
// Swells the node for a moment, as something lands on it.
void bump(Node& node);

}  // namespace ostrel::kit
