/*
 * Builds a cell of the trail map in two steps. layOut creates the nodes: ground, ornaments, level
 * buttons and clouds. decorate then gives the ground and the ornaments the look of one picture.
 * The two share the order of kSpots, because decorate pairs ornaments with spots by index; so it
 * must come after layOut, and nothing but the spots' ornaments may sit under Ornaments.
 */
#include <fmt/format.h>

#include "engine/engine.h"
#include "frame/kit/kit.h"
#include "home/maps/trail_map.h"

namespace ostrel {

namespace {

// What grows beside the trail. Each picture of the ground has its own of each kind.
enum Growth { kTall, kBushy, kLow, kSmall, kLandmark, kGrowths };

// The row is chosen by picture and the column by the value of a Growth, so names within a row must
// keep the order of that enum: picture 1 with kLow gives table_coral.
constexpr std::array<std::array<const char*, kGrowths>, MapCell::kPictures> kFlora{{
    {"branch_pink", "sponges_violet", "brain_orange", "anemone_pink", "cottage_icon"},
    {"grass", "sponges_orange", "table_coral", "lilies", "hull_icon"},
    {"branch_blue", "fan_violet", "anemone_blue", "anemone_pink", "palace_icon"},
    {"branch_gold", "fan_red", "brain_green", "lilies", "clam"},
}};

struct Spot {
    Growth growth;
    Vec2 at;  // from the middle of the cell's bottom edge, on a picture that is not mirrored
    // The plant is scaled to this height, whatever the size of its picture.
    float height;
};

// Back to front.
constexpr std::array<Spot, 20> kSpots{{
    {kBushy, {-410, 1130}, 130}, {kTall, {400, 1090}, 170},     {kBushy, {290, 1080}, 125},
    {kLow, {-190, 1090}, 66},    {kSmall, {-265, 1070}, 70},    {kSmall, {345, 1050}, 64},
    {kTall, {-335, 850}, 190},   {kLandmark, {-170, 790}, 230}, {kSmall, {-300, 770}, 72},
    {kLow, {-420, 740}, 70},     {kLow, {420, 720}, 76},        {kTall, {250, 470}, 190},
    {kBushy, {345, 440}, 140},   {kLow, {140, 450}, 76},        {kSmall, {240, 420}, 70},
    {kBushy, {-420, 380}, 130},  {kTall, {-250, 130}, 170},     {kBushy, {-140, 120}, 120},
    {kSmall, {-330, 100}, 76},   {kLow, {370, 60}, 74},
}};

}  // namespace

void MapCell::layOut() {
    ground_ = node().addChild("Ground", kSize / 2).add<Sprite>();
    ornaments_ = node().addChild("Ornaments", {kSize.x / 2, 0}).setDepth(kLevelButtonDepth / 2);
    for (const Spot& spot : kSpots) {
        Node& ornament = addOrnament(*ornaments_, {}, spot.at, 1);
        if (spot.growth == kTall || spot.growth == kBushy)
            kit::sway(ornament, 2.5f, 4.5f, spot.at.x / kSize.x);
    }
    MapBtnPar = node().addChild("Buttons").setDepth(kLevelButtonDepth);
    for (int i = 0; i < kLevels; ++i) {
        Btns.emplace_back(MapBtnPar->addChild("Level").add<MapBtn>());
        Btns.back()->layOut();
    }
    LastCloud = node().addChild("Clouds", {kSize.x / 2, 0}).setDepth(kLevelButtonDepth);
    // Fractions of the cell's height. The parent stands at y 0, so the last cloud has its origin
    // at kSize.y.
    for (const float height : {0.55f, 0.775f, 1.0f}) {
        LastCloud->addChild("Cloud", {0, height * kSize.y}).add<Skeleton>("map_cloud").play("static", true);
    }
}

// On every other picture the trail is mirrored.
void MapCell::decorate(int picture) {
    ground_->picture = fmt::format("map/fishmap{}", picture + 1);
    // The parent stands at half the cell's width, so flipping it mirrors the spots about the
    // middle: on picture 1, a plant at x -410 appears at 410.
    ornaments_->setScale({picture % 2 == 0 ? 1.0f : -1.0f, 1});
    for (int i = 0; i < ornaments_->childCount(); ++i) {
        const Spot& spot = kSpots.at(i);
        const Picture plant = fmt::format("scenery/{}", kFlora.at(picture).at(spot.growth));
        // A picture 260 high on a spot of height 130 gets a scale of 0.5.
        ornaments_->child(i).setScale(spot.height / plant.size().y).require<Sprite>().picture = plant;
    }
}

}  // namespace ostrel
