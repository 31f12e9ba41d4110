/*
 * Builds the nodes of the shop panels and stores those that are filled in or switched later. The
 * shelf is a grid with a cell for each kind, in the order of kFishKinds, which is what lets a
 * position in yuBuyItems serve as the kind. The pictures, prices and names of the fish stay blank
 * until Init() or Show() sets them.
 */
#include "engine/engine.h"
#include "frame/kit/kit.h"
#include "home/fish/collection.h"
#include "home/fish/shop.h"

namespace ostrel {

namespace {

constexpr int kColumns = 3;
constexpr int kRows = 4;
constexpr Vec2 kCellSize{192, 196};

// Fills the grid row by row: kind 7 falls in column 1 of row 2, both counted from 0.
Vec2 placeOf(int kind) {
    return {kit::spread(kind % kColumns, kColumns, 197), -38 - kit::spread(kind / kColumns, kRows, 201)};
}

Label& addMessage(Node& parent) {
    // Hidden until floatUp() raises it; floatUp() and hide() reach the plate as the label's
    // parent.
    Node& plate = kit::slab(parent, {}, {560, 96}, kit::Hue::Coral).node().setActive(false);
    return kit::label(plate, {0, 6}, {490, 64}, kit::outlined(36, kit::Hue::Coral));
}

}  // namespace

FishBuyItem& FishBuyItem::addTo(Node& parent, Vec2 at) {
    Node& cell = kit::group(parent, at);
    auto& item = cell.add<FishBuyItem>();
    kit::image(cell, "fish/shelf", {}, kCellSize);
    item.image = kit::icon(cell, {}, {0, 28}, 0);
    item.image->node().setSize({176, 132});
    kit::bob(item.image->node(), 3, 2.8f, (at.x + 2 * at.y) / 700);

    // All of the cell can be pressed, though only the price tag moves.
    item.bt = kit::pressable(cell, {0, -66}, {kCellSize.x, 64}, ON_CLICK_OF(item, FishBuyItem::Click));
    // The offset of 66 undoes the button's -66, so this area is centred on the cell and covers all
    // of it.
    kit::group(*item.bt, {0, 66}, kCellSize).setBlocksPointer(true);
    kit::slab(*item.bt, {}, {180, 64}, kit::Hue::Green);
    kit::icon(*item.bt, "ui/fish_coin", {-56, 3}, 46);
    item.yuCoinText = kit::label(*item.bt, {22, 4}, {108, 44}, kit::outlined(30, kit::Hue::Green));

    // Stands where the price tag does; Init() switches on one of the two.
    item.lock_ = kit::image(cell, "ui/plate", {0, -64}, {176, 52}).node();
    kit::icon(*item.lock_, "ui/lock", {-62, 2}, 42);
    item.lvText = kit::label(*item.lock_, {20, 0}, {118, 40}, {.size = 24, .wrap = false});
    return item;
}

void BuyFishPanel::layOut() {
    const kit::Dialog dialog = kit::dialog(
        *this, {.title = "Fish shop", .page = {620, 904}, .close = ON_CLICK(BuyFishPanel::Close)});
    dialog.frame.setPosition({0, -72});
    // Mirrors the close button across the middle: {250, 400} would give {-250, 400}.
    const Vec2 otherCorner = dialog.close->position() * Vec2{-1, 1};
    kit::roundButton(dialog.frame, otherCorner, "home/tab_scenes", ON_CLICK(BuyFishPanel::closemap));
    fishCountText = kit::counter(dialog.page, "ui/fish_coin", {-172, 404}, 214).label;
    kit::caption(dialog.page, "Win levels to earn fish coins", {120, 404}, {340, 60}, kit::ink(23));
    for (int kind = 0; kind < std::ssize(kFishKinds); ++kind) {
        yuBuyItems.emplace_back(FishBuyItem::addTo(dialog.page, placeOf(kind)));
    }
    layOutGuide(dialog.page);
    warnText = addMessage(*rect);
}

void BuyFishPanel::layOutGuide(Node& page) {
    constexpr Vec2 kBeyondAnyScreen{2400, 4000};
    // Centred on the first cell, so whatever is placed at {} inside lies over that fish.
    mask2 = kit::group(page, placeOf(0), kBeyondAnyScreen);
    kit::dimmer(*mask2, 0.55f).add<Button>(ON_CLICK(BuyFishPanel::CLickMask1));
    kit::breathe(kit::icon(*mask2, "ui/halo", {}, 420).node());
    FishBuyItem& lit = FishBuyItem::addTo(*mask2, {});
    lit.Init(0);
    // This copy is only for show. Presses are left to the area added next, which runs
    // CLickMask2().
    lit.node().setTakesInput(false);
    kit::pressable(*mask2, {}, kCellSize, ON_CLICK(BuyFishPanel::CLickMask2));
    kit::bob(kit::icon(*mask2, "ui/hand", {84, -130}, 130).node(), 12, 1);
    Node& speech = kit::card(*mask2, {310, 4}, {380, 140}, kit::Card::Speech);
    kit::caption(speech, "Buy your first fish!", {0, 4}, {330, 100}, kit::ink(34));
}

void BuyFishWarnPanel::layOut() {
    const kit::Dialog dialog =
        kit::dialog(*this, {.page = {520, 520}, .close = ON_CLICK(BuyFishWarnPanel::Close)});
    title_ = dialog.title;
    Node& water = kit::image(dialog.page, "fish/shelf", {0, 66}, {460, 320}).node().setClips(true);
    kit::rays(water, {}, 330, rgb(0xffffff, 0.6f));
    kit::risingBubbles(water, {0, -150}, 400, 260);
    image = kit::icon(water, {}, {}, 0);
    kit::sway(kit::bob(image->node().setSize({370, 280})), 2);
    // Only the price label is kept, for Show() to write the sum into.
    countText = kit::button(dialog.page, {0, -176},
                            {.size = {400, 116}, .caption = "Buy", .currency = "ui/fish_coin"},
                            ON_CLICK(BuyFishWarnPanel::ClickBuy))
                    .price;
    warnText = addMessage(*rect);
}

}  // namespace ostrel
