// What a skeleton plays and wears. How it is posed and drawn is in skeleton_drawing.cpp.
#include "engine/anim/skeleton.h"

#include <algorithm>

namespace ostrel {

Skeleton::Skeleton(const Rig& rig) : rig_(rig) {}

void Skeleton::play(std::string_view animation, bool loop, Callback<> onComplete, int track) {
    // Looked up first, so that an unknown animation raises its error before the channel is
    // touched.
    Entry entry{&rig_.animation(animation), loop, std::move(onComplete)};
    Channel& channel = channels_.at(track);
    channel.queue.clear();
    begin(channel, std::move(entry));
}

void Skeleton::queue(std::string_view animation, bool loop, Callback<> onComplete, int track) {
    Entry entry{&rig_.animation(animation), loop, std::move(onComplete)};
    Channel& channel = channels_.at(track);
    const Playhead& playhead = channel.playhead;
    const bool idle = playhead.animation() == nullptr ||
                      (!playhead.loops() && playhead.elapsed() >= playhead.animation()->duration);
    // An alarm that still runs means that the end has not been told yet, so the entry waits behind
    // it.
    if (idle && channel.queue.empty() && !channel.alarm.running()) return begin(channel, std::move(entry));
    // Without a timer, laps go by uncounted. With laps of 2 s and 7 s elapsed, the next end would
    // be the overdue one at 2 s, which would cut the fourth lap short; skipping three puts it at 8
    // s.
    if (!channel.alarm.running()) channel.playhead.skipPastLaps();
    // Added before setAlarm, which sets no timer for a silent channel with an empty queue.
    channel.queue.push_back(std::move(entry));
    setAlarm(channel);
}

void Skeleton::reset() {
    for (Channel& channel : channels_) {
        channel.alarm.kill();
        // The count of starts goes on, so that a fireCues whose callback called reset sees the
        // change and stops.
        channel = {.starts = channel.starts + 1};
    }
}

std::string_view Skeleton::playing(int track) const {
    const Animation* const animation = channels_.at(track).playhead.animation();
    return animation != nullptr ? std::string_view(animation->name) : std::string_view();
}

void Skeleton::setSpeed(float speed) {
    speed_ = speed;
    for (Channel& channel : channels_) {
        channel.playhead.setSpeed(speed);
        // The wait was worked out for the old speed. At speed 0 there is no cue and so no timer,
        // until a later call sets one.
        setAlarm(channel);
    }
}

// Drops the old onComplete, even if it has not come yet. With A on screen, beginning B and then C
// at the same game time leaves A fading out, not B.
void Skeleton::begin(Channel& channel, Entry entry) {
    // What was never on screen needs no fading out.
    if (channel.playhead.animation() != nullptr && channel.playhead.elapsed() > 0)
        channel.fadingOut = channel.playhead;
    channel.playhead = Playhead(*entry.animation, entry.loop, speed_);
    channel.onComplete = std::move(entry.onComplete);
    ++channel.starts;
    setAlarm(channel);
}

void Skeleton::setAlarm(Channel& channel) {
    channel.alarm.kill();
    if (!channel.playhead.hasCue()) return;
    // With nothing to tell anybody, an animation costs nothing until it is drawn.
    if (channel.playhead.animation()->events.empty() && !channel.onComplete && channel.queue.empty()) return;
    // Holds a reference to the channel, so channels_ must not move its elements while a timer
    // runs.
    const auto fire = [this, &channel] { fireCues(channel); };
    channel.alarm = tween::timer(*this, channel.playhead.secondsToCue()).onComplete({this, fire});
}

void Skeleton::fireCues(Channel& channel) {
    const std::uint32_t starts = channel.starts;
    while (channel.starts == starts && channel.playhead.cueIsDue()) {
        if (const AnimationEvent* event = channel.playhead.takeCue()) {
            onEvent(*event);
            continue;
        }
        // Comes at the end of each lap of a loop, unlike an Animator's onEnd, and before the queue
        // is looked at, so the callback may still queue or play something.
        channel.onComplete();
        if (channel.starts != starts || channel.queue.empty()) continue;
        Entry next = std::move(channel.queue.front());
        channel.queue.erase(channel.queue.begin());
        begin(channel, std::move(next));
    }
    setAlarm(channel);
}

int Skeleton::slotNamed(std::string_view name) const {
    const std::optional<int> slot = rig_.findSlot(name);
    if (!slot) fail("\"{}\" has no slot \"{}\"", rig_.name, name);
    return *slot;
}

void Skeleton::setSkin(std::string_view skin) {
    const auto belongs = [skin](const Attachment& attachment) { return attachment.skin == skin; };
    // The default skin is accepted even if no attachment belongs to it.
    if (skin != kDefaultLook && std::none_of(rig_.attachments.begin(), rig_.attachments.end(), belongs)) {
        fail("\"{}\" has no skin \"{}\"", rig_.name, skin);
    }
    skin_ = skin;
}

void Skeleton::setAttachment(std::string_view slot, std::string_view key) {
    // The keys at rest are copied at the first change, one for each slot, so that a slot's index
    // fits here too.
    if (attachments_.empty()) {
        for (const Slot& each : rig_.slots) attachments_.push_back(each.attachment);
    }
    attachments_[slotNamed(slot)] = key;
}

void Skeleton::replacePicture(std::string_view slot, std::string_view key, Picture picture) {
    const int index = slotNamed(slot);
    // Leaves one replacement for a slot and key, as pictureOf returns the first it finds.
    std::erase_if(replacements_,
                  [index, key](const Replacement& old) { return old.slot == index && old.key == key; });
    replacements_.push_back({index, std::string(key), picture});
}

Picture Skeleton::pictureOf(int slot, std::string_view key) const {
    for (const Replacement& replacement : replacements_) {
        if (replacement.slot == slot && replacement.key == key) return replacement.picture;
    }
    std::string_view name;
    for (const Attachment& attachment : rig_.attachments) {
        if (attachment.slot != slot || attachment.key != key) continue;
        // The default skin's picture only fills in: the search goes on until the worn skin has an
        // entry, whichever comes first in the list. An empty picture in the worn skin hides the
        // default one.
        if (attachment.skin == skin_ || attachment.skin == kDefaultLook) name = attachment.picture;
        if (attachment.skin == skin_) break;
    }
    return name.empty() ? Picture() : Picture(name);
}

}  // namespace ostrel
