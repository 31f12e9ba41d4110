/*
 * Builds a skeleton's pose from its channels and paints it. Each draw starts from the rest pose,
 * lets the channels change it in turn, lowest track first, chains the bones into transforms, then
 * paints the slots in the rig's order. Bones gather weighted changes, while slots take theirs at
 * once from the current animations. Playheads are only read here, so drawing neither advances time
 * nor fires events.
 */
#include <algorithm>

#include "engine/anim/skeleton.h"

namespace ostrel {
namespace {

constexpr float kCrossFadeSeconds = 0.1f;
constexpr int kBendStrips = 10;
// How far the wave lags at the free end, in radians: this is what makes it travel.
constexpr float kBendLag = 3.2f;

struct SlotPose {
    // Only a view, for instance into attachments_, so a pose must not outlive the draw that filled
    // it.
    std::string_view attachment;
    float alpha = 1;
    float bend = 0;  // art pixels at the free end
    float bendAngle = 0;
    bool upright = false;
};

struct RigPose {
    std::vector<Placement> bones;
    std::vector<SlotPose> slots;
};

// Moves and turns add to what the bone already has, and scales multiply it. A scale of 2 at weight
// 0.5 multiplies by 1.5; a turn of 350 degrees counts as -10, so half of it is -5.
void applyToBone(Placement& bone, Property property, Vec2 value, float weight) {
    if (property == Property::Move) bone.position += value * weight;
    if (property == Property::Scale) bone.scale = bone.scale * mix(Vec2{1, 1}, value, weight);
    // Half of a whole turn is no turn at all.
    if (property == Property::Rotate) bone.rotation += std::remainder(value.x, 360.0f) * weight;
}

void applyToSlot(SlotPose& slot, const Track& track, const Playhead& playhead) {
    const float time = playhead.time();
    const float duration = playhead.animation()->duration;
    if (track.property == Property::Alpha) {
        // A track without keys adds to the alpha so far; one with keys replaces it.
        const float value = track.valueAt(time, duration).x;
        slot.alpha = track.keys.empty() ? slot.alpha + value : value;
    } else if (track.property == Property::Show) {
        // Until its first key is reached, the slot keeps what it showed. The track must have at
        // least one key.
        if (time >= track.keys.front().time) slot.attachment = track.keyAt(time).attachment;
    } else {
        slot.bend = track.amplitude.x;
        slot.bendAngle = track.waveAngle(time, duration);
        slot.upright = track.property == Property::Sway;
    }
}

// Only bones blend from one animation to the next. Slots change at once, so that nothing which both
// animations hide can flash up in between.
void apply(RigPose& pose, const Playhead& playhead, float boneWeight, bool withSlots) {
    if (playhead.animation() == nullptr) return;
    const float time = playhead.time();
    for (const Track& track : playhead.animation()->tracks) {
        // Relies on the order of Property: those up to Scale belong to bones, later ones to slots.
        // The track's index is read accordingly.
        if (track.property <= Property::Scale) {
            const Vec2 value = track.valueAt(time, playhead.animation()->duration);
            applyToBone(pose.bones[track.index], track.property, value, boneWeight);
        } else if (withSlots) {
            applyToSlot(pose.slots[track.index], track, playhead);
        }
    }
}

void drawBent(Painter& painter, Picture picture, const Affine& transform, const SlotPose& slot, Colour colour,
              Blend blend) {
    const Rect bounds = picture.bounds();
    // The shift grows with the square of the distance from the fixed edge: none there, at most a
    // quarter of the bend halfway, all of it at the free end. An upright picture is fixed at its
    // lowest y, any other at its right edge.
    const auto corner = [&](Vec2 fraction) {
        const float freedom = slot.upright ? fraction.y : 1 - fraction.x;
        const float shift = slot.bend * freedom * freedom * std::sin(slot.bendAngle - kBendLag * freedom);
        return transform.point(bounds.min + bounds.size() * fraction +
                               (slot.upright ? Vec2{shift, 0} : Vec2{0, shift}));
    };
    // Neighbouring strips compute their common edge from the same fraction, so they meet without a
    // gap.
    for (int strip = 0; strip < kBendStrips; ++strip) {
        const float from = static_cast<float>(strip) / kBendStrips;
        const float to = static_cast<float>(strip + 1) / kBendStrips;
        const Rect part = slot.upright ? Rect{{0, from}, {1, to}} : Rect{{from, 0}, {to, 1}};
        painter.quad(picture, part,
                     {corner(part.min), corner({part.max.x, part.min.y}), corner(part.max),
                      corner({part.min.x, part.max.y})},
                     colour, blend);
    }
}

}  // namespace

void Skeleton::draw(Painter& painter) {
    // Kept between calls only to spare the allocations.
    static RigPose pose;
    // Shared by all skeletons, as is the pose, so two draws must never overlap.
    static std::vector<Affine> transforms;

    pose.bones.clear();
    pose.slots.clear();
    for (const Bone& bone : rig_.bones) pose.bones.push_back(bone.rest);
    for (std::size_t i = 0; i < rig_.slots.size(); ++i) {
        pose.slots.push_back(
            {attachments_.empty() ? rig_.slots[i].attachment : attachments_[i], rig_.slots[i].colour.a});
    }
    for (const Channel& channel : channels_) {
        // The two weights add up to 1: at 0.025 seconds elapsed, the new animation has 0.25 and
        // the old one 0.75. From 0.1 seconds on the old one is left out.
        const bool fades = channel.fadingOut.animation() != nullptr;
        const float weight =
            fades ? std::min(static_cast<float>(channel.playhead.elapsed()) / kCrossFadeSeconds, 1.0f) : 1;
        if (weight < 1) apply(pose, channel.fadingOut, 1 - weight, false);
        apply(pose, channel.playhead, weight, true);
    }

    transforms.clear();
    // Reads the parent's finished transform, so the rig must list a parent before its children. A
    // negative index means no parent.
    const auto placed = [](int bone, const Placement& placement) {
        return bone < 0 ? placement.transform() : transforms[bone] * placement.transform();
    };
    for (std::size_t i = 0; i < rig_.bones.size(); ++i)
        transforms.push_back(placed(rig_.bones[i].parent, pose.bones[i]));

    for (std::size_t i = 0; i < rig_.slots.size(); ++i) {
        const Slot& slot = rig_.slots[i];
        const SlotPose& look = pose.slots[i];
        const Picture picture = look.alpha > 0 ? pictureOf(static_cast<int>(i), look.attachment) : Picture();
        if (!picture) continue;
        // look.alpha started as the slot colour's own. It can pass 1, since tracks without keys
        // add up.
        const Colour tint = colour * slot.colour.withAlpha(std::min(look.alpha, 1.0f));
        const Blend mode = blend == Blend::Additive ? blend : slot.blend;
        if (look.bend != 0) {
            drawBent(painter, picture, placed(slot.bone, slot.placement), look, tint, mode);
        } else {
            painter.picture(picture, placed(slot.bone, slot.placement), tint, mode);
        }
    }
}

}  // namespace ostrel
