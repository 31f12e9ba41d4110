/*
 * Lays out two tile buttons and crosses each out while its setting in AudioManage is off. The
 * struct keeps only the marks, not the settings, so both flips end by having show read them again.
 * layOut must run first, and show after it, as layOut does not set the marks by the settings.
 */
#include "frame/sound_switches.h"

#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/kit/kit.h"

namespace ostrel {

namespace {

// Returns the mark that crosses it out.
Node& addSwitch(Node& well, float x, Picture icon, std::string_view name, ClickHandler onClick) {
    Node& button = kit::tileButton(well, {x, 20}, icon, std::move(onClick), kit::Hue::Green, 124).node();
    kit::caption(well, name, {x, -70}, {210, 42}, kit::ink(28));
    return kit::icon(button, "ui/slash", {0, 6}, 104).node();
}

}  // namespace

void SoundSwitches::layOut(Node& well, ClickHandler onMusic, ClickHandler onEffects) {
    constexpr float kApart = 116;
    pausedERed = addSwitch(well, -kApart, "ui/music", "Music", std::move(onMusic));
    pausedSRed = addSwitch(well, kApart, "ui/sound", "Sound", std::move(onEffects));
}

void SoundSwitches::show() const {
    pausedERed->setActive(!AudioManage::orMusic());
    pausedSRed->setActive(!AudioManage::orMusicEffect());
}

void SoundSwitches::flipMusic() const {
    AudioManage::Bt();
    AudioManage::orMusic(!AudioManage::orMusic());
    // Reads the setting just written, so this branch is the one for music that has come on.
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
