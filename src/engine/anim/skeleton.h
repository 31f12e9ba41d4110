#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/playhead.h"
#include "engine/anim/rig.h"
#include "engine/core/callback.h"
#include "engine/render/drawable.h"
#include "engine/tween/tween.h"

namespace ostrel {

// Plays a `.skel` file, in the world or in the interface, at the size at which it was drawn in either. Bones
// are posed only for drawing; events and completions come on time regardless, also while inactive.
class Skeleton final : public Drawable {
public:
    static constexpr int kTracks = 3;

    explicit Skeleton(std::string_view name) : Skeleton(loadRig(name)) {}
    explicit Skeleton(const Rig& rig);

    const Rig& rig() const { return rig_; }

    // Replaces what the track plays and has queued; a replaced animation does not complete. `onComplete`
    // comes at the end of every lap. An unknown animation raises an error. Higher tracks add to lower ones.
    void play(std::string_view animation, bool loop = false, Callback<> onComplete = {}, int track = 0);
    // Plays when what is before it ends, or ends its lap.
    void queue(std::string_view animation, bool loop = false, Callback<> onComplete = {}, int track = 0);
    // Stops every track, and returns to the rest pose.
    void reset();
    std::string_view playing(int track = 0) const;
    void setSpeed(float speed);

    // Attachments that the skin lacks come from the skin "default".
    void setSkin(std::string_view skin);
    // What the slot shows unless an animation says otherwise; an empty key shows nothing.
    void setAttachment(std::string_view slot, std::string_view key);
    // This skeleton's own picture for an attachment, over any skin's. The key of a slot's first is "default".
    void replacePicture(std::string_view slot, std::string_view key, Picture picture);

    Callback<const AnimationEvent&> onEvent;

    void draw(Painter& painter) override;

private:
    struct Entry {
        const Animation* animation = nullptr;
        bool loop = false;
        Callback<> onComplete;
    };
    struct Channel {
        Playhead playhead;
        Playhead fadingOut;  // what played before, so that a change of animation does not jump
        Callback<> onComplete;
        std::vector<Entry> queue;
        Tween alarm;
        std::uint32_t starts = 0;  // tells whether a callback has started something else
    };
    struct Replacement {
        int slot;
        std::string key;
        Picture picture;
    };

    int slotNamed(std::string_view name) const;
    Picture pictureOf(int slot, std::string_view key) const;
    void begin(Channel& channel, Entry entry);
    void setAlarm(Channel& channel);
    void fireCues(Channel& channel);

    const Rig& rig_;
    std::array<Channel, kTracks> channels_;
    float speed_ = 1;
    std::string skin_{kDefaultLook};
    std::vector<std::string> attachments_;  // by slot; empty until one is set
    std::vector<Replacement> replacements_;
};

}  // namespace ostrel
