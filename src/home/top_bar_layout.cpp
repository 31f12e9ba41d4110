/*
 * Lays out the three counters of the top bar and keeps the labels, icons and groups that the panel
 * later rewrites, switches or uses as targets. Each counter is one wide button, so a plus on it is
 * a picture and not a button of its own. Positions count from the bar's middle, 52 below the top
 * edge.
 */
#include "engine/engine.h"
#include "frame/kit/kit.h"
#include "home/top_bar.h"

namespace ostrel {

namespace {

constexpr float kTargetHeight = 88;
constexpr float kPlusSize = 54;

Node& addPlus(Node& parent, float plateWidth) {
    // On the coins' plate, 226 wide, the plus is centred at 93 and spans 66 to 120, a little past
    // the plate's end at 113.
    Node& plus = kit::icon(parent, "ui/round_green", {plateWidth / 2 - 20, -1}, kPlusSize).node();
    kit::icon(plus, "ui/plus", {0, 2}, 34);
    return plus;
}

// A counter whose label keeps clear of the plus at its right end.
kit::Counter counterWithPlus(Node& parent, Picture icon, float width) {
    const kit::Counter counter = kit::counter(parent, icon, {}, width);
    // At a width of 226 the label is 122 wide and ends at 64, just short of the plus.
    counter.label.node().setPosition({3, 0}).setSize({width - 104, 46});
    return counter;
}

}  // namespace

void TopUIPanel::layOut() {
    canEesClose = false;
    ui = kit::clearBody(*this).addChild("Bar", {0, -kHeight / 2}).setAnchor(anchor::kTop);
    layOutLives({-222, 0});

    constexpr float kCoinsWidth = 226;
    Node& coins =
        kit::pressable(*ui, {34, 0}, {kCoinsWidth, kTargetHeight}, ON_CLICK(TopUIPanel::ClickAddCoin));
    const kit::Counter coinCounter = counterWithPlus(coins, "ui/coin", kCoinsWidth);
    addPlus(coins, kCoinsWidth);
    coinText = coinCounter.label;
    coinTarget = coinCounter.icon.node();

    constexpr float kStarsWidth = 156;
    Node& stars =
        kit::pressable(*ui, {268, 0}, {kStarsWidth, kTargetHeight}, ON_CLICK(TopUIPanel::ClickAddFish));
    const kit::Counter starCounter = kit::counter(stars, "ui/star", {}, kStarsWidth);
    fishstarText = starCounter.label;
    fishTarget = starCounter.icon.node();
}

void TopUIPanel::layOutLives(Vec2 at) {
    constexpr float kWidth = 204;
    Node& lives = kit::pressable(*ui, at, {kWidth, kTargetHeight}, ON_CLICK(TopUIPanel::ClickAddLove));

    const kit::Counter counted = counterWithPlus(lives, "ui/heart", kWidth);
    // Two counters share this plate, and InitLoveTime shows one or the other.
    LoveObj = counted.node;
    LiveTime = counted.label;
    // It stands in for LiveTime when no life is missing and borrows its size and style, so that
    // label has to be made first.
    Full = kit::caption(*LoveObj, "Full", {3, 0}, LiveTime->node().size(), LiveTime->style()).node();
    LoveText = kit::label(counted.icon.node(), {0, 3}, {52, 50}, kit::outlined(34, kit::Hue::Coral));
    // A child of the button and not of LoveObj, so InitLoveTime has to switch it separately.
    addobj = addPlus(lives, kWidth);

    const kit::Counter unlimited = kit::counter(lives, "ui/heart_infinite", {}, kWidth);
    kit::breathe(unlimited.icon.node());
    LoveInfiniteObj = unlimited.node.setActive(false);
    liveInfiniteTime = unlimited.label;
}

}  // namespace ostrel
