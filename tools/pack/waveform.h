// Samples on their way from a synthesiser to the encoder.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel::pack {

constexpr int kSampleRate = 44100;

class Waveform final {
public:
    explicit Waveform(std::size_t channels) : channels_(channels) {}

    std::size_t channels() const { return channels_; }
    double seconds() const;
    float peak() const;

    // Adds interleaved 32-bit floats to what is there, from the start.
    void mix(std::string_view floats);
    // Cuts it at that length and lays what rang on over the start, where a loop would hear it.
    void foldAt(double length);
    // Drops the inaudible end, and fades what is left so that it does not click.
    void trimTail();
    // Scales it so that its loudest stretch of `window` seconds has that RMS level, or as near as its peaks
    // allow.
    void setLoudness(double decibels, double window);

    // Interleaved 16-bit samples.
    std::string pcm() const;

private:
    std::size_t samplesIn(double length) const;

    std::size_t channels_;
    std::vector<float> samples_;
};

}  // namespace ostrel::pack
