/*
 * Works out what a track is worth at a given time, looks up a rig's parts by name, and loads rigs.
 * loadRig tries the .skel file before the .anim one and keeps a rig only after parseRig has
 * accepted it. Animators hold references to the kept rigs, so an entry must stay where it is.
 */
#include "engine/anim/rig.h"

#include <algorithm>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace ostrel {

const Key& Track::keyAt(float time) const {
    // The first key is never tested, so it also answers for earlier times. The keys must not be
    // empty and must be in order of time; of several at one time the last wins.
    const auto next = std::partition_point(keys.begin() + 1, keys.end(),
                                           [time](const Key& key) { return key.time <= time; });
    return *(next - 1);
}

Vec2 Track::valueAt(float time, float duration) const {
    if (keys.empty()) {
        const Vec2 swing = amplitude * std::sin(waveAngle(time, duration));
        return property == Property::Scale ? Vec2{1, 1} + swing : swing;
    }
    const Key& from = keyAt(time);
    if (&from == &keys.back() || time <= from.time) return from.value;
    const Key& to = *(&from + 1);
    // Keys 0:10 and 2:20 at time 0.5 are a quarter of the way, 12.5 with a linear ease. The
    // divisor is above zero, as from.time < time < to.time here.
    return mix(from.value, to.value, eased(to.ease, (time - from.time) / (to.time - from.time)));
}

float Track::waveAngle(float time, float duration) const {
    // The phase counts in cycles: 0.25 starts the sine at its crest.
    return 2 * kPi * (cycles * time / duration + phase);
}

const Animation* Rig::findAnimation(std::string_view animationName) const {
    for (const Animation& animation : animations) {
        if (animation.name == animationName) return &animation;
    }
    return nullptr;
}

const Animation& Rig::animation(std::string_view animationName) const {
    const Animation* const found = findAnimation(animationName);
    if (found == nullptr) fail("\"{}\" has no animation \"{}\"", name, animationName);
    return *found;
}

std::optional<int> Rig::findSlot(std::string_view slotName) const {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].name == slotName) return static_cast<int>(i);
    }
    return std::nullopt;
}

const Rig& loadRig(std::string_view name) {
    // Rigs never change and hold nothing of a run, so all engines of a process share them.
    static StringMap<Rig> loaded;
    if (const auto found = loaded.find(name); found != loaded.end()) return found->second;

    std::optional<std::string> text = readDataFile(fmt::format("skeletons/{}.skel", name));
    if (!text) text = readDataFile(fmt::format("skeletons/{}.anim", name));
    if (!text) fail("there is no skeleton \"{}\"", name);
    Rig rig{.name = std::string(name)};
    if (const auto error = parseRig(*text, rig))
        fail("skeleton \"{}\", line {}: {}", name, error->line, error->what);
    return loaded.emplace(name, std::move(rig)).first->second;
}

}  // namespace ostrel
