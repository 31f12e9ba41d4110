// The reef behind every scene, with drifting light, swaying weed and rising bubbles.
#pragma once

namespace ostrel {

class Node;

inline constexpr int kReefCount = 3;

// Adds a canvas that covers the screen, behind everything. Any `variant` will do: they go round a sunlit
// lagoon, a kelp forest and ruins at dusk. It moves only when it is drawn, so it costs a headless run
// nothing.
Node& addReefBackdrop(int variant = 0);

}  // namespace ostrel
