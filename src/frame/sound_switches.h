// The music and sound-effect switches, as the settings and the pause menu both show them.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/button.h"

namespace ostrel {

class Node;

struct SoundSwitches {
    Ref<Node> pausedERed;  // crosses out the music's switch
    Ref<Node> pausedSRed;  // and that of the sound effects

    // Puts the two side by side in a well 496 by 208, each with its name under it.
    void layOut(Node& well, ClickHandler onMusic, ClickHandler onEffects);
    void show() const;
    void flipMusic() const;
    void flipEffects() const;
};

}  // namespace ostrel
