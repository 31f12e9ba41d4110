// Music and sound effects, by their keys in the DataGameAudio table.
#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/global.h"
#include "engine/core/ref.h"

namespace ostrel {

class AudioSource;

class AudioManage final {
public:
    // The player's two switches. Setting one starts and stops nothing by itself.
    static bool orMusic();
    static void orMusic(bool on);
    static bool orMusicEffect();
    static void orMusicEffect(bool on);

    // Start-up hook: makes the object that all sound plays from, unless it exists.
    static void Init();

    // Music. It loops, and fades in.
    static void PlayM(std::string_view musicName, bool isStopLastBGM);
    static void PlayCurrentMg();
    static void BG_PlayLevel();  // the home scene's
    static void BG_PlayGame();   // the selected level's
    static void StopAllMg();
    static void StopAllM(std::string_view /*musicName*/) { StopAllMg(); }
    // These two take the name of a clip, not a key, and pay no heed to the switch.
    static void Play2DM(std::string_view musicName);
    static void OpenAllM(std::string_view musicName) { Play2DM(musicName); }

    // An effect that never overlaps itself: playing it again restarts it.
    static void Play2DME(std::string_view musicName);
    static void PlayME(std::string_view musicName) { Play2DME(musicName); }
    static void Bt() { Play2DME("button"); }
    static void StopAllME();

    // An effect that may overlap itself, up to eight starts in a second. Absent when nothing plays.
    static Ref<AudioSource> Play3DME(std::string_view musicName);

    // Fades a source out, then pauses it.
    static void StopLerp(AudioSource& audioSource);

    // Hears the key of every sound that is let through. For tools.
    static inline Global<Callback<std::string_view>> onSound;
};

}  // namespace ostrel
