// What a `.skel` or `.anim` file holds: see docs/engine.md for the format.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/painter.h"
#include "engine/tween/ease.h"

namespace ostrel {

// The name of a rig's own skin, and the key of a slot's first picture.
inline constexpr std::string_view kDefaultLook = "default";

struct Placement {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};

    Affine transform() const { return Affine::from(position, rotation, scale); }
};

struct Bone {
    std::string name;
    int parent = -1;  // always an earlier bone
    Placement rest;
};

struct Slot {
    std::string name;
    int bone = -1;
    Placement placement;
    Colour colour;
    Blend blend = Blend::Normal;
    std::string attachment;  // the key shown at rest; empty for none
};

struct Attachment {
    std::string skin;
    int slot = 0;
    std::string key;
    std::string picture;
};

enum class Property { Move, Rotate, Scale, Alpha, Show, Swim, Sway };

struct Key {
    float time = 0;
    Vec2 value;
    Ease ease = Ease::InOutSine;  // on the way to this key
    std::string attachment;       // for Property::Show
};

// Keys, or else a sine wave that fits the animation a whole number of times.
struct Track {
    std::string target;  // a bone, a slot or the path of a node
    int index = -1;      // of the bone or slot
    Property property = Property::Move;
    std::vector<Key> keys;
    Vec2 amplitude;
    float cycles = 0;
    float phase = 0;

    const Key& keyAt(float time) const;
    Vec2 valueAt(float time, float duration) const;
    float waveAngle(float time, float duration) const;  // radians
};

struct AnimationEvent {
    float time = 0;
    std::string name;
    std::string text;
};

struct Animation {
    std::string name;
    float duration = 0;
    bool loops = false;  // as an animator's state; a skeleton's caller says whether
    std::vector<Track> tracks;
    std::vector<AnimationEvent> events;  // by time
};

struct AnimatorRule {
    struct Condition {
        std::string parameter;
        int value = 1;
        bool equal = true;
    };

    std::string from;  // empty: from any other state
    std::string to;
    bool atEnd = false;
    std::vector<Condition> conditions;
};

struct Rig {
    std::string name;
    std::vector<Bone> bones;
    std::vector<Slot> slots;  // back to front
    std::vector<Attachment> attachments;
    std::vector<Animation> animations;
    std::string startState;
    std::vector<AnimatorRule> rules;

    bool hasSkeleton() const { return !bones.empty() || !slots.empty(); }
    const Animation* findAnimation(std::string_view animationName) const;
    const Animation& animation(std::string_view animationName) const;  // raises an error when there is none
    std::optional<int> findSlot(std::string_view slotName) const;
};

struct RigError {
    int line = 0;
    std::string what;
};

// Fills `rig`, or says what is wrong with the text.
std::optional<RigError> parseRig(std::string_view text, Rig& rig);

// "skeletons/<name>.skel" or ".anim" of the data folder, read once. Raises an error when there is none.
const Rig& loadRig(std::string_view name);

}  // namespace ostrel
