/*
 * Turns a material and a place into a short burst of particles. registerObstacleEffects stores a
 * builder for each row of kMaterials under the row's path; playBreak and playChips later ask
 * FxGeneration for that path, and spread fits the result to the size of what broke. The path is
 * the link between the two halves, so the registration has to come before the first break.
 */
#include "obstacles/breakage.h"

#include <cmath>

#include "engine/engine.h"
#include "resolution/effects.h"

namespace ostrel {

namespace {

// Just over the 1.1 seconds that the bubbles, the longest-lived particles of buildBreak, can last.
constexpr float kChipsSeconds = 1.2f;

constexpr const char* kPlank = "obstacles/debris_plank";
constexpr const char* kChip = "obstacles/debris_chip";
constexpr const char* kShard = "obstacles/debris_shard";
constexpr const char* kLeaf = "obstacles/debris_leaf";
constexpr const char* kBubble = "effects/bubble";
constexpr const char* kSpark = "effects/spark";

// One row of the table below. The flash is tinted with `light` alone, the debris with both
// colours.
struct Material {
    std::string_view path;
    const char* debris;
    Colour light;
    Colour dark;
    float sink;  // art pixels per second squared; what is lighter than water rises
};

// buildBreak changes the sign to get the upward pull: 620 becomes -620 and draws debris down, -180
// becomes 180 and lifts it.
constexpr float kHeavy = 620;
constexpr float kLight = 160;
constexpr float kBuoyant = -180;

// The rows are filled by position, in the order of Material's fields. A new material needs a row
// here besides its path in the header, or no builder is registered for it. Sparkle has a sink of
// 0, so its sparks neither fall nor rise.
constexpr Material kMaterials[] = {
    {material::kWood, kPlank, rgb(0xf2c483), rgb(0xcf8f45), kHeavy},
    {material::kStone, kChip, rgb(0xdfe5ee), rgb(0x8d99b0), kHeavy},
    {material::kSand, kChip, rgb(0xfff3cf), rgb(0xe6bf78), kHeavy},
    {material::kShell, kShard, rgb(0xffffff), rgb(0xffe6c4), kHeavy},
    {material::kBrass, kShard, rgb(0xfff3b0), rgb(0xffc53d), kHeavy},
    {material::kSteel, kShard, rgb(0xc9d6ee), rgb(0x7486b3), kHeavy},
    {material::kClay, kShard, rgb(0xf7bd98), rgb(0xcf744a), kHeavy},
    {material::kGem, kShard, rgb(0xffe0f0), rgb(0xff8fc4), kHeavy},
    {material::kLeaf, kLeaf, rgb(0xc2f77d), rgb(0x4cc437), kLight},
    {material::kPetal, kLeaf, rgb(0xffffff), rgb(0xff8fc4), kLight},
    {material::kGlass, kBubble, rgb(0xffffff), rgb(0xc4f0ff), kBuoyant},
    {material::kEmber, kChip, rgb(0xffa03c), rgb(0x7a5c6e), kHeavy},
    {material::kCoral, kChip, rgb(0xffc2b8), rgb(0xff6b6b), kLight},
    {material::kTeal, kShard, rgb(0x9ff3ee), rgb(0x22b8cf), kHeavy},
    {material::kPlum, kChip, rgb(0xd9a6f2), rgb(0x8f52bd), kHeavy},
    {material::kMoss, kChip, rgb(0xb6efc6), rgb(0x4fb58d), kLight},
    {material::kSparkle, kSpark, rgb(0xffffff), rgb(0xfff59a), 0},
    {material::kRedPaint, kPlank, rgb(0xff8f86), rgb(0xf0353f), kHeavy},
    {material::kYellowPaint, kPlank, rgb(0xfff59a), rgb(0xffcb1f), kHeavy},
    {material::kBluePaint, kPlank, rgb(0x9be4ff), rgb(0x2a9df4), kHeavy},
    {material::kGreenPaint, kPlank, rgb(0xc2f77d), rgb(0x4cc437), kHeavy},
    {material::kVioletPaint, kPlank, rgb(0xf3b8ff), rgb(0xc558ee), kHeavy},
    {material::kOrangePaint, kPlank, rgb(0xffd29a), rgb(0xff8a24), kHeavy},
};

// Three emitters start together: a flash that swells from 0.6 to 2 within 0.3 seconds, nine pieces
// of debris, and five bubbles. The debris alone takes its picture and its pull from the material;
// the bubbles are the same for each.
void buildBreak(Node& effect, const Material& material) {
    effect.add<Particles>(ParticleStyle{.pictures = {"effects/glow"},
                                        .colours = {material.light.withAlpha(0.7f)},
                                        .blend = Blend::Additive,
                                        .burst = 1,
                                        .life = 0.3f,
                                        .size = 0.6f,
                                        .endSize = 2,
                                        .fadeOut = 0.9f});
    // The ranges give the pieces different lives, speeds, sizes and turns, so that nine copies of
    // one picture do not look alike.
    effect.add<Particles>(ParticleStyle{.pictures = {material.debris},
                                        .colours = {material.light, material.dark},
                                        .burst = 9,
                                        .life = {0.55f, 0.9f},
                                        .radius = {8, 24},
                                        .speed = {130, 290},
                                        .drag = 3,
                                        .gravity = {0, -material.sink},
                                        .size = {0.55f, 1},
                                        .endSize = 0.7f,
                                        .rotation = {0, 360},
                                        .spin = {-420, 420}});
    // kBuoyant is negative, so the minus sign makes the bubbles rise.
    effect.add<Particles>(ParticleStyle{.pictures = {kBubble},
                                        .burst = 5,
                                        .life = {0.7f, 1.1f},
                                        .radius = {6, 28},
                                        .speed = {20, 70},
                                        .drag = 2,
                                        .gravity = {0, -kBuoyant},
                                        .wobble = 5,
                                        .size = {0.25f, 0.55f}});
}

// A coral's group goes up in petals and a slow drift of sparks.
void buildBloom(Node& effect) {
    // The petal break is built by its path, as a child, so a change to that material's row shows
    // here too.
    instantiate(material::kPetal, effect);
    // Four a second for 2.5 seconds make about ten sparks. The last can live until 4.1 seconds, so
    // a bloom needs a longer lifetime than kBreakSeconds to be seen to its end.
    effect.add<Particles>(ParticleStyle{.pictures = {kSpark},
                                        .colours = {rgb(0xfff59a), rgb(0xffe0f0)},
                                        .rate = 4,
                                        .duration = 2.5f,
                                        .life = {1, 1.6f},
                                        .area = {60, 60},
                                        .gravity = {0, 50},
                                        .wobble = 6,
                                        .size = {0.25f, 0.5f},
                                        .fadeIn = 0.3f});
}

// A larger thing throws larger debris, and from more places.
void spread(Node& effect, std::string_view material, float size) {
    // Up to the width of one cell, a single burst is enough and is simply scaled down.
    if (size <= 1) {
        effect.setScale(size);
        return;
    }
    // At size 2 the reach is 0.38, and four more bursts join the one in the middle, which makes 45
    // pieces of debris instead of nine.
    const float reach = 0.38f * (size - 1);
    for (const float corner : {45.f, 135.f, 225.f, 315.f}) {
        instantiate(material, effect).setPosition(direction(corner) * reach);
    }
    // The scale acts on the added bursts too: at size 2 they end up 0.38 * 1.41, about 0.54, from
    // the middle. With the square root the pieces grow more slowly than the thing itself: at size
    // 4 they are twice as large.
    effect.setScale(std::sqrt(size));
}

}  // namespace

void playBreak(std::string_view material, Vec2 position, float size, float lifetime) {
    // The material is passed twice: play builds the middle burst from it, and spread may need it
    // again for the corners.
    spread(FxGeneration::instance->play(material, position, lifetime), material, size);
}

void playChips(std::string_view material, Vec2 position, float size) {
    spread(FxGeneration::instance->decorate(material, position, kChipsSeconds), material, size);
}

void registerObstacleEffects() {
    for (const Material& material : kMaterials) {
        // The builder keeps its own copy of the row and uses it each time the effect is built.
        registerTemplate(std::string(material.path),
                         [material](Node& effect) { buildBreak(effect, material); });
    }
    registerTemplate(std::string(FxGeneration::potting_Prefab), buildBloom);
}

}  // namespace ostrel
