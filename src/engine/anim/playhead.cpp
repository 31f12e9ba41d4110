/*
 * Turns the game clock into a position in an animation and into the wait for its next event or lap
 * end, from which timers are set.
 */
#include "engine/anim/playhead.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/scene/scheduler.h"

namespace ostrel {

Playhead::Playhead(const Animation& animation, bool loop, float speed)
    : animation_(&animation), loop_(loop), speed_(speed), markedAt_(gameSeconds()) {}

double Playhead::elapsed() const {
    return elapsedAtMark_ + (gameSeconds() - markedAt_) * speed_;
}

float Playhead::time() const {
    const double duration = animation_->duration;
    return static_cast<float>(loop_ ? std::fmod(elapsed(), duration) : std::min(elapsed(), duration));
}

void Playhead::setSpeed(float speed) {
    // Must be read at the old speed, before the mark and the speed change.
    elapsedAtMark_ = elapsed();
    markedAt_ = gameSeconds();
    speed_ = speed;
}

float Playhead::secondsToCue() const {
    const std::vector<AnimationEvent>& events = animation_->events;
    const double withinLap = nextEvent_ < events.size() ? events[nextEvent_].time : animation_->duration;
    // With laps of 2 s, one end taken, an event at 0.5, 2.1 elapsed and speed 2, this is (2 + 0.5
    // - 2.1) / 2 = 0.2. Ask hasCue first, as it rules out speed 0.
    return static_cast<float>((ends_ * double{animation_->duration} + withinLap - elapsed()) / speed_);
}

bool Playhead::cueIsDue() const {
    return hasCue() && secondsToCue() <= kTimeTolerance;
}

const AnimationEvent* Playhead::takeCue() {
    if (nextEvent_ < animation_->events.size()) return &animation_->events[nextEvent_++];
    nextEvent_ = 0;
    ++ends_;
    return nullptr;
}

// An end may be taken a hair early, within the tolerance; max keeps it from coming twice.
void Playhead::skipPastLaps() {
    if (loop_ && animation_->events.empty())
        ends_ = std::max(ends_, static_cast<int>(elapsed() / animation_->duration));
}

}  // namespace ostrel
