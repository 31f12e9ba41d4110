#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/audio_source.h"

namespace ostrel {

// Where sound goes. A voice is one playing of a clip; one that has ended, or 0, is ignored.
class SoundOutput {
public:
    using Voice = std::uint64_t;

    virtual ~SoundOutput() = default;
    virtual Voice play(const SoundClip& clip, float volume, bool loop) = 0;
    virtual void setVolume(Voice voice, float volume) = 0;
    virtual void setPaused(Voice voice, bool paused) = 0;
    virtual void stop(Voice voice) = 0;
    // Silences everything while the game is in the background.
    virtual void setSuspended(bool suspended) = 0;
};

// Null when there is no sound device.
std::unique_ptr<SoundOutput> openSoundDevice();

}  // namespace ostrel
