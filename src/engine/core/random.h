#pragma once

#include <cstdint>

namespace ostrel {

// A small generator whose numbers are the same on every platform, which <random>'s distributions are not.
class Random final {
public:
    explicit constexpr Random(std::uint64_t seed) : state_(seed) {}

    constexpr std::uint64_t next() {  // SplitMix64
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15ULL;
        bits = (bits ^ (bits >> 30U)) * 0xbf58476d1ce4e5b9ULL;
        bits = (bits ^ (bits >> 27U)) * 0x94d049bb133111ebULL;
        return bits ^ (bits >> 31U);
    }

    // From `min` up to but not including `max`; `min` when that leaves nothing.
    constexpr int integer(int min, int max) {
        if (max <= min) return min;
        const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
        return static_cast<int>(min + static_cast<std::int64_t>(next() % count));
    }

    constexpr float real(float min, float max) {
        constexpr unsigned kBits = 24;
        return min +
               (max - min) * (static_cast<float>(next() >> (64 - kBits)) / static_cast<float>(1U << kBits));
    }

private:
    std::uint64_t state_;
};

// The running engine's generator. Drawing code must not use it, or a screenshot would change the game.
int randomInt(int min, int max);
float randomFloat(float min, float max);

}  // namespace ostrel
