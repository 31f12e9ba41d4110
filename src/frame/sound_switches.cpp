#include "frame/sound_switches.h"

#include "engine/engine.h"
#include "frame/audio.h"

namespace ostrel {

void SoundSwitches::show() const {
    pausedERed->setActive(!AudioManage::orMusic());
    pausedSRed->setActive(!AudioManage::orMusicEffect());
}

void SoundSwitches::flipMusic() const {
    AudioManage::Bt();
    AudioManage::orMusic(!AudioManage::orMusic());
    if (AudioManage::orMusic()) {
        AudioManage::PlayCurrentMg();
    } else {
        AudioManage::StopAllMg();
    }
    show();
}

void SoundSwitches::flipEffects() const {
    AudioManage::orMusicEffect(!AudioManage::orMusicEffect());
    AudioManage::Bt();  // heard only when they have come on
    show();
}

}  // namespace ostrel
