#pragma once

#include <cstddef>

#include "engine/anim/rig.h"

namespace ostrel {

// How far one animation has got. It works that out from the clock when asked, so it needs no stepping.
class Playhead final {
public:
    Playhead() = default;
    Playhead(const Animation& animation, bool loop, float speed);

    const Animation* animation() const { return animation_; }
    bool loops() const { return loop_; }
    double elapsed() const;  // in the animation's own seconds, over all laps
    float time() const;      // within the animation
    void setSpeed(float speed);

    // The cues are the events and then the end, lap after lap.
    bool hasCue() const { return animation_ != nullptr && speed_ > 0 && (loop_ || ends_ == 0); }
    float secondsToCue() const;
    bool cueIsDue() const;
    // Steps past the next cue: the event, or null for the end of a lap.
    const AnimationEvent* takeCue();
    // Drops the cues of laps that went by while nobody was listening.
    void skipPastLaps();

private:
    const Animation* animation_ = nullptr;
    bool loop_ = false;
    float speed_ = 1;
    double markedAt_ = 0;  // game time at which `elapsedAtMark_` was true
    double elapsedAtMark_ = 0;
    int ends_ = 0;
    std::size_t nextEvent_ = 0;
};

}  // namespace ostrel
