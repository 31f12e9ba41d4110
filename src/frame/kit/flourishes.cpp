/*
 * Two kinds of ornament are made here: a component that rewrites part of its node's pose from the
 * game clock before each draw, and particle emitters set up once from a style. The looping poses
 * keep no running state, so a skipped frame loses nothing. popIn and bump are tweens instead. They
 * write the pose's scale, as breathe does, so on a shared node the last writer wins.
 */
#include "frame/kit/flourishes.h"

#include <cmath>

#include "engine/engine.h"
#include "frame/kit/widgets.h"

namespace ostrel::kit {

namespace {

// Poses its node by the clock, whenever that is drawn.
class Cycle final : public Component {
public:
    // `turn` runs from 0 to 1, over and over.
    using Poser = void (*)(Pose& pose, float amount, float turn);

    Cycle(Poser poser, float amount, float period, float phase = 0)
        : poser_(poser), amount_(amount), period_(period), phase_(phase) {}

    void onBeforeDraw() override {
        // Only the fraction of a turn is kept: at 4 s, a period of 3.2 and a phase of 0.25 give
        // 1.5, so turn is 0.5.
        poser_(node().pose(), amount_, static_cast<float>(std::fmod(gameSeconds() / period_ + phase_, 1)));
    }

private:
    // A plain function pointer, so a poser can capture nothing; its strength has to come in as
    // amount.
    Poser poser_;
    float amount_;
    float period_;
    float phase_;
};

// Starts at 0, peaks at a quarter turn and is back at 0 at the end, so a loop joins without a
// jump.
float wave(float turn) {
    return std::sin(2 * kPi * turn);
}

Node& emitter(Node& parent, Vec2 at, ParticleStyle style) {
    return parent.addChild("Particles", at).add<Particles>(std::move(style)).node();
}

}  // namespace

Node& rays(Node& parent, Vec2 at, float size, Colour colour) {
    constexpr float kSecondsPerTurn = 28;
    Image& light = icon(parent, "ui/rays", at, size);
    light.colour = colour;
    // At 7 s the rotation is -90 degrees. The wrap from -360 to 0 does not show, as both are the
    // same angle.
    const auto spin = [](Pose& pose, float degrees, float turn) { pose.rotation = degrees * turn; };
    return light.node().add<Cycle>(spin, -360, kSecondsPerTurn).node();
}

Node& twinkles(Node& parent, Vec2 at, Vec2 area) {
    return emitter(parent, at,
                   {.pictures = {"ui/sparkle"},
                    .colours = {kWhite, rgb(0xfff0a8)},
                    .rate = 5,
                    .prewarm = true,
                    .life = {0.8f, 1.3f},
                    .area = area,
                    .size = {0.5f, 1.1f},
                    .endSize = 0.4f,
                    .spin = {-50, 50},
                    .fadeIn = 0.35f,
                    .fadeOut = 0.5f});
}

// Rate grows with width to keep the bubbles equally dense: 600 wide gives 3. Life is rise over the
// nominal speed, so a rise of 460 lives 2 s.
Node& risingBubbles(Node& parent, Vec2 at, float width, float rise) {
    constexpr float kSpeed = 230;
    return emitter(parent, at,
                   {.pictures = {"ui/bubble"},
                    .rate = width / 200,
                    .prewarm = true,
                    .life = rise / kSpeed,
                    .area = {width, 0},
                    .heading = 90,
                    .speed = {kSpeed * 0.6f, kSpeed * 1.2f},
                    .wobble = 10,
                    .size = {0.2f, 0.8f},
                    .fadeIn = 0.05f,
                    .fadeOut = 0.2f});
}

void sparkleBurst(Node& parent, Vec2 at, float radius) {
    // Speed divided by drag is 0.45 to 1.1 radii, the distance that a particle under linear drag
    // coasts. A radius of 140 gives speeds from 252 to 616.
    constexpr float kDrag = 4;
    // Also the delay before the emitter's node is destroyed; a shorter one would cut off the last
    // sparkles.
    constexpr float kLongestLife = 0.9f;
    emitter(parent, at,
            {.pictures = {"ui/sparkle"},
             .colours = {kWhite, rgb(0xffe066), rgb(0xffc23d)},
             .burst = 18,
             .life = {0.5f, kLongestLife},
             .speed = {radius * kDrag * 0.45f, radius * kDrag * 1.1f},
             .drag = kDrag,
             .size = {0.6f, 1.3f},
             .endSize = 0.3f,
             .spin = {-180, 180}})
        .destroy(kLongestLife);
}

// Swings to both sides of the resting place: a height of 8 travels 16 in all.
Node& bob(Node& node, float height, float period, float phase) {
    const auto poser = [](Pose& pose, float amount, float turn) { pose.offset.y = amount * wave(turn); };
    return node.add<Cycle>(poser, height, period, phase).node();
}

Node& sway(Node& node, float degrees, float period, float phase) {
    const auto poser = [](Pose& pose, float amount, float turn) { pose.rotation = amount * wave(turn); };
    return node.add<Cycle>(poser, degrees, period, phase).node();
}

Node& breathe(Node& node, float amount, float period) {
    const auto poser = [](Pose& pose, float swell, float turn) {
        // An amount of 0.04 swings the scale between 0.96 and 1.04.
        pose.scale = Vec2{1, 1} * (1 + swell * wave(turn));
    };
    return node.add<Cycle>(poser, amount, period).node();
}

void popIn(Node& node, float delay) {
    constexpr float kSeconds = 0.25f;
    // Set at once, or the node would show at full size until the delay is over.
    node.pose().scale = {};
    tween::value(node, 0, 1, kSeconds,
                 [&node](float scale) {
                     node.pose().scale = {scale, scale};
                 })
        .ease(Ease::OutBack)
        .delay(delay);
}

void bump(Node& node) {
    tween::value(node, 1.22f, 1, 0.22f, [&node](float scale) { node.pose().scale = {scale, scale}; });
}

}  // namespace ostrel::kit
