// The one place that knows all of the game's folders, and joins them.
#pragma once

namespace ostrel {

// Registers every scene, panel and template with the running engine.
void registerEverything();
// Sets the callbacks through which the lower folders reach the higher ones.
void connectCallbacks();
// Makes the objects that last for the whole run, once the first scene has loaded.
void runStartUpHooks();

}  // namespace ostrel
