/*
 * Registers the templates from which the looks of special pieces, their effects, the flying planes
 * and the boosters are built, and the shuffle panel with them. A template is a function that fills
 * a fresh node, mostly from the shared particle helpers and named skeletons. Registration has to
 * come before a path is instantiated. Several templates also store a child or an animator in a
 * component, and initSetDir and Init work through those members. bankPlane likewise needs the
 * child that addFlyingRay names.
 */
#include "specials/special_effects.h"

#include <string>
#include <utility>

#include "engine/engine.h"
#include "frame/draw_order.h"
#include "frame/panel_manager.h"
#include "frame/resources.h"
#include "resolution/effects.h"
#include "resolution/flights.h"
#include "specials/colour_beams.h"
#include "specials/shuffle_panel.h"

namespace ostrel {

namespace {

constexpr std::string_view kRay = "Ray";  // the part of a flying plane that turns
constexpr float kBombFuse = 0.2f;

std::vector<Colour> rainbow() {
    return {rgb(0xff6673), rgb(0xffe14a), rgb(0x66ccff), rgb(0x82f05c), rgb(0xe48aff), rgb(0xffa94d)};
}

void define(std::string_view path, Template build) {
    registerTemplate(std::string(path), std::move(build));
}

void defineEffect(std::string_view path, Template build) {
    // The builder is moved into the closure because the template is used long after this call
    // returns. The node gets its draw order before the builder runs, so a builder can still give
    // its children another.
    define(path, [build = std::move(build)](Node& effect) { build(effect.setOrder(draw_order::kEffects)); });
}

void playOnce(Node& node, std::string_view skeleton) {
    node.add<Skeleton>(skeleton).play("play");
}

// A spray that flies out `reach` art pixels, and slows to a drift.
ParticleStyle spray(Picture picture, int count, float reach, float delay) {
    // Under this drag a particle covers about its starting speed divided by 5 before it stops. A
    // reach of 190 gives speeds from 332.5 to 950, so the fastest end near 190 and the slowest
    // near 66. A short life can end the flight sooner.
    constexpr float kDrag = 5;
    return {.pictures = {picture},
            .delay = delay,
            .burst = count,
            .life = {0.55f, 1},
            .speed = {reach * kDrag * 0.35f, reach * kDrag},
            .drag = kDrag,
            .size = {0.6f, 1.2f},
            .endSize = 0.4f,
            .rotation = {0, 360},
            .spin = {-200, 200}};
}

ParticleStyle bubbles(int count, float reach, float delay) {
    // Speed and drag stay as spray sets them, so `reach` means the same here. The turning is
    // switched off and a wobble takes its place.
    ParticleStyle style = spray("effects/blast_bubble", count, reach, delay);
    style.life = {0.7f, 1.3f};
    style.gravity = {0, 420};
    style.wobble = 5;
    style.size = {0.4f, 1.2f};
    style.endSize = 1.1f;
    style.rotation = style.spin = 0;
    return style;
}

ParticleStyle confetti(int count, float reach, float delay) {
    ParticleStyle style = spray("effects/blast_spark", count, reach, delay);
    style.colours = rainbow();
    style.life = {0.8f, 1.5f};
    style.size = {0.8f, 1.7f};
    return style;
}

// Foam behind the flash, stars and bubbles in front of it.
void addExplosion(Node& effect, std::string_view skeleton, float reach, float delay) {
    // The numbers follow the reach, rounded down: 190 gives 17 flecks of foam, 11 stars and 25
    // bubbles, and 380 gives 34, 22 and 51. In the integer sums below the multiplication must come
    // first, since 2 / 3 alone is 0.
    const int count = static_cast<int>(reach / 11);
    ParticleStyle foam = spray("effects/blast_foam", count, reach * 0.85f, delay);
    foam.life = {0.4f, 0.65f};
    // Foam grows with the blast as well: a reach of 190 gives sizes from about 0.74 to 1.24.
    foam.size = {0.5f + reach / 800, 0.7f + reach / 350};
    foam.endSize = 0.6f;
    foam.fadeOut = 0.6f;
    effect.add<Particles>(foam);
    playOnce(effect, skeleton);
    effect.add<Particles>(spray("effects/blast_star", count * 2 / 3, reach * 1.15f, delay));
    effect.add<Particles>(bubbles(count * 3 / 2, reach, delay));
}

// What something fast leaves behind in a lane of that size.
void addChurn(Node& parent, Vec2 middle, Vec2 lane, float delay, float duration) {
    // `middle` comes in art pixels and is converted for the child's position, while the lane goes
    // to the particles as it is. Dividing the rate by the duration keeps the amount at about 28
    // particles however short the burst: 0.25 seconds means 112 a second.
    parent.addChild("Churn", middle / kArtPixelsPerWorldUnit)
        .add<Particles>(ParticleStyle{.pictures = {"effects/blast_bubble", "effects/blast_spark"},
                                      .delay = delay,
                                      .rate = 28 / duration,
                                      .duration = duration,
                                      .life = {0.4f, 0.8f},
                                      .area = lane,
                                      .speed = {20, 70},
                                      .size = {0.35f, 0.9f},
                                      .fadeIn = 0.15f});
}

// Sparks that rush inward, for so long.
void addInrush(Node& effect, float radius, float delay, float duration, std::vector<Colour> colours) {
    constexpr float kLife = 0.4f;
    // Emission stops one life early, so the last sparks are gone when the duration ends; it must
    // therefore be longer than kLife. The negative speed points inward and covers 85% of the
    // radius in one life: from 300 a spark travels 255 and fades 45 short of the middle.
    effect.add<Particles>(ParticleStyle{.pictures = {"effects/blast_spark"},
                                        .colours = std::move(colours),
                                        .delay = delay,
                                        .rate = 50,
                                        .duration = duration - kLife,
                                        .life = kLife,
                                        .radius = radius,
                                        .speed = -radius * 0.85f / kLife,
                                        .size = {0.8f, 1.5f},
                                        .fadeIn = 0.4f,
                                        .fadeOut = 0.1f});
}

void addFlyingRay(Node& plane) {
    plane.add<Particles>(ParticleStyle{.pictures = {"effects/blast_bubble", "effects/blast_spark"},
                                       .colours = {kWhite, rgb(0xa8fff0)},
                                       .rate = 60,
                                       .life = {0.3f, 0.55f},
                                       .radius = {0, 14},
                                       .speed = {10, 50},
                                       .size = {0.5f, 1.1f},
                                       .endSize = 0.3f,
                                       .trail = true});
    // The ray is a child so that it can turn alone. The particles sit on the plane node itself and
    // do not turn with it.
    plane.addChild(std::string(kRay)).add<Skeleton>("special_plane").play("fly", true);
}

void registerIdleLooks() {
    for (const auto& [path, skeleton] : {std::pair{MyResources::HskillAni0, "special_row"},
                                         std::pair{MyResources::VskillAni0, "special_column"},
                                         std::pair{MyResources::TskillAni0, "special_bomb"},
                                         std::pair{MyResources::Flyfeijiobj1, "special_plane"},
                                         std::pair{MyResources::C_ChangeAnimObj, "special_colour"}}) {
        // The name is copied into the closure, since the loop's own pair is gone by the time a
        // look is built. It points to a string literal, which stays valid.
        define(path, [name = skeleton](Node& look) {
            auto& body = look.add<Skeleton>(name);
            body.play("appear");
            body.queue("idle", true);
        });
    }
}

void registerLinesAndBombs() {
    defineEffect(FxGeneration::hv_Skill_Prefab, [](Node& effect) {
        addChurn(effect, {}, {620, 56}, 0.12f, 0.25f);
        playOnce(effect, "line_wave");
    });
    // The skeleton starts at once, and the particles burst only after the fuse.
    defineEffect(FxGeneration::t_Skill_Prefab,
                 [](Node& effect) { addExplosion(effect, "bomb_blast", 190, kBombFuse); });
    defineEffect(FxGeneration::TTMAxAni, [](Node& effect) {
        playOnce(effect, "double_bomb_charge");
        // The sparks begin at 0.5 seconds, stop coming at 1.1 and are gone by 1.5.
        addInrush(effect, 300, 0.5f, 1, {rgb(0xffe14a), rgb(0xffa94d), kWhite});
    });
    defineEffect(FxGeneration::tt_Skill_Prefab,
                 [](Node& effect) { addExplosion(effect, "double_bomb_blast", 380, 0.03f); });
    defineEffect(FxGeneration::THV_Skill_Prefab, [](Node& effect) {
        // One order above the effect's own node, so the merge is drawn over the sliding lines.
        Node& merge = effect.addChild("Merge").setOrder(draw_order::kEffects + 1);
        playOnce(merge, "line_bomb_merge");
        merge.add<Particles>(spray("effects/blast_star", 18, 260, 0.5f));
        // The component keeps the animator made here, because initSetDir later picks the direction
        // through it.
        effect.add<THVSKILL>().THVAnimator = effect.add<Animator>("line_bomb_slide");
    });
}

void registerColourBombs() {
    defineEffect(FxGeneration::c_Skill_Prefab, [](Node& effect) {
        Node& bomb = effect.addChild("Bomb").setOrder(draw_order::kEffects + 1);
        bomb.add<Skeleton>("special_colour").play("fire", true);
        effect.add<FX_C_Skill>().mainQImg = bomb;
    });
    defineEffect(c_removep, [](Node& effect) {
        playOnce(effect, "rainbow_pop");
        effect.add<Particles>(confetti(30, 190, 0));
    });
    defineEffect(FxGeneration::cc_play2_Prefab, [](Node& effect) {
        playOnce(effect, "double_colour_charge");
        // The last sparks go out at 0.9 + 1.85 = 2.75 seconds.
        addInrush(effect, 330, 0.9f, 1.85f, rainbow());
    });
    defineEffect(FxGeneration::cc_compose_Skill_Prefab,
                 [](Node& effect) { playOnce(effect, "rainbow_wave"); });
    defineEffect(FxGeneration::cc_end_Skill_Prefab, [](Node& effect) {
        effect.add<Particles>(confetti(90, 560, 0.05f));
        effect.add<Particles>(spray("effects/blast_star", 30, 480, 0.1f));
    });
}

void registerPlanes() {
    define(FlyGeneration::flyfeijiPrefab, addFlyingRay);
    define(FlyGeneration::flyfeiji2Prefab, [](Node& plane) {
        addFlyingRay(plane);
        // This needs addFlyingRay to have run, since the child is used without a test for null.
        plane.find(kRay)->setScale(1.15f);
        auto& carrier = plane.add<Flyfeijiobj2obj>();
        carrier.spimage = plane.addChild("Img", {0, -0.4f}).setScale(1.05f).add<Sprite>();
        carrier.MyAnimator = plane.add<Animator>("plane_cargo");
    });
    defineEffect(FxGeneration::fxSkill_X_Prefab, [](Node& effect) {
        playOnce(effect, "plane_take_off");
        effect.add<Particles>(bubbles(10, 95, 0.1f));
    });
    defineEffect(FxGeneration::XDown_Prefab, [](Node& effect) {
        playOnce(effect, "impact");
        ParticleStyle stars = spray("effects/blast_star", 8, 105, 0);
        stars.life = {0.4f, 0.7f};
        effect.add<Particles>(stars);
    });
    defineEffect(kPlaneVanishing, [](Node& effect) {
        ParticleStyle foam = spray("effects/blast_foam", 7, 45, 0);
        foam.life = {0.3f, 0.55f};
        effect.add<Particles>(foam);
    });
}

void registerBoosters() {
    defineEffect(FxGeneration::props_1, [](Node& effect) { playOnce(effect, "hammer_blow"); });
    defineEffect(FxGeneration::h_PropsSkill_Prefab, [](Node& effect) {
        Node& torpedo = effect.addChild("Torpedo");
        // The two stretches of wake meet: the first spans -40 to 260 from 0.3 seconds, the second
        // 260 to 640 from 0.7, so the bubbles follow the torpedo along its run.
        addChurn(torpedo, {110, 0}, {300, 60}, 0.3f, 0.3f);
        addChurn(torpedo, {450, 0}, {380, 60}, 0.7f, 0.3f);
        playOnce(torpedo, "torpedo_run");
        effect.add<PropsHV>()._v = torpedo;
    });
    defineEffect(FxGeneration::hv_PropsSkill_Prefab, [](Node& effect) {
        Node& anchor = effect.addChild("Anchor");
        // The same division as for the torpedo, but downward: -40 to -340 first, then -340 to
        // -720.
        addChurn(anchor, {0, -190}, {60, 300}, 0.35f, 0.3f);
        addChurn(anchor, {0, -530}, {60, 380}, 0.75f, 0.3f);
        playOnce(anchor, "anchor_drop");
        effect.add<PropsHV>()._v = anchor;
    });
}

// The turn from one angle to another, the short way round.
float turnBetween(float from, float to) {
    // The result lies between -180 and 180: from 350 to 10 the plain difference is -340, and the
    // remainder turns it into 20.
    return std::remainder(to - from, 360.0f);
}

}  // namespace

void THVSKILL::initSetDir(int index) const {
    THVAnimator->setInt("dir", index);
}

void PropsHV::Init(Vec2 start) const {
    // Moves only the stored child, so the effect's own node stays where it was placed.
    _v->setWorldPosition(start);
}

void bankPlane(Node& plane, Vec2 start, Vec2 bend, Vec2 end, float duration) {
    constexpr float kNose = 90;         // the ray is drawn facing up
    constexpr float kTurnShare = 0.2f;  // of the flight, spent coming round to the course
    // Without a distance there is no course to turn to, so the ray keeps its heading.
    if (start == end) return;
    Node& ray = *plane.find(kRay);
    // Each angle is the previous one plus the short turn, not the bare course, so neither tween
    // swings the long way round. A ray at 0 that first flies right (0 degrees) turns to -90, and a
    // second leg straight up (90 degrees) brings it back to 0.
    const float outward = ray.rotation() + turnBetween(ray.rotation(), (bend - start).angle() - kNose);
    const float inward = outward + turnBetween(outward, (end - bend).angle() - kNose);
    // The two turns together fill the flight: of one second, 0.2 goes to the first and 0.8 to the
    // second.
    Sequence()
        .then(tween::rotate(ray, outward, duration * kTurnShare))
        .then(tween::rotate(ray, inward, duration * (1 - kTurnShare)).ease(Ease::InOutSine));
}

void registerSpecialTemplates() {
    registerIdleLooks();
    registerLinesAndBombs();
    registerColourBombs();
    registerPlanes();
    registerBoosters();
    MyUiManager::registerPanel<Skill4Panel>();
}

}  // namespace ostrel
