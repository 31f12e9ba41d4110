/*
 * Layers synthesised sound into one buffer of interleaved floats, then shapes it and converts it
 * to 16-bit samples. Each step edits the same buffer in place, so mixing comes first. A loop is
 * folded at its length, while a sound that ends has its tail trimmed. Levelling belongs last
 * before conversion, because it brings the summed peaks back under full scale.
 */
#include "waveform.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace ostrel::pack {
namespace {

// The encoder may overshoot, so peaks stay well under full scale.
constexpr double kPeakDecibels = -3;
constexpr double kInaudibleDecibels = -54;  // Below the clip's peak.
constexpr double kFadeSeconds = 0.005;

double amplitude(double decibels) {
    return std::pow(10.0, decibels / 20);
}

}  // namespace

double Waveform::seconds() const {
    return static_cast<double>(samples_.size()) / static_cast<double>(channels_) / kSampleRate;
}

float Waveform::peak() const {
    float highest = 0;
    for (const float sample : samples_) {
        highest = std::max(highest, std::abs(sample));
    }
    return highest;
}

void Waveform::mix(std::string_view floats) {
    // Bytes left over after the last whole float are dropped. Copying bytewise avoids relying on
    // the alignment of the input.
    std::vector<float> layer(floats.size() / sizeof(float));
    std::copy_n(floats.data(), layer.size() * sizeof(float), reinterpret_cast<char*>(layer.data()));
    samples_.resize(std::max(samples_.size(), layer.size()));
    for (std::size_t index = 0; index < layer.size(); ++index) {
        samples_[index] += layer[index];
    }
}

void Waveform::foldAt(double length) {
    const std::size_t count = samplesIn(length);
    for (std::size_t index = count; index < samples_.size(); ++index) {
        // The count is a whole number of frames, so the remainder keeps the channel: in stereo
        // with a count of 4, sample 5 lands on sample 1. A longer tail wraps repeatedly.
        samples_[index % count] += samples_[index];
    }
    samples_.resize(count);
}

void Waveform::trimTail() {
    const double floor = peak() * amplitude(kInaudibleDecibels);
    // The second test drops the rest of a broken frame, so the channels stay in step.
    while (!samples_.empty() && (std::abs(samples_.back()) < floor || samples_.size() % channels_ != 0)) {
        samples_.pop_back();
    }
    const std::size_t fade = std::min(samples_.size(), samplesIn(kFadeSeconds));
    for (std::size_t fromEnd = 0; fromEnd < fade; ++fromEnd) {
        samples_[samples_.size() - 1 - fromEnd] *= static_cast<float>(fromEnd) / static_cast<float>(fade);
    }
}

void Waveform::setLoudness(double decibels, double window) {
    const std::size_t span = samplesIn(window);
    const auto energyAt = [this](std::size_t index) {
        return static_cast<double>(samples_[index]) * samples_[index];
    };
    double energy = 0;
    double most = 0;
    for (std::size_t index = 0; index < samples_.size(); ++index) {
        // A running sum over the last `span` samples, all channels together. A clip shorter than
        // the window is still divided by the full span, so it measures quieter.
        energy += energyAt(index) - (index >= span ? energyAt(index - span) : 0);
        most = std::max(most, energy);
    }
    const double level = std::sqrt(most / static_cast<double>(span));
    // The smaller gain wins: a target of 0.1 over a level of 0.05 asks for 2, but a peak of 0.5
    // allows about 1.42.
    const auto gain =
        static_cast<float>(std::min(amplitude(decibels) / level, amplitude(kPeakDecibels) / peak()));
    for (float& sample : samples_) {
        sample *= gain;
    }
}

std::string Waveform::pcm() const {
    std::vector<std::int16_t> words(samples_.size());
    std::transform(samples_.begin(), samples_.end(), words.begin(), [](float sample) {
        return static_cast<std::int16_t>(std::lround(sample * std::numeric_limits<std::int16_t>::max()));
    });
    return {reinterpret_cast<const char*>(words.data()), words.size() * sizeof(std::int16_t)};
}

std::size_t Waveform::samplesIn(double length) const {
    // Rounds to frames before multiplying by the channels, so the result never splits a frame.
    return static_cast<std::size_t>(std::lround(length * kSampleRate)) * channels_;
}

}  // namespace ostrel::pack
