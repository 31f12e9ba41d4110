/*
 * Builds the scenery, path and node tree of the climbing map, without assigning level numbers.
 * LevelMapManager::build stacks the water, bubbles and scroll view, then fills the content with
 * the opening panel, four repeating panels and the markers. All panels draw their path from the
 * same sine curve, which makes the joints between them seamless. The repeating panels and markers
 * start inactive, and the manager places and shows them once it knows the player's level.
 */
#include <fmt/format.h>

#include "engine/engine.h"
#include "frame/kit/kit.h"
#include "home/maps/ascent_map.h"

namespace ostrel {

namespace {

// The path swings from side to side, once in so many steps from level to level.
constexpr int kStepsPerSwing = 10;
// Half the width of the swing, as the path runs from -205 to 205.
constexpr float kSwing = 205;
// 3967 / 30, or about 132 from one level to the next.
constexpr float kStepHeight = LevelMap::kRepeatingHeight / LevelMap::kRepeatingLevels;

// What grows on a floating island: behind, beside and in front.
constexpr std::array<std::array<const char*, 3>, 5> kGardens{{
    {"branch_pink", "sponges_violet", "anemone_pink"},
    {"grass", "fan_red", "brain_orange"},
    {"fan_violet", "branch_blue", "anemone_blue"},
    {"branch_gold", "sponges_orange", "lilies"},
    {"grass", "clam", "brain_green"},
}};

// The half step leaves about 66 below a panel's first level and above its last, so the spacing
// holds across a joint. Step 2.5 is the first bend to the right, at x = 205 and y of about 397.
Vec2 pathAt(float step) {
    return {kSwing * std::sin(2 * kPi * step / kStepsPerSwing), (step + 0.5f) * kStepHeight};
}

// `side` is -1 for the left and 1 for the right.
void addIsland(Node& panel, float side, float y, int garden) {
    constexpr std::array<Vec2, 3> kPlaces{{{34, 16}, {-62, 4}, {78, -14}}};
    constexpr std::array<float, 3> kHeights{190, 125, 72};
    // A scale of -1 mirrors the island together with the plants added to it; the jellyfish and the
    // school belong to the panel and are placed by `side` themselves.
    Node& island = addOrnament(panel, "map/island", {side * 195, y}, 1).setScale({side, 1});
    kit::bob(island, 6, 5, y / LevelMap::kOpeningHeight);
    for (std::size_t i = 0; i < kPlaces.size(); ++i) {
        const Picture plant = fmt::format("scenery/{}", kGardens.at(garden % kGardens.size()).at(i));
        // Scales by the picture's own height, so a plant 380 high that should stand 190 gets a
        // scale of 0.5.
        Node& ornament = addOrnament(island, plant, kPlaces.at(i), kHeights.at(i) / plant.size().y);
        if (i == 0) kit::sway(ornament, 3, 4);
    }
    kit::bob(addOrnament(panel, garden % 2 == 0 ? "scenery/jelly_pink" : "scenery/jelly_blue",
                         {side * -345, y + 330}, 0.7f),
             16, 4);
    addOrnament(panel, "scenery/school", {side * 250, y + 300}, 1).setScale({side, 1}).setAlpha(0.5f);
}

}  // namespace

// `y` is where step 0 would begin.
void LevelMap::layOutPath(int firstStep, int steps, float y) {
    // One level button and five beads to each step. The beads after the last level run on over the
    // panel's top edge, about 44 past it, to meet the first level of the next panel.
    constexpr int kBeadsPerStep = 6;
    for (int bead = firstStep * kBeadsPerStep; bead < (firstStep + steps) * kBeadsPerStep; ++bead) {
        const Vec2 at = pathAt(static_cast<float>(bead) / kBeadsPerStep) + Vec2{0, y};
        // This also holds for the opening panel's negative beads: -42 % 6 is 0, so its first level
        // falls on the first pass.
        if (bead % kBeadsPerStep == 0) {
            // Buttons are stored from the bottom up, the order in which RefreshInit numbers them
            // and GetBt finds them.
            levelMapButtons.emplace_back(
                node().addChild("Level", at).setDepth(kLevelButtonDepth).add<LevelMapButton>());
            levelMapButtons.back()->layOut();
        } else {
            addOrnament(node(), "map/bead", at, 1);
        }
    }
}

void LevelMap::layOutOpening() {
    addOrnament(node(), "map/sea_floor", {}, 1);
    struct Plant {
        const char* picture;
        Vec2 at;
        float scale;
    };
    constexpr std::array<Plant, 8> kPlants{{{"scenery/kelp", {-330, 560}, 1.2f},
                                            {"scenery/kelp", {390, 560}, 1},
                                            {"scenery/cottage_icon", {150, 560}, 1.9f},
                                            {"scenery/branch_pink", {-190, 520}, 1},
                                            {"scenery/sponges_violet", {-270, 470}, 1},
                                            {"scenery/anemone_pink", {290, 440}, 1},
                                            {"scenery/clam", {-130, 230}, 1},
                                            {"scenery/branch_gold", {250, 150}, 1.1f}}};
    for (const Plant& plant : kPlants) addOrnament(node(), plant.picture, plant.at, plant.scale);
    // The path runs left of the middle at this height, so the island goes on the right.
    addIsland(node(), 1, kOpeningHeight - 3 * kStepHeight, 2);
    // Steps -7 to -1 count down from the top edge, so the curve arrives at step 0 just as the
    // first repeating panel begins. Level 1 stands at about 1024.
    layOutPath(-kOpeningLevels, kOpeningLevels, kOpeningHeight);
}

// An island floats within each bend.
void LevelMap::layOutRepeating(int variant) {
    // Each swing has two bends, so 30 levels at 10 steps a swing give 6 bends. The three whole
    // swings let any panel follow any other.
    constexpr int kBends = 2 * kRepeatingLevels / kStepsPerSwing;
    for (int bend = 0; bend < kBends; ++bend) {
        const float step = (static_cast<float>(bend) + 0.5f) * kStepsPerSwing / 2;
        // Bend 0 peaks on the right at step 2.5, so its island goes left. With 6 bends and 5
        // gardens, each variant starts one garden further on than the one before.
        addIsland(node(), bend % 2 == 0 ? -1 : 1, pathAt(step).y - 70, bend + variant * kBends);
    }
    layOutPath(0, kRepeatingLevels, 0);
}

void LevelMapManager::build(Node& root) {
    auto& map = root.add<LevelMapManager>();
    root.addChild("Water").fillParent().add<Image>("map/open_water");
    kit::risingBubbles(root.addChild("Bubbles").setAnchor(anchor::kBottom), {}, kDesignSize.x, kDesignSize.y);
    map.scrollRect = makeMapView(root);
    Node& content = map.scrollRect->content();
    const auto addToContent = [&content](std::string name) -> Node& {
        return content.addChild(std::move(name)).setAnchor(anchor::kBottom);
    };

    map.opening_ = addToContent("Opening").add<LevelMap>(map);
    map.opening_->layOutOpening();
    for (int i = 0; i < kRing; ++i) {
        // Inactive until RefreshMap gives the panel a place; until then all four lie at the
        // content's bottom.
        map.levelMapRects.emplace_back(addToContent("Panel").setActive(false).add<LevelMap>(map));
        map.levelMapRects.back()->layOutRepeating(i);
    }
    map.mapPassBtWarnImg = addToContent("Reached").setActive(false);
    addSelectionRings(*map.mapPassBtWarnImg);
    // The marker depth brings the balloon in front of the level buttons, whose depth is -1 against
    // its -2.
    map.balloon = addToContent("Balloon").setDepth(kMapMarkerDepth).setActive(false);
    kit::sway(addOrnament(*map.balloon, "map/balloon", {0, 44}, 1), 6, 3);
}

}  // namespace ostrel
