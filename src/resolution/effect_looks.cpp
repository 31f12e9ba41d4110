// How the effects of plain play look.
#include <array>

#include "engine/engine.h"
#include "resolution/burst_pool.h"
#include "resolution/effects.h"

namespace ostrel {

namespace {

constexpr float kHalfCell = 0.38f;  // world units
constexpr Colour kSunlight = rgb(0xffe98a);
constexpr Colour kPortalLight = rgb(0x9ff3ee);

struct Hue {
    const char* bubble;
    Colour light;
};

// Indexed by the colour number that InitColor gets, so the order here must be the order of the
// colours.
constexpr std::array<Hue, kColourCount> kHues{{
    {"effects/bubble_red", rgb(0xff8f86)},
    {"effects/bubble_yellow", rgb(0xfff08a)},
    {"effects/bubble_blue", rgb(0x9be4ff)},
    {"effects/bubble_green", rgb(0xc2f77d)},
    {"effects/bubble_violet", rgb(0xeba6ff)},
    {"effects/bubble_orange", rgb(0xffc27a)},
}};

// One picture that swells from one size to another as it fades.
ParticleStyle swell(Picture picture, Colour colour, float from, float to, float life) {
    // The end size is a factor of the first size, not a size itself: 0.8 to 1.4 gives 1.75. So
    // `from` must not be 0.
    return {.pictures = {picture},
            .colours = {colour},
            .burst = 1,
            .life = life,
            .size = from,
            .endSize = to / from,
            .fadeOut = 0.75f};
}

// The speeds are worked back from the distance. A spark whose drag grows with its speed coasts at
// most speed / drag, so a reach of 60 gives speeds of 180 to 360 and paths of up to 30 to 60.
// Changing the drag alone therefore keeps the reach.
ParticleStyle sparkles(Colour colour, int count, float reach) {
    constexpr float kDrag = 6;
    return {.pictures = {"effects/spark"},
            .colours = {kWhite, colour},
            .burst = count,
            .life = {0.35f, 0.65f},
            .radius = {6, 18},
            .speed = {reach * kDrag / 2, reach * kDrag},
            .drag = kDrag,
            .size = {0.45f, 0.9f},
            .endSize = 0.2f,
            .spin = {-140, 140}};
}

// Glow and ring are gone within 0.32 seconds and the sparks within 0.65, while the bubbles last up
// to 0.95. A burst given back to the pool sooner would cut them off.
void buildBurstLook(Node& look, const Hue& hue) {
    look.add<Particles>(swell("effects/glow", hue.light, 0.8f, 1.4f, 0.3f));
    look.add<Particles>(swell("effects/ring", hue.light, 0.4f, 1.1f, 0.32f));
    look.add<Particles>(ParticleStyle{.pictures = {hue.bubble},
                                      .burst = 9,
                                      .life = {0.5f, 0.95f},
                                      .radius = {6, 20},
                                      .speed = {110, 300},
                                      .drag = 5.5f,
                                      .gravity = {0, 260},
                                      .wobble = 3,
                                      .size = {0.35f, 0.95f},
                                      .endSize = 0.7f,
                                      .fadeOut = 0.3f});
    look.add<Particles>(sparkles(hue.light, 3, 44));
}

// All the looks are built together and hidden, so that a pooled burst can serve any colour without
// building again. The place in blast_partx is the colour number.
void buildBurst(Node& burst) {
    auto& looks = burst.add<objparticle>();
    for (std::size_t colour = 0; colour < kHues.size(); ++colour) {
        Node& look = burst.addChild("Colour").setActive(false);
        buildBurstLook(look, kHues[colour]);
        looks.blast_partx[colour] = look;
    }
}

// Points along +x, from the pressed cell's centre.
void buildSwapEddy(Node& effect) {
    // Half a cell along puts the swirl on the edge shared with the neighbour. As a child it
    // follows the effect's rotation, so turning the effect brings it to the edge on another side.
    Node& between = effect.addChild("Between", {kHalfCell, 0});
    between.add<Particles>(swell("effects/eddy", kWhite.withAlpha(0.85f), 0.95f, 1.25f, 0.35f));
    between.add<Particles>(ParticleStyle{.pictures = {"effects/bubble"},
                                         .burst = 6,
                                         .life = {0.35f, 0.65f},
                                         .area = {90, 40},
                                         .speed = {30, 90},
                                         .drag = 3,
                                         .size = {0.25f, 0.5f}});
}

// Light and bubbles that stand on the node's place and rise from it.
void addFountain(Node& foot, Colour light) {
    foot.add<Particles>(ParticleStyle{.pictures = {"effects/light_shaft"},
                                      .colours = {light},
                                      .burst = 1,
                                      .life = 0.6f,
                                      .fadeIn = 0.15f,
                                      .fadeOut = 0.7f});
    // These leave a strip 56 wide and move off within 10 degrees of the node's own up, while the
    // shaft stays where it is and fades.
    foot.add<Particles>(ParticleStyle{.pictures = {"effects/spark", "effects/bubble"},
                                      .colours = {kWhite, light},
                                      .burst = 7,
                                      .life = {0.45f, 0.9f},
                                      .area = {56, 4},
                                      .heading = {80, 100},
                                      .speed = {70, 190},
                                      .drag = 2,
                                      .size = {0.3f, 0.6f}});
}

void buildPortalEntry(Node& effect) {
    // At the bottom edge of the cell, so the light rises through it.
    addFountain(effect.addChild("Foot", {0, -kHalfCell}), kPortalLight);
}

void buildPortalExit(Node& effect) {
    // The same fountain at the top edge, turned half round so that it pours down.
    addFountain(effect.addChild("Head", {0, kHalfCell}).setRotation(180), kPortalLight);
}

void buildCollectedItem(Node& effect) {
    addFountain(effect.addChild("Foot", {0, -kHalfCell}).setScale(1.2f), kSunlight);
    effect.add<Particles>(swell("effects/ring", kSunlight, 0.4f, 1.4f, 0.4f));
    effect.add<Particles>(sparkles(kSunlight, 6, 60));
}

void buildTurningSpecial(Node& effect) {
    // Both swells shrink here, with factors of about 0.59 and 0.375, so the light closes in on the
    // piece instead of spreading.
    effect.add<Particles>(swell("effects/glow", kSunlight, 1.7f, 1, 0.55f));
    effect.add<Particles>(swell("effects/ring", kWhite, 1.6f, 0.6f, 0.35f));
    effect.add<Particles>(sparkles(kSunlight, 8, 56));
}

void buildIconLanding(Node& effect) {
    effect.add<Particles>(swell("effects/ring", kSunlight, 0.4f, 1.6f, 0.4f));
    // A copy of the sparkles with only the picture changed; count, colours and motion stay.
    ParticleStyle stars = sparkles(kSunlight, 8, 80);
    stars.pictures = {"effects/star"};
    effect.add<Particles>(stars);
}

}  // namespace

// Must run before the first of these effects is instantiated: fxpool makes its first ten bursts
// from removalParticle as it wakes.
void registerPlainEffects() {
    const auto add = [](std::string_view path, Template build) {
        registerTemplate(std::string(path), std::move(build));
    };
    add(FxGeneration::removalParticle, buildBurst);
    add(FxGeneration::fx_Swop, buildSwapEddy);
    add(FxGeneration::fx_chuangsongUp, buildPortalEntry);
    add(FxGeneration::fx_chuangsongDown, buildPortalExit);
    add(FxGeneration::collectedItem, buildCollectedItem);
    add(FxGeneration::rangeChangeSkillFx_Prefab, buildTurningSpecial);
    add(FxGeneration::winMoveHite_Prefab, buildIconLanding);
}

}  // namespace ostrel
