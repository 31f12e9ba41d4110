/*
 * Supplies the builders for effects and decorations: registerLayerTemplates files each under a
 * path, and a builder furnishes the node it is handed. Breakages share one builder fed by a table,
 * so another material needs just another row and a larger array; the lock effect has its own. The
 * curtain and the surf are components that do their own drawing.
 */
#include "board/layer_effects.h"

#include <array>
#include <cmath>

#include "board/curtain.h"
#include "board/floor_layer.h"
#include "data/level_counters.h"
#include "engine/core/clock.h"
#include "engine/render/particles.h"
#include "engine/scene/scenes.h"
#include "frame/draw_order.h"
#include "frame/resources.h"

namespace ostrel {

namespace {

// What something falls apart into.
struct Breakage {
    const char* path;
    const char* shard;
    Colour tint;
    Colour puff;
    int shards;
    float sinking;  // art pixels a second squared; light things rise
};

constexpr std::array<Breakage, 9> kBreakages{{
    {"LayerBreaks/ice", "board/shard_ice", kWhite, rgb(0xd6f6ff), 7, 520},
    {"LayerBreaks/grass", "board/shard_leaf", kWhite, rgb(0xa6f05a), 7, 160},
    {"LayerBreaks/petals", "board/shard_petal", kWhite, rgb(0xffe9a8), 8, 120},
    {"LayerBreaks/sand", "board/shard_sand", kWhite, rgb(0xf0d08f), 12, 480},
    {"LayerBreaks/net", "board/shard_rope", kWhite, rgb(0xf0d08f), 7, 420},
    {"LayerBreaks/shackle", "board/shard_link", kWhite, rgb(0xc9d6ee), 6, 760},
    {"LayerBreaks/gel", "board/shard_drop", rgb(0xffb43a), rgb(0xffab1f), 10, 380},
    {"LayerBreaks/foam", "effects/bubble", kWhite, kWhite, 12, -260},
    {"LayerBreaks/ink", "board/shard_drop", rgb(0x4a3a90), rgb(0x382a72), 11, -40},
}};

// Two bursts: a single glow that swells from 0.8 to 1.7 while it fades, and shards whose life,
// speed, size and spin vary so that they do not move as one.
void buildBreakage(Node& effect, const Breakage& look) {
    effect.setOrder(draw_order::kEffects);
    effect.add<Particles>(ParticleStyle{.pictures = {"effects/glow"},
                                        .colours = {look.puff.withAlpha(0.7f)},
                                        .burst = 1,
                                        .life = 0.35f,
                                        .size = 0.8f,
                                        .endSize = 1.7f,
                                        .fadeOut = 0.9f});
    // Upward is positive, so `sinking` is negated: ice at 520 gets -520 and falls, foam at -260
    // gets 260 and rises.
    effect.add<Particles>(ParticleStyle{.pictures = {look.shard},
                                        .colours = {look.tint},
                                        .burst = look.shards,
                                        .life = {0.55f, 0.9f},
                                        .radius = {10, 30},
                                        .speed = {90, 230},
                                        .drag = 2.5f,
                                        .gravity = {0, -look.sinking},
                                        .size = {0.6f, 1.1f},
                                        .endSize = 0.7f,
                                        .rotation = {0, 360},
                                        .spin = {-320, 320}});
}

// One ring grows from 0.6 to 5 within half a second, while 18 stars and sparks shoot out and are
// slowed by drag.
void buildLockOpening(Node& effect) {
    effect.setOrder(draw_order::kEffects);
    effect.add<Particles>(ParticleStyle{
        .pictures = {"effects/ring"}, .burst = 1, .life = 0.5f, .size = 0.6f, .endSize = 5, .fadeOut = 0.8f});
    effect.add<Particles>(ParticleStyle{.pictures = {"effects/star", "effects/spark"},
                                        .colours = {rgb(0xffd45e), kWhite},
                                        .burst = 18,
                                        .life = {0.5f, 0.75f},
                                        .radius = {10, 40},
                                        .speed = {200, 480},
                                        .drag = 3,
                                        .size = {0.5f, 1},
                                        .spin = {-200, 200}});
}

// The surf along the bottom row, where seahorses leave the board.
class Surf final : public Component {
public:
    void draw(Painter& painter) override {
        constexpr double kSecondsPerCrest = 2.5;
        // Runs from 0 up to 1 every 2.5 seconds, then starts over: at 1 second it is 0.4, at 3.5
        // seconds 0.4 again.
        const auto shift = static_cast<float>(std::fmod(gameSeconds() / kSecondsPerCrest, 1.0));
        const GridGeneration& floor = *GridGeneration::instance;
        for (int col = 0; col < floor.floorObjArray.cols(); ++col) {
            if (!floor.hasFloor({0, col})) continue;
            const float x = DataManager::GetPositionByRowCol(0, col).x * kArtPixelsPerWorldUnit;
            // One crest a cell: what leaves at its right edge comes back at its left.
            drawPart(painter, x, 0, 1 - shift, shift);
            // With shift 0.4, the call above puts the picture's first 0.6 at 0.4 to 1 of the cell,
            // and this one puts the remaining 0.4 at 0 to 0.4. Together they fill one picture
            // width without gap or overlap.
            drawPart(painter, x, 1 - shift, 1, shift - 1);
        }
    }

private:
    void drawPart(Painter& painter, float centre, float from, float to, float shift) const {
        constexpr float kFoot = -39;
        constexpr float kCrest = -17;
        const float width = wave_.size().x;
        // `from` and `to` choose a slice of the picture; adding `shift` gives its place, and
        // subtracting 0.5 centres the whole on the cell. From 0 with shift 0.4, the left edge lies
        // 0.1 of a width left of centre.
        const float left = centre + (from + shift - 0.5f) * width;
        const float right = centre + (to + shift - 0.5f) * width;
        painter.quad(wave_, {{from, 0.05f}, {to, 1}},
                     {{{left, kFoot}, {right, kFoot}, {right, kCrest}, {left, kCrest}}},
                     kWhite.withAlpha(0.8f), Blend::Normal);
    }

    Picture wave_{"board/wave"};
};

}  // namespace

void registerLayerTemplates() {
    for (const Breakage& look : kBreakages) {
        // The lambda keeps a reference into kBreakages, which is valid because the table lives as
        // long as the program; a reference to a local copy would dangle.
        registerTemplate(look.path, [&look](Node& effect) { buildBreakage(effect, look); });
    }
    registerTemplate(std::string(kLockOpensEffect), buildLockOpening);
    registerTemplate(std::string(MyResources::topChuangLianPrefab),
                     [](Node& curtain) { curtain.add<Fx_ChuangLian>(); });
    // One step below the covers, so a cover on the bottom row hides the surf.
    registerTemplate(std::string(MyResources::h_Wave),
                     [](Node& surf) { surf.setOrder(draw_order::kCovers - 1).add<Surf>(); });
}

}  // namespace ostrel
