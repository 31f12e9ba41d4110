/*
 * Holds the scenes' data and builds a scene under a given node: the ground, then the parts from
 * back to front, then rising bubbles. The main page keeps the skeletons that build returns, to
 * animate a part later. buildMiniature puts the same scene, scaled down, into a window.
 */
#include "home/restoration/scenery.h"

#include "engine/engine.h"

namespace ostrel {

namespace {

// Parts stand in the order in which they are bought, and the last list gives their drawing order.
// In Conch Cove the footbridge is bought first but drawn last, in front. Each list must name every
// part once, or build would leave a null reference.
constexpr std::array<Scenery, restoration::kScenes> kSceneries{{
    {"Conch Cove",
     "cove_ground",
     {{{"Footbridge", "scenery/bridge", "cove_bridge", {0, -200}},
       {"Seagrass meadow", "scenery/grass", "cove_meadow", {0, 60}},
       {"Coral garden", "scenery/branch_pink", "cove_corals", {-190, -60}},
       {"Giant clam", "scenery/clam", "cove_clam", {190, -70}},
       {"Conch cottage", "scenery/cottage_icon", "cove_cottage", {0, 130}}}},
     {1, 4, 2, 3, 0}},
    {"Galleon Glade",
     "glade_ground",
     {{{"Kelp grove", "scenery/grass", "glade_kelp", {0, 80}},
       {"Galleon", "scenery/hull_icon", "glade_hull", {0, 0}},
       {"Sails", "scenery/sail_icon", "glade_sails", {0, 200}},
       {"Sponge garden", "scenery/sponges_orange", "glade_sponges", {0, -150}},
       {"Treasure", "scenery/chest", "glade_treasure", {0, -230}}}},
     {0, 2, 1, 3, 4}},
    {"Pearl Palace",
     "palace_ground",
     {{{"Grand stairs", "scenery/stairs_icon", "palace_stairs", {0, -70}},
       {"Palace", "scenery/palace_icon", "palace_towers", {0, 150}},
       {"Jelly lanterns", "scenery/jelly_pink", "palace_lanterns", {0, 120}},
       {"Glowing garden", "scenery/anemone_blue", "palace_garden", {0, -160}},
       {"Pearl fountain", "scenery/fountain", "palace_fountain", {0, -220}}}},
     {1, 0, 2, 3, 4}},
}};

void addBubbles(Node& parent) {
    // At 1.2 a second and a life of 10 to 15 seconds, some 12 to 18 bubbles are present at a time.
    parent.addChild("Bubbles", {0, -260})
        .add<Particles>(ParticleStyle{.pictures = {"ui/bubble"},
                                      .rate = 1.2f,
                                      .prewarm = true,
                                      .life = {10, 15},
                                      .area = {Scenery::kSize.x, 400},
                                      .heading = 90,
                                      .speed = {45, 85},
                                      .wobble = 10,
                                      .size = {0.15f, 0.45f},
                                      .endSize = 1.4f,
                                      .fadeIn = 0.05f,
                                      .fadeOut = 0.2f});
}

}  // namespace

const Scenery& Scenery::of(int scene) {
    // Throws when the scene is out of range.
    return kSceneries.at(scene);
}

std::vector<Ref<Skeleton>> Scenery::build(Node& parent, int restored) const {
    parent.addChild("Ground").add<Skeleton>(skeleton).play("static", true);
    std::vector<Ref<Skeleton>> built(parts.size());
    for (const int part : backToFront) {
        // Created in drawing order but stored by part number, which is how newmapobj::Unmap looks
        // it up.
        built[part] = parent.addChild("Part").add<Skeleton>(parts.at(part).skeleton);
        built[part]->play(part < restored ? "static" : "ruin", true);
    }
    addBubbles(parent);
    return built;
}

void Scenery::buildMiniature(Node& window, int restored) const {
    constexpr float kMiddleOfInterest = 30;
    // Fitted by width alone; whatever is too high is clipped by the window.
    const float scale = window.size().x / kSize.x;
    window.setClips(true).destroyChildren();
    // Brings the point 30 above the scene's origin to the window's middle. The shift is in the
    // window's units, hence the scale: at 0.5 it is 15.
    build(window.addChild("Miniature", {0, -kMiddleOfInterest * scale}).setScale(scale), restored);
}

}  // namespace ostrel
