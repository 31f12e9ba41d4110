// The one source of time. Nothing else in the game asks the system what time it is.
#pragma once

#include <chrono>
#include <cstdint>

namespace ostrel {

inline constexpr int kFramesPerSecond = 60;

class Clock {
public:
    virtual ~Clock() = default;

    // Starts a frame, and answers how many seconds it stands for.
    virtual double beginFrame() = 0;
    virtual std::int64_t utcMilliseconds() const = 0;
    virtual int localOffsetSeconds() const = 0;
};

class SystemClock final : public Clock {
public:
    double beginFrame() override;
    std::int64_t utcMilliseconds() const override;
    int localOffsetSeconds() const override;

private:
    std::chrono::steady_clock::time_point lastFrame_ = std::chrono::steady_clock::now();
};

// Every frame is exactly 1/60 s, and the wall clock moves with the frames.
class SimulatedClock final : public Clock {
public:
    static constexpr std::int64_t kDefaultStart = 1'772'445'600;  // 2026-03-02 10:00:00

    // `localSeconds` counts from 1970-01-01 00:00 on the local wall clock.
    explicit SimulatedClock(std::int64_t localSeconds = kDefaultStart, int localOffsetSeconds = 0);

    double beginFrame() override;
    std::int64_t utcMilliseconds() const override;
    int localOffsetSeconds() const override { return localOffset_; }

    // Moves the wall clock alone, either way.
    void skip(double seconds);

private:
    std::int64_t startMilliseconds_;
    int localOffset_;
    std::int64_t frames_ = 0;
};

// The running engine's clock.
float frameSeconds();  // the length of this frame; 0 while the host holds the clock
double gameSeconds();  // the sum of all frames so far; it never jumps, unlike the wall clock
std::int64_t frameNumber();
std::int64_t utcMilliseconds();    // since 1970-01-01 00:00 UTC
std::int64_t localMilliseconds();  // since 1970-01-01 00:00 on the local wall clock

}  // namespace ostrel
