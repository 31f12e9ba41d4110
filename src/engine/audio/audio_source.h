#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace ostrel {

struct SoundClip {
    std::string name;
    float length = 0;  // seconds

    // Among the clips that the content build has made. Finding one decodes nothing.
    static std::optional<SoundClip> find(std::string_view name);
};

// Plays one clip at a time. Without a sound device it behaves the same, in silence.
class AudioSource final : public Component {
public:
    const std::optional<SoundClip>& clip() const { return clip_; }
    void setClip(SoundClip clip);  // stops

    // Goes on if paused; otherwise starts from the beginning.
    void play();
    void pause();
    void stop();
    bool playing() const;

    float volume() const { return volume_; }
    void setVolume(float volume);

    bool loop = false;

private:
    enum class State { Stopped, Playing, Paused };

    void onDisable() override { stop(); }

    std::optional<SoundClip> clip_;
    float volume_ = 1;
    State state_ = State::Stopped;
    double endsAt_ = 0;
    double pausedAt_ = 0;
    std::uint64_t voice_ = 0;
};

}  // namespace ostrel
