/*
 * Lays out the shelves of bundles and coin packs, and the panel that wraps them for use outside
 * the home page. addTo walks buyKey from top to bottom, and the same index picks the shelf's look,
 * its rewards, its price and the row that Buy pays for. The look comes from kShelves, the contents
 * from PayManager.
 */
#include "engine/engine.h"
#include "frame/kit/grid.h"
#include "frame/kit/kit.h"
#include "home/rewards.h"
#include "home/top_bar.h"
#include "platform/purchases.h"
#include "platform/shop/coin_shop.h"
#include "platform/shop/till.h"

namespace ostrel {

namespace {

struct Shelf {
    const char* picture;
    std::string_view name{};  // bundles have one
    kit::Hue hue = kit::Hue::Teal;
};

// Runs parallel to buyKey, bundles first, so a change to the order of one needs the same change in
// the other. A missing entry would still compile, but with a null picture.
constexpr std::array<Shelf, BuyGoldPanel_Manager::buyKey.size()> kShelves{{
    {"shop/bucket", "Beach bucket", kit::Hue::Teal},
    {"shop/barrel", "Sailor's barrel", kit::Hue::Violet},
    {"shop/strongbox", "Captain's chest", kit::Hue::Coral},
    {"shop/galleon", "Treasure ship", kit::Hue::Gold},
    {"ui/coin_pile_small"},
    {"ui/coin_pile_medium"},
    {"ui/coin_bag"},
    {"ui/coin_chest"},
    {"shop/hoard"},
}};

constexpr float kCardWidth = 672;
constexpr float kBundleRow = 360;
constexpr float kCoinRow = 150;
constexpr float kListTop = 96;  // the list slides under the awning
constexpr float kAwningOverhang = 66;
constexpr Vec2 kPriceSize{216, kit::kSmallestSlab};

// Every row of the shop starts with its coins.
std::string coinsOf(const RewardControl& contents) {
    // Throws if the row has no rewards, as at() checks the index.
    return std::to_string(contents.lnum.at(0));
}

// All but the coins, in one line or in two.
void addExtras(Node& well, const RewardControl& contents) {
    constexpr int kMostInOneLine = 4;
    // The coins at index 0 are left out, hence i + 1 below. Four extras stay in one line; five
    // give (5 + 1) / 2 = 3 to a line, so three and two.
    const int count = contents.size() - 1;
    const bool oneLine = count <= kMostInOneLine;
    const int perLine = oneLine ? count : (count + 1) / 2;
    for (int i = 0; i < count; ++i) {
        const Vec2 at = kit::placeInLines(i, count, perLine, {oneLine ? 96.0f : 122.0f, 94});
        kit::rewardIcon(well, at, oneLine ? 92 : 86).show(contents.typeAt(i + 1), contents.lnum.at(i + 1));
    }
}

}  // namespace

BuyGoldPanel_Manager& BuyGoldPanel_Manager::addTo(Node& room) {
    auto& shop = room.add<BuyGoldPanel_Manager>();
    // The thumb runs beside the cards, and not on the awning over the top of the list.
    ScrollView& list = kit::scrollList(room, {0, -kListTop / 2}, {kDesignSize.x, -kListTop}, kAwningOverhang);
    // Anchored to both edges, the list takes its height from the room: 96 less, and moved down by
    // half of that, so that only the top gives way.
    list.node().setAnchors(anchor::kBottom, anchor::kTop);
    shop.shelves_ = list;

    // Starts below the awning's overhang, so the first row is not hidden at rest. Depth is the top
    // edge of the next row: the first bundle is centred at 66 + 180 = 246, the second at 606.
    float depth = kAwningOverhang;
    for (int i = 0; i < std::ssize(buyKey); ++i) {
        const float height = i < kBundles ? kBundleRow : kCoinRow;
        Node& row = kit::group(list.content(), {0, -depth - height / 2}).setAnchor(anchor::kTop);
        if (i < kBundles) {
            shop.addBundle(row, i);
        } else {
            shop.addCoinPack(row, i);
        }
        depth += height;
    }
    // Four bundles and five coin packs end at 66 + 1440 + 750 = 2256, and 24 more leave a margin
    // under the last.
    list.content().setSize({kDesignSize.x, depth + 24});

    Node& top = kit::group(room).setAnchor(anchor::kTop);
    top.addChild("Awning", {0, -78}).add<Sprite>("shop/awning");
    kit::ribbon(top, "Shop", {0, -68}, 420);
    return shop;
}

void BuyGoldPanel_Manager::addBundle(Node& row, int index) {
    const Shelf& shelf = kShelves.at(index);
    const RewardControl contents = PayManager::GetRewardList(buyKey.at(index));
    kit::slab(row, {}, {kCardWidth, kBundleRow - 6}, shelf.hue, kit::Shape::Tile);
    Node& card = kit::card(row, {0, 50}, {kCardWidth - 32, 238}, kit::Card::Cream);
    kit::icon(card, "ui/halo", {-208, 26}, 200).colour = rgb(0xffd65a);
    kit::icon(card, shelf.picture, {-208, 34}, 172);
    kit::label(card, {-208, -72}, {200, 60}, kit::ink(42), coinsOf(contents));
    addExtras(kit::card(card, {104, 4}, {400, 202}), contents);

    kit::caption(row, shelf.name, {-112, -107}, {380, 64}, kit::outlined(38, shelf.hue, Align::Left));
    priceButton(row, {204, -111}, kPriceSize, std::string(buyKey.at(index)),
                ON_CLICK(BuyGoldPanel_Manager::Buy, index));
}

void BuyGoldPanel_Manager::addCoinPack(Node& row, int index) {
    Node& card = kit::card(row, {}, {kCardWidth - 8, kCoinRow - 8}, kit::Card::Cream);
    // Pictures grow with the pack, from 100 for the first coin pack to 144 for the fifth.
    const float pictureSize = 100 + 11 * static_cast<float>(index - kBundles);
    kit::icon(card, kShelves.at(index).picture, {-236, 8}, pictureSize);
    kit::label(card, {-28, 6}, {220, 70}, kit::ink(50, Align::Left),
               coinsOf(PayManager::GetRewardList(buyKey.at(index))));
    priceButton(card, {204, 2}, kPriceSize, std::string(buyKey.at(index)),
                ON_CLICK(BuyGoldPanel_Manager::Buy, index));
}

void BuyGoldPanel::layOut() {
    constexpr float kTop = TopUIPanel::kHeight;
    Node& body = kit::body(*this);
    body.addChild("Wall").fillParent().setBlocksPointer(true).add<Image>("home/wall", Image::Fit::Cover);
    // Leaves the top kTop of the body free, for the balance that Show turns on during a level.
    Node& room = kit::group(body, {0, -kTop / 2}, {kDesignSize.x, -kTop});
    buyGoldPanel_Manager = BuyGoldPanel_Manager::addTo(room.setAnchors(anchor::kBottom, anchor::kTop));

    Node& top = kit::group(body).setAnchor(anchor::kTop);
    balance_ = kit::group(top, {0, -kTop / 2});
    addBalance(*balance_, {});
    kit::closeButton(top, {296, -kTop - 56}, ON_CLICK(BuyGoldPanel::Close));
}

}  // namespace ostrel
