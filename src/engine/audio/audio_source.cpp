/*
 * Tracks the playing of one clip by game time, and passes each change on to the sound output if
 * there is one. Whether a clip has ended is reckoned from its length and never asked of the
 * output.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/sound_output.h"
#include "engine/core/global.h"
#include "engine/core/strings.h"
#include "engine/runtime.h"

namespace ostrel {
namespace {

Global<std::optional<StringMap<float>>> clipLengths;

StringMap<float> readClipLengths() {
    StringMap<float> lengths;
    const std::string index = readDataFile("sounds/index.txt").value_or("");
    for (const std::string_view line : split(index, '\n')) {
        const std::vector<std::string_view> words = splitWords(line);
        // Lines without exactly two words are skipped, an unreadable length counts as 0, and the
        // first of two equal names wins.
        if (words.size() == 2) lengths.emplace(words[0], parseFloat(words[1]).value_or(0));
    }
    return lengths;
}

SoundOutput* output() {
    return Engine::current().options().soundOutput;
}

}  // namespace

std::optional<SoundClip> SoundClip::find(std::string_view name) {
    // The index is read once, at the first search, and then kept.
    if (!*clipLengths) clipLengths = readClipLengths();
    const StringMap<float>& lengths = **clipLengths;
    const auto found = lengths.find(name);
    if (found == lengths.end()) return std::nullopt;
    return SoundClip{found->first, found->second};
}

void AudioSource::setClip(SoundClip clip) {
    stop();
    clip_ = std::move(clip);
}

void AudioSource::play() {
    if (!clip_) return;
    if (state_ == State::Paused) {
        // Moves the end by the time spent paused: an end at 10, paused at 4 and resumed at 9,
        // becomes 15.
        endsAt_ += gameSeconds() - pausedAt_;
        if (output() != nullptr) output()->setPaused(voice_, false);
    } else {
        stop();
        endsAt_ = gameSeconds() + clip_->length;
        if (output() != nullptr) voice_ = output()->play(*clip_, volume_, loop);
    }
    state_ = State::Playing;
    Engine::current().onSoundPlayed(clip_->name);
}

void AudioSource::pause() {
    // A clip that has run out is not paused, so the next play() starts it afresh.
    if (!playing()) return;
    state_ = State::Paused;
    pausedAt_ = gameSeconds();
    if (output() != nullptr) output()->setPaused(voice_, true);
}

void AudioSource::stop() {
    state_ = State::Stopped;
    // Forgetting the voice makes later calls pass 0, which the output ignores.
    if (output() != nullptr) output()->stop(std::exchange(voice_, 0));
}

bool AudioSource::playing() const {
    return state_ == State::Playing && (loop || gameSeconds() < endsAt_);
}

void AudioSource::setVolume(float volume) {
    volume_ = volume;
    if (output() != nullptr) output()->setVolume(voice_, volume);
}

}  // namespace ostrel
