#pragma once

namespace ostrel {

// Registers the start scene, the loading screen, the toast and the language panel.
void registerFrame();

}  // namespace ostrel
