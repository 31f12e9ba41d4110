/*
 * Keeps the running tweens and moves them on once a step. A handle holds only a serial number, and
 * each call on it looks up the motion anew, so a handle to a finished tween does nothing. An empty
 * target marks a motion as over; pausing, killing, completing and failing all just clear it. The
 * motion itself stays in the list until the end of the next `step`, so callbacks may end or add
 * tweens while the list is being walked.
 */
#include "engine/tween/tweener.h"

#include <algorithm>

#include "engine/runtime.h"
#include "engine/scene/scheduler.h"

namespace ostrel {
namespace {

// Counts over all engines, so that a handle from an earlier run names nothing in a later one.
std::uint64_t tweensMade = 0;

// Without an engine there is nothing to find, so a handle may outlive it.
Motion* motionOf(Tween tween) {
    return Engine::exists() ? Engine::current().tweener().find(tween) : nullptr;
}

template <class Value>
Tween configure(Tween tween, Value Motion::*field, Value value) {
    if (Motion* motion = motionOf(tween)) motion->*field = std::move(value);
    return tween;
}

// `time` counts from the end of the delay. For a ping-pong of duration 2, time 2.5 is 1.25 laps:
// lap 1 runs backwards, so 0.25 becomes 0.75 before easing.
float progressOf(const Motion& motion, double time, bool finished) {
    const bool pingPong = motion.loop == Loop::PingPong;
    // An even number of ping-pong laps ends back at the start. This also catches a duration of 0
    // before the division below.
    if (finished) return pingPong && motion.laps % 2 == 0 ? 0 : 1;
    const double laps = std::max(time, 0.0) / motion.duration;
    const auto lap = static_cast<std::int64_t>(laps);
    const auto within = static_cast<float>(laps - static_cast<double>(lap));
    return eased(motion.ease, pingPong && lap % 2 == 1 ? 1 - within : within);
}

}  // namespace

// Serials only rise, which keeps the list sorted for `find`. The first is 1, so a default-made
// handle, with 0, matches nothing.
Tween Tweener::add(std::unique_ptr<Motion> motion, const Object& target, float duration) {
    motion->serial = ++tweensMade;
    motion->target = target.id();
    motion->duration = std::max(0.0f, duration);
    motions_.push_back(std::move(motion));
    return Tween(tweensMade);
}

Motion* Tweener::find(Tween tween) const {
    const auto place = std::partition_point(motions_.begin(), motions_.end(), [tween](const auto& motion) {
        return motion->serial < tween.serial_;
    });
    // A motion that is over may still be in the list, so finding the serial is not enough.
    const bool found = place != motions_.end() && (*place)->serial == tween.serial_ && (*place)->running();
    return found ? place->get() : nullptr;
}

void Tweener::step(double seconds) {
    // Those that callbacks add wait for the next frame.
    for (std::size_t i = 0, count = motions_.size(); i < count; ++i) {
        // Callbacks may add motions and make the vector move its pointers, but the motion itself
        // stays put, so this reference holds.
        Motion& motion = *motions_[i];
        if (!motion.running()) continue;
        try {
            advance(motion, seconds);
        } catch (const std::exception& error) {
            // Ends the tween that threw, so that it does not fail again each frame; the others go
            // on.
            motion.target = {};
            writeLog(LogLevel::Error, error.what());
        }
    }
    std::erase_if(motions_, [](const auto& motion) { return !motion->running(); });
}

void Tweener::advance(Motion& motion, double seconds) {
    motion.age += seconds;
    const double time = motion.age - motion.delay;
    if (time < -kTimeTolerance) return;
    if (!std::exchange(motion.started, true)) motion.readStart();

    // With no duration it ends at its first write, even if told to loop for ever.
    const bool finished =
        motion.duration == 0 ||
        (motion.laps != kForever && time >= double{motion.duration} * motion.laps - kTimeTolerance);
    motion.write(progressOf(motion, time, finished));
    motion.onUpdate();
    // `onUpdate` may have paused or killed this tween, and then it must not complete.
    if (!finished || !motion.running()) return;
    // Cleared before the callback, so that `running()` is already false inside it and pausing the
    // tween there does nothing.
    motion.target = {};
    motion.onComplete();
}

void Tweener::pause(Motion& motion) {
    motion.target = {};
    motion.onPause();
}

void Tweener::pauseAll(ObjectId target) {
    // Those that pause callbacks add go on.
    for (std::size_t i = 0, count = motions_.size(); i < count; ++i) {
        if (motions_[i]->target == target) pause(*motions_[i]);
    }
}

// Runs no callbacks, so the list cannot grow during the loop.
void Tweener::killAll(ObjectId target) {
    for (const auto& motion : motions_) {
        if (motion->target == target) motion->target = {};
    }
}

Tween Tween::ease(Ease ease) const {
    return configure(*this, &Motion::ease, ease);
}
Tween Tween::delay(float seconds) const {
    return configure(*this, &Motion::delay, seconds);
}
Tween Tween::onUpdate(Callback<> callback) const {
    return configure(*this, &Motion::onUpdate, std::move(callback));
}
Tween Tween::onComplete(Callback<> callback) const {
    return configure(*this, &Motion::onComplete, std::move(callback));
}
Tween Tween::onPause(Callback<> callback) const {
    return configure(*this, &Motion::onPause, std::move(callback));
}

Tween Tween::loops(int count, Loop kind) const {
    return configure(configure(*this, &Motion::laps, count), &Motion::loop, kind);
}

bool Tween::running() const {
    return motionOf(*this) != nullptr;
}

void Tween::pause() const {
    if (Motion* motion = motionOf(*this)) Tweener::pause(*motion);
}

void Tween::kill() const {
    configure(*this, &Motion::target, ObjectId{});
}

// Moves the start of the step to the end of what came before; `with` leaves it alone.
Sequence& Sequence::then(Tween tween) {
    stepStart_ = end_;
    return with(tween);
}

Sequence& Sequence::with(Tween tween) {
    Motion* const motion = motionOf(tween);
    if (motion == nullptr) return *this;
    // Added to the tween's own delay. With a step start of 0.5, a delay of 0.1 and two laps of
    // 0.2, it ends at 1.0.
    motion->delay += stepStart_;
    // An endless tween has -1 laps and is counted as one.
    const float end = motion->delay + motion->duration * static_cast<float>(std::max(motion->laps, 1));
    // On a tie the tween added later becomes `last_`.
    if (end >= end_) {
        end_ = end;
        last_ = tween;
    }
    return *this;
}

Sequence& Sequence::wait(float seconds) {
    // Delays the next `then`, but not a `with`, which still uses the old step start.
    end_ += seconds;
    return *this;
}

}  // namespace ostrel
