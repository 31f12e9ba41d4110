/*
 * Plays the cheer for a win once and then hides its own node. A shade and a banner run side by
 * side on equal timings, 0.4 seconds in, 1.5 of rest and 0.3 out, so the end of the banner's
 * sequence is the end of both. The confetti is timed apart from them, by its own style.
 */
#include "play/win_banner.h"

#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/kit/kit.h"
#include "frame/puppets.h"
#include "play/level_display.h"

namespace ostrel {

namespace {

constexpr float kEntrySeconds = 0.4f;
constexpr float kStaySeconds = 1.5f;
constexpr float kExitSeconds = 0.3f;
constexpr float kPraiseExitSeconds = 0.15f;

// The delay and the longest life add up to 1.9 seconds, so the last piece is gone before the node
// is hidden at 2.2.
ParticleStyle confetti() {
    return {.pictures = {"effects/star", "effects/spark", "effects/bubble"},
            .colours = {rgb(0xffe066), rgb(0xff8fc4), rgb(0x9ff3ee), rgb(0xc2f77d), kWhite},
            .delay = 0.2f,
            .burst = 70,
            .life = {1.1f, 1.7f},
            .area = {420, 40},
            .heading = {20, 160},
            .speed = {500, 1500},
            .drag = 2.4f,
            .gravity = {0, -700},
            .size = {0.6f, 1.3f},
            .spin = {-300, 300}};
}

}  // namespace

void winshike::onStart() {
    AudioManage::PlayME("wintime");
    if (const Ref<Animator> praise = GameUI::instance->animation_Good)
        tween::scale(praise->node(), 0, kPraiseExitSeconds);
    Node& shade = node().addChild("Shade").fillParent().setAlpha(0);
    shade.add<Image>(rgb(0x041a3d, 0.5f));
    Sequence()
        .then(tween::fade(shade, 1, kEntrySeconds))
        .wait(kStaySeconds)
        .then(tween::fade(shade, 0, kExitSeconds));

    // Starts at nothing, as the first tween grows it to 1.12 from there.
    Node& banner = kit::group(node(), {0, -30}).setScale(0);
    kit::rays(banner, {0, 110}, 820);
    kit::group(node()).add<Particles>(confetti());
    AnimPuppet::AddToGameObject_UI(banner.addChild("Cast", {0, 30}), "winshike").play("animation");
    kit::ribbon(banner, "You did it!", {}, 580);
    Sequence()
        .then(tween::scale(banner, 1.12f, kEntrySeconds).ease(Ease::OutBack))
        .wait(kStaySeconds)
        .then(tween::scale(banner, 0, kExitSeconds).ease(Ease::InBack))
        .last()
        .onComplete({this, [this] { node().setActive(false); }});
}

}  // namespace ostrel
