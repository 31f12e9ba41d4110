/*
 * Draws an animated underwater scene behind the game: water, swaying light rays, waving weeds and
 * a bed, with bubbles rising from a child node. No animation state is stored; each draw works out
 * the motion from the game clock through swing(). The view scales its own node to fill the screen,
 * and its children grow with it. The variant passed in chooses the pictures and tints.
 */
#include "frame/backdrop.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "engine/core/clock.h"
#include "engine/render/painter.h"
#include "engine/render/particles.h"
#include "engine/scene/camera.h"
#include "engine/scene/scenes.h"
#include "frame/draw_order.h"

namespace ostrel {

namespace {

struct Reef {
    const char* water;
    const char* bed;
    Colour light;
    Colour weed;
};

constexpr std::array<Reef, kReefCount> kReefs{{
    {"backdrops/lagoon_water", "backdrops/lagoon_bed", rgb(0xffffff), rgb(0xffffff)},
    {"backdrops/kelp_water", "backdrops/kelp_bed", rgb(0xfbffd0), rgb(0xf0ffb0)},
    {"backdrops/dusk_water", "backdrops/dusk_bed", rgb(0xffd9e8), rgb(0xc8c8ff)},
}};

// Something that sways about its foot.
struct Swayer {
    float x;
    // For a weed this scales both width and height; for a ray only the width, as the length is
    // fixed at 1.15.
    float size;
    float period;  // seconds
};

// The periods all differ, so the rays drift in and out of step instead of swaying as one.
constexpr std::array<Swayer, 5> kRays{
    {{-380, 0.8f, 13}, {-230, 1.1f, 17}, {-60, 0.7f, 11}, {90, 1.2f, 19}, {270, 0.8f, 15}}};
constexpr std::array<Swayer, 7> kWeeds{{{-440, 1.2f, 6.1f},
                                        {-338, 1.05f, 5.3f},
                                        {-236, 0.6f, 4.4f},
                                        {-130, 0.36f, 3.7f},
                                        {170, 0.48f, 4.1f},
                                        {330, 1.1f, 5.7f},
                                        {445, 0.9f, 4.9f}}};

constexpr Vec2 kPictureSize{960, 1680};
constexpr float kWeedFoot = -560;
constexpr float kWeedSway = 20;
constexpr int kWeedStrips = 8;
constexpr float kRayTilt = 9;

// From -1 to 1 and back. `lag` is in periods.
float swing(float period, float lag) {
    // Whole periods are dropped before the time is narrowed to float, so the motion stays smooth
    // however long the game runs. With a period of 13, no lag and a clock at 29.25, 2.25 periods
    // leave 0.25, the peak of the swing.
    return std::sin(2 * kPi * (static_cast<float>(std::fmod(gameSeconds() / period, 1.0)) - lag));
}

class ReefView final : public Component {
public:
    explicit ReefView(const Reef& reef) : reef_(reef), water_(reef.water), bed_(reef.bed) {}

    void onBeforeDraw() override {
        const Vec2 size = screen().size();
        // Takes the larger ratio, so the picture covers the screen and the excess is cut off. A
        // screen of 1200 by 1680 gives 1200 / 960 = 1.25. It is set before each draw, which
        // follows a change of screen size.
        node().setScale(std::max({1.0f, size.x / kPictureSize.x, size.y / kPictureSize.y}));
    }

    void draw(Painter& painter) override {
        // Painted from back to front; the bed comes last and so lies over the feet of the weeds.
        painter.picture(water_, {}, kWhite, Blend::Normal);
        for (const Swayer& ray : kRays) drawRay(painter, ray);
        for (const Swayer& weed : kWeeds) drawWeed(painter, weed);
        painter.picture(bed_, {}, kWhite, Blend::Normal);
    }

private:
    void drawRay(Painter& painter, const Swayer& ray) const {
        // The lag grows with the ray's place, so neighbours do not lean together. The tilt stays
        // between 6 and 12.
        const float lag = ray.x / kPictureSize.x;
        const Affine place = Affine::from({ray.x, kPictureSize.y / 2}, kRayTilt + 3 * swing(ray.period, lag),
                                          {ray.size, 1.15f});
        // Goes from 0.18 to 0.42, at half the period of the tilt, so a ray brightens and dims
        // twice for each sway.
        const float strength = 0.3f + 0.12f * swing(ray.period / 2, 3 * lag);
        painter.picture(ray_, place, reef_.light.withAlpha(strength), Blend::Normal);
    }

    // In strips, so that a wave can run up the leaves.
    void drawWeed(Painter& painter, const Swayer& weed) const {
        const Rect bounds = weed_.bounds();
        const auto point = [&](float x, float height) {
            // The factor of height pins the foot and lets the tip move furthest, 20 to either side
            // before scaling. The tip also runs 0.45 of a period behind the foot, which makes the
            // wave climb.
            const float bend = kWeedSway * height * swing(weed.period, height * 0.45f);
            return Vec2{weed.x, kWeedFoot} +
                   Vec2{x + bend, mix(bounds.min.y, bounds.max.y, height)} * weed.size;
        };
        for (int strip = 0; strip < kWeedStrips; ++strip) {
            // Each strip starts at the height where the one below ended, and point() gives both
            // the same edge, so no gap opens as they bend.
            const float low = static_cast<float>(strip) / kWeedStrips;
            const float high = static_cast<float>(strip + 1) / kWeedStrips;
            painter.quad(weed_, {{0, low}, {1, high}},
                         {point(bounds.min.x, low), point(bounds.max.x, low), point(bounds.max.x, high),
                          point(bounds.min.x, high)},
                         reef_.weed, Blend::Normal);
        }
    }

    Reef reef_;
    Picture water_;
    Picture bed_;
    Picture ray_{"backdrops/ray"};
    Picture weed_{"backdrops/weed"};
};

}  // namespace

Node& addReefBackdrop(int variant) {
    Node& canvas = createCanvas("Backdrop", draw_order::kBackdrop);
    Node& reef = canvas.addChild("Reef");
    // The remainder keeps the sign of the variant, hence the abs: with three reefs, -4 leaves -1
    // and picks reef 1.
    reef.add<ReefView>(kReefs.at(static_cast<std::size_t>(std::abs(variant % kReefCount))));
    // Hangs from the scaled node, so the bubbles keep their place and spread against the picture
    // on wide or tall screens.
    reef.addChild("Bubbles", {0, kWeedFoot})
        .add<Particles>(ParticleStyle{.pictures = {"backdrops/bubble"},
                                      .rate = 1.3f,
                                      .prewarm = true,
                                      .life = {12, 18},
                                      .area = {kPictureSize.x, 80},
                                      .heading = 90,
                                      .speed = {50, 95},
                                      .wobble = 12,
                                      .size = {0.25f, 0.75f},
                                      .endSize = 1.4f,
                                      .fadeIn = 0.05f,
                                      .fadeOut = 0.2f});
    return canvas;
}

}  // namespace ostrel
