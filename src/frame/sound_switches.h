// The music and sound-effect switches, as the settings and the pause menu both show them.
#pragma once

#include "engine/core/ref.h"

namespace ostrel {

class Node;

struct SoundSwitches {
    Ref<Node> pausedERed;  // crosses out the music's switch
    Ref<Node> pausedSRed;  // and that of the sound effects

    void show() const;
    void flipMusic() const;
    void flipEffects() const;
};

}  // namespace ostrel
