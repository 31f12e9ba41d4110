// Sound through SDL2_mixer.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>

#include "engine/audio/sound_output.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace ostrel {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
// Also the limit on effects heard at once; one more is dropped rather than cutting another off.
constexpr int kChannels = 32;
// Longer clips are music, which is decoded as it plays: decoding it at once would stall a frame.
constexpr float kLongestEffect = 15;
// A cascade plays many effects together, and the mixer simply adds them up.
constexpr float kEffectHeadroom = 0.6f;

// Volumes outside 0 to 1 are clamped and fractions cut off. With the mixer's maximum of 128, an
// effect at full volume gets 0.6 of it, 76.8, and so 76.
int mixerVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

std::string pathOf(const SoundClip& clip) {
    return findDataFile("sounds/" + clip.name + ".ogg").value_or("");
}

// Long clips share the mixer's single music stream, and short ones take a channel each. Both draw
// their voices from one counter, so a voice matches either the music or one channel, never both.
class SoundDevice final : public SoundOutput {
public:
    SoundDevice() { Mix_AllocateChannels(kChannels); }

    // Sounds must be halted and freed while the mixer is still open. Left to the members' own
    // destructors, the freeing would come after Mix_CloseAudio().
    ~SoundDevice() override {
        Mix_HaltChannel(-1);
        music_.reset();
        effects_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Voice play(const SoundClip& clip, float volume, bool loop) override {
        // The mixer counts repeats after the first playing, and -1 means without end.
        const int repeats = loop ? -1 : 0;
        return clip.length > kLongestEffect ? playMusic(clip, volume, repeats)
                                            : playEffect(clip, volume, repeats);
    }

    void setVolume(Voice voice, float volume) override {
        if (isMusic(voice)) Mix_VolumeMusic(mixerVolume(volume));
        if (const auto channel = channelOf(voice))
            Mix_Volume(*channel, mixerVolume(volume * kEffectHeadroom));
    }

    void setPaused(Voice voice, bool paused) override {
        if (isMusic(voice)) {
            musicPaused_ = paused;
            applyMusicPause();
        }
        if (const auto channel = channelOf(voice)) paused ? Mix_Pause(*channel) : Mix_Resume(*channel);
    }

    void stop(Voice voice) override {
        if (isMusic(voice)) Mix_HaltMusic();
        if (const auto channel = channelOf(voice)) Mix_HaltChannel(*channel);
    }

    void setSuspended(bool suspended) override {
        suspended_ = suspended;
        // Effects are cut off for good, while music is only paused and goes on later.
        if (suspended) Mix_HaltChannel(-1);
        applyMusicPause();
    }

private:
    using Effect = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

    Voice playMusic(const SoundClip& clip, float volume, int repeats) {
        Mix_HaltMusic();
        music_.reset(Mix_LoadMUS(pathOf(clip).c_str()));
        if (!music_) {
            logError("cannot play \"{}\": {}", clip.name, Mix_GetError());
            return 0;
        }
        Mix_VolumeMusic(mixerVolume(volume));
        Mix_PlayMusic(music_.get(), repeats);
        // A pause of the previous music must not carry over, but music started while suspended has
        // to wait, which the next call sees to.
        musicPaused_ = false;
        applyMusicPause();
        return musicVoice_ = ++voicesStarted_;
    }

    Voice playEffect(const SoundClip& clip, float volume, int repeats) {
        // Loaded even if it then cannot be played, so that a later playing finds it ready.
        Mix_Chunk* const effect = effectOf(clip);
        // The first free channel of all, or -1 if every one is busy.
        const int channel = Mix_GroupAvailable(-1);
        if (effect == nullptr || channel < 0 || suspended_) return 0;
        Mix_Volume(channel, mixerVolume(volume * kEffectHeadroom));
        Mix_PlayChannel(channel, effect, repeats);
        // Overwrites the voice that had this channel before, so a late stop() for that one cannot
        // cut off the new effect.
        return channelVoices_.at(channel) = ++voicesStarted_;
    }

    Mix_Chunk* effectOf(const SoundClip& clip) {
        auto found = effects_.find(clip.name);
        if (found == effects_.end()) {
            // A failed load is kept too, as null, so it is logged once and not tried again.
            found =
                effects_.emplace(clip.name, Effect(Mix_LoadWAV(pathOf(clip).c_str()), Mix_FreeChunk)).first;
            if (!found->second) logError("cannot play \"{}\": {}", clip.name, Mix_GetError());
        }
        return found->second.get();
    }

    bool isMusic(Voice voice) const { return voice != 0 && voice == musicVoice_; }

    std::optional<int> channelOf(Voice voice) const {
        const auto* const found = std::find(channelVoices_.begin(), channelVoices_.end(), voice);
        // Channels not yet used hold 0, so without this check voice 0 would match one of them.
        if (voice == 0 || found == channelVoices_.end()) return std::nullopt;
        return static_cast<int>(found - channelVoices_.begin());
    }

    // Kept as two flags so that returning from the background does not resume music that the game
    // itself has paused.
    void applyMusicPause() const { musicPaused_ || suspended_ ? Mix_PauseMusic() : Mix_ResumeMusic(); }

    StringMap<Effect> effects_;
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music_{nullptr, Mix_FreeMusic};
    std::array<Voice, kChannels> channelVoices_{};
    Voice musicVoice_ = 0;
    // Raised before it is handed out, so the first voice is 1 and 0 can mean none.
    Voice voicesStarted_ = 0;
    bool musicPaused_ = false;
    bool suspended_ = false;
};

}  // namespace

std::unique_ptr<SoundOutput> openSoundDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0)
            return std::make_unique<SoundDevice>();
        // Undoes the start of the subsystem when the mixer fails to open; otherwise SoundDevice
        // closes both.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    logWarning("there is no sound device, so the game is silent");
    return nullptr;
}

}  // namespace ostrel
