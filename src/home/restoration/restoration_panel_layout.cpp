/*
 * Creates the nodes of the restoration panel and of its slots, and keeps references to those that
 * change. Show and Init write to these references, so layOut has to run before them. The prize
 * card and the three endings use the area of the slots: showPrize fits the prize into the rows
 * left free, and an ending appears when no part is left.
 */
#include "engine/engine.h"
#include "frame/kit/kit.h"
#include "home/restoration/restoration_panel.h"

namespace ostrel {

namespace {

constexpr Vec2 kSlotSize{548, 122};
constexpr float kSlotPitch = 128;
constexpr int kSlots = 3;

}  // namespace

// Both variants set starCount, so Init can fill in the price without knowing which it has. In a
// slot that buys, it is the label on the button; otherwise it is a plain label beside a star, and
// there is nothing to tap.
void starMap1obj::layOut(bool buys) {
    constexpr Vec2 kPriceAt{166, 0};
    Node& card = kit::card(node(), {}, kSlotSize, buys ? kit::Card::Gold : kit::Card::Inset);
    kit::card(card, {-208, 2}, {108, 100}, kit::Card::Deep);
    imgicon = kit::icon(card, {}, {-208, 2}, 90);
    name_ = kit::label(card, {-40, 2}, {200, 90}, kit::ink(30, Align::Left));
    if (buys) {
        starCount = kit::button(card, kPriceAt, {.size = {184, kit::kSmallestSlab}, .currency = "ui/star"},
                                ON_CLICK(starMap1obj::clicks))
                        .price;
        return;
    }
    kit::icon(card, "ui/lock", {-166, -28}, 44);
    kit::icon(card, "ui/star", kPriceAt + Vec2{-42, 2}, 50);
    starCount = kit::label(card, kPriceAt + Vec2{26, 2}, {80, 56}, kit::ink(38));
}

void StarMapPanel::layOut() {
    constexpr Vec2 kWindowSize{532, 370};
    constexpr Vec2 kWindowAt{0, 234};
    constexpr Vec2 kSlotsAt{0, -242};
    constexpr float kCounterRow = -4;
    const kit::Dialog dialog =
        kit::dialog(*this, {.page = {588, 900}, .close = ON_CLICK(StarMapPanel::Close)});
    Node& page = dialog.page;
    title_ = dialog.title;

    Tostart = kit::group(page, kWindowAt, kWindowSize);
    kit::image(page, "home/window_frame", kWindowAt, kWindowSize + Vec2{24, 24});
    const kit::Counter stars = kit::counter(page, "ui/star", {-172, kCounterRow}, 170);
    nowstar = stars.label;
    const kit::Bar bar = kit::progressBar(page, {80, kCounterRow}, {300, 48});
    lineImage = bar.fill;
    Linetext = bar.label;
    kit::icon(page, "ui/gift", {238, kCounterRow + 4}, 74);

    for (int i = 0; i < kSlots; ++i) {
        auto& slot =
            kit::group(page, kSlotsAt - Vec2{0, kit::spread(i, kSlots, kSlotPitch)}).add<starMap1obj>(*this);
        slot.layOut(i == 0);
        // Kept in the order of the rows, since showProgress hands out parts in that order and only
        // the first slot can buy.
        starMap1objList.emplace_back(slot);
    }
    // The bottom edge lies at -242 - 128 - 61 = -431. With the pivot there, showPrize can change
    // the height and the card grows upwards only.
    prize_ = kit::card(page, kSlotsAt - Vec2{0, kSlotPitch + kSlotSize.y / 2}, kSlotSize)
                 .setPivot(anchor::kBottom);
    kit::bob(kit::icon(*prize_, "ui/gift", {-196, 2}, 104).node(), 4);
    kit::caption(*prize_, "Restore every part to earn a box of gifts!", {62, 2}, {380, 96}, kit::ink(28));
    layOutEndings(page, kSlotsAt);
    // The icon's position is relative to the counter, so the sum gives its place on the page.
    // Tostart has the same parent, which lets flystar subtract one position from the other.
    flystart = kit::group(page, stars.node.position() + stars.icon.node().position());
}

void StarMapPanel::showPrize(int partsLeft) {
    // Two parts left free one row, for a height of 122; one part left frees two, for 122 + 128 =
    // 250. With three or more left there is no room, and with none an ending takes the place.
    const auto freeRows = static_cast<float>(kSlots - partsLeft);
    prize_->setActive(partsLeft > 0 && freeRows > 0)
        .setSize(kSlotSize + Vec2{0, (freeRows - 1) * kSlotPitch});
}

void StarMapPanel::layOutEndings(Node& page, Vec2 at) {
    // The endings lie on the same spot, so they rely on showProgress to show no more than one.
    const auto ending = [&](Picture picture, std::string_view text) -> Node& {
        Node& card = kit::card(page, at, {548, 376});
        kit::rays(card, {0, 96}, 210);
        kit::bob(kit::icon(card, picture, {0, 96}, 140).node(), 5);
        kit::caption(card, text, {0, -14}, {500, 70}, kit::ink(32));
        return card;
    };
    constexpr Vec2 kButtonAt{0, -114};
    openbox = ending("ui/gift", "Beautifully restored!");
    kit::button(*openbox, kButtonAt, {.caption = "Open"}, ON_CLICK(StarMapPanel::OpenBox));
    UnMapObj = ending("home/tab_scenes", "A new place needs your help!");
    kit::button(*UnMapObj, kButtonAt, {.caption = "Next scene"}, ON_CLICK(StarMapPanel::ClickUnMap));
    witeupdateobj = ending("home/tab_ranks", "You have restored every scene!");
    kit::caption(*witeupdateobj, "More is to come.", {0, -100}, {500, 70}, kit::ink(28));
}

}  // namespace ostrel
