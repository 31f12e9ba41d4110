/*
 * Tells the time either from the system or from a count of frames. The system clock measures
 * frames on the steady clock and dates on the wall clock, so a change of date leaves frame lengths
 * alone. The simulated one works out its date from its start and the frames begun.
 */
#include "engine/core/clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <utility>

namespace ostrel {
namespace {

constexpr std::int64_t kMillisecondsPerSecond = 1000;
constexpr double kShortestFrame = 0.001;
// After a stall the game slows down instead of leaping over what the player should have seen.
constexpr double kLongestFrame = 0.1;

}  // namespace

double SystemClock::beginFrame() {
    const auto now = std::chrono::steady_clock::now();
    // Stores the new time while taking the old, so a stall of 2 s counts once, as 0.1 s.
    const std::chrono::duration<double> passed = now - std::exchange(lastFrame_, now);
    return std::clamp(passed.count(), kShortestFrame, kLongestFrame);
}

std::int64_t SystemClock::utcMilliseconds() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

int SystemClock::localOffsetSeconds() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    return localtime_r(&now, &local) != nullptr ? static_cast<int>(local.tm_gmtoff) : 0;
}

SimulatedClock::SimulatedClock(std::int64_t localSeconds, int localOffsetSeconds)
    : startMilliseconds_((localSeconds - localOffsetSeconds) * kMillisecondsPerSecond),
      localOffset_(localOffsetSeconds) {}

double SimulatedClock::beginFrame() {
    ++frames_;
    return 1.0 / kFramesPerSecond;
}

std::int64_t SimulatedClock::utcMilliseconds() const {
    // Multiplying the whole count before dividing keeps rounding from adding up: frame 1 is at 16
    // ms, frame 60 at exactly 1000.
    return startMilliseconds_ + frames_ * kMillisecondsPerSecond / kFramesPerSecond;
}

void SimulatedClock::skip(double seconds) {
    startMilliseconds_ += std::llround(seconds * kMillisecondsPerSecond);
}

}  // namespace ostrel
