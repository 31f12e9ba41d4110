#pragma once

namespace ostrel {

// The boxes, the gifts and the side event.
void registerGiftPanels();

}  // namespace ostrel
