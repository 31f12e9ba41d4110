/*
 * Plays music and effects from one node that is kept across scenes. Most calls take a table key,
 * which clipNameOf() turns into a clip name; clipNamed() then finds the clip and keeps it with its
 * playing state. Music has a single looping source, whose volume a routine raises. Effects either
 * reuse one source for each clip or get a short-lived child node for each start. The remembered
 * music key lets the current piece be started again later.
 */
#include "frame/audio.h"

#include "data/tables.h"
#include "data/user_data.h"
#include "data/utilities.h"
#include "engine/engine.h"

namespace ostrel {
namespace {

constexpr std::string_view kMusicSwitch = "Music";
constexpr std::string_view kEffectsSwitch = "MusicEffect";

constexpr float kMusicVolume = 0.3f;
constexpr float kFadeInStep = 0.02f;
constexpr float kFadeInStepSeconds = 0.1f;
constexpr float kFadeOutSeconds = 0.5f;
constexpr int kMostStartsPerSecond = 8;

// What the game keeps for each clip that it has asked for.
struct Clip {
    std::optional<SoundClip> sound;
    Ref<AudioSource> reusedSource;
    std::int64_t second = 0;  // of the latest one-shot start
    int startsInSecond = 0;

    // Counting by the clock's second, whichever way the clock has moved.
    bool admitOneShot() {
        const std::int64_t now = Ulti::GetCurrentSecond();
        // The count belongs to a clock second, not to a sliding window: eight starts late in one
        // second and eight early in the next all pass.
        if (std::exchange(second, now) != now) startsInSecond = 0;
        return ++startsInSecond <= kMostStartsPerSecond;
    }
};

// The object that all sound plays from. It outlives scenes.
class AudioManageObj final : public Component {
public:
    Ref<AudioSource> music;
    StringMap<Clip> clips;

    Clip& clipNamed(std::string_view name) {
        if (const auto found = clips.find(name); found != clips.end()) return found->second;
        // The entry is made even when the clip is not found, so the search and its error happen
        // once for each name.
        Clip& clip = clips[std::string(name)];
        if (name.empty()) return clip;
        clip.sound = SoundClip::find(name);
        if (!clip.sound) logError("there is no sound clip \"{}\"", name);
        return clip;
    }

    void PlayBg(Ref<AudioSource> source) { run(fadeIn(source)); }

private:
    static Routine fadeIn(Ref<AudioSource> source) {
        source->setVolume(0);
        // About 15 steps of 0.02 reach 0.3, which takes around a second and a half. The volume is
        // read back from the source at each step, so two fades running on one source add their
        // steps together.
        while (source->volume() < kMusicVolume) {
            source->setVolume(source->volume() + kFadeInStep);
            co_await seconds(kFadeInStepSeconds);
        }
    }
};

Ref<AudioManageObj> musicGameObj;
Global<std::string> currentMg;

AudioManageObj& host() {
    // Creates the object on demand, so a sound may be asked for before the start-up hook has run.
    AudioManage::Init();
    return *musicGameObj;
}

const std::string& clipNameOf(std::string_view key) {
    const std::string& name = DataGameAudio::GetKeyAndType(key, DataGameAudioType::name);
    // An empty key is how a table row asks for silence.
    if (name.empty() && !key.empty()) logError("there is no sound with the key \"{}\"", key);
    return name;
}

}  // namespace

bool AudioManage::orMusic() {
    // A player who has never set the switch has music; a stored value other than 1 counts as off.
    return settings().getInt(kMusicSwitch, 1) == 1;
}

void AudioManage::orMusic(bool on) {
    settings().setInt(kMusicSwitch, on ? 1 : 0);
}

bool AudioManage::orMusicEffect() {
    return settings().getInt(kEffectsSwitch, 1) == 1;
}

void AudioManage::orMusicEffect(bool on) {
    settings().setInt(kEffectsSwitch, on ? 1 : 0);
}

void AudioManage::Init() {
    if (musicGameObj) return;
    Node& node = createNode("AudioManageObj").keepAcrossScenes();
    musicGameObj = node.add<AudioManageObj>();
    musicGameObj->music = node.add<AudioSource>();
    musicGameObj->music->loop = true;
}

void AudioManage::PlayM(std::string_view musicName, bool isStopLastBGM) {
    // Kept even while music is off, so PlayCurrentMg() can start it once the switch is on.
    // PlayCurrentMg() passes a view of this very string, so a copy is made before assigning, and
    // the lines below read the stored key rather than the view.
    currentMg = std::string(musicName);
    if (isStopLastBGM) StopAllMg();
    if (!orMusic()) return;
    (*onSound)(*currentMg);
    Play2DM(clipNameOf(*currentMg));
}

void AudioManage::Play2DM(std::string_view musicName) {
    const std::optional<SoundClip>& sound = host().clipNamed(musicName).sound;
    // An unknown clip leaves the source as it is.
    if (!sound) return;
    AudioSource& music = *host().music;
    if (!music.clip() || music.clip()->name != sound->name) {
        music.setClip(*sound);
        host().PlayBg(music);  // with the one below: a new piece comes in twice as fast
    }
    host().PlayBg(music);
    music.play();
}

void AudioManage::PlayCurrentMg() {
    if (!currentMg->empty()) PlayM(*currentMg, true);
}

void AudioManage::BG_PlayLevel() {
    PlayM("bg_music_level", true);
}

void AudioManage::BG_PlayGame() {
    PlayM(UserData::DB_SelectLevel.get() % 2 == 0 ? "bg_music_game0" : "bg_music_game1", true);
}

void AudioManage::StopAllMg() {
    host().music->pause();
}

void AudioManage::Play2DME(std::string_view musicName) {
    if (!orMusicEffect()) return;
    (*onSound)(musicName);
    Clip& clip = host().clipNamed(clipNameOf(musicName));
    if (!clip.sound) return;
    // The source is made at the first play and kept with the clip, so two keys that name the same
    // clip share it and cut each other off.
    if (!clip.reusedSource) {
        clip.reusedSource = host().node().add<AudioSource>();
        clip.reusedSource->setClip(*clip.sound);
    }
    clip.reusedSource->play();
}

void AudioManage::StopAllME() {
    // Reaches the reused sources only; voices started by Play3DME() are not kept in this map and
    // play on.
    for (const auto& [name, clip] : host().clips) {
        if (clip.reusedSource) clip.reusedSource->stop();
    }
}

Ref<AudioSource> AudioManage::Play3DME(std::string_view musicName) {
    if (!orMusicEffect()) return {};
    const std::string& clipName = clipNameOf(musicName);
    Clip& clip = host().clipNamed(clipName);
    // Comes before onSound, so a start over the limit is not reported. A key without a clip passes
    // this test and is reported before the return below.
    if (clip.sound && !clip.admitOneShot()) return {};
    (*onSound)(musicName);
    if (!clip.sound) return {};

    Node& voice = host().node().addChild(clipName);
    auto& source = voice.add<AudioSource>();
    source.setClip(*clip.sound);
    source.play();
    // Each start has its own node, removed after the clip's length, so voices do not pile up.
    voice.destroy(clip.sound->length);
    return source;
}

void AudioManage::StopLerp(AudioSource& audioSource) {
    AudioSource* source = &audioSource;
    // The volume is left at 0 after the pause. For the music source, the next PlayBg() raises it
    // again.
    tween::value(audioSource, audioSource.volume(), 0, kFadeOutSeconds, [source](float volume) {
        source->setVolume(volume);
    }).onComplete({source, [source] { source->pause(); }});
}

}  // namespace ostrel
