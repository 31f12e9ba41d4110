/*
 * Hangs a VictoryGift component on a new child node of the parent; MyStart does nothing.
 */
#include "engine/engine.h"
#include "play/crown_meter.h"

namespace ostrel {

VictoryGift& VictoryGift::addTo(Node& parent, Vec2 at) {
    return parent.addChild("Crowns", at).add<VictoryGift>();
}
void VictoryGift::MyStart() {}

}  // namespace ostrel
