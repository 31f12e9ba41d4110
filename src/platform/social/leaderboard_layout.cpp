/*
 * Builds the leaderboard page, its rows and the panel that asks for a name; the texts and colours
 * that change come later from fillRows() and Init(). PhbUI::addTo() makes the list, the waiting
 * picture and the header, but no rows. fillRows() calls makeRows() when there is first a board to
 * show, and reuses those rows from then on.
 */
#include <array>

#include "engine/engine.h"
#include "frame/kit/kit.h"
#include "platform/illustration.h"
#include "platform/social/leaderboard.h"
#include "platform/social/ranking.h"

namespace ostrel {

namespace {

constexpr std::array kMedals{"shop/medal_gold", "shop/medal_silver", "shop/medal_bronze"};
constexpr std::array kMascots{"pieces/starfish", "pieces/crab",   "pieces/fish",
                              "pieces/scallop",  "pieces/turtle", "pieces/snail"};
constexpr float kHeaderHeight = 136;
constexpr int kLongestName = 14;

void addWaiting(Node& panel) {
    kit::risingBubbles(panel, {0, -40}, 260, 320);
    for (int i = 0; i < 3; ++i) {
        kit::bob(kit::icon(panel, kMascots.at(i), {kit::spread(i, 3, 110), 40}, 96).node(), 18, 1.1f,
                 static_cast<float>(i) / -5);
    }
    kit::caption(panel, "Looking for divers...", {0, -80}, {600, 70}, kit::outlined(40));
}

}  // namespace

PhbItem& PhbItem::addTo(Node& row, int index) {
    auto& item = row.add<PhbItem>();
    item.image = kit::card(row, {}, {668, 128}, kit::Card::Cream).require<Image>();
    // Indexes 0 to 2 take a medal with a small gold number on it, the rest a plain number. The
    // mascots repeat after six, so index 6 is a starfish again.
    if (index < std::ssize(kMedals)) {
        kit::icon(row, kMedals.at(index), {-268, 4}, 112);
        item.numText = kit::label(row, {-268, 13}, {60, 56}, kit::outlined(36, kit::Hue::Gold));
    } else {
        item.numText = kit::label(row, {-268, 5}, {90, 70}, kit::ink(42));
    }
    kit::icon(kit::icon(row, "ui/round_teal", {-164, 3}, 100).node(), kMascots.at(index % kMascots.size()),
              {0, 4}, 68);

    // Names come from strangers.
    TextStyle plain = kit::ink(36, Align::Left);
    // Without markup a name shows as it was typed, and without wrap it stays on one line.
    plain.markup = plain.wrap = false;
    item.nameText = kit::label(row, {34, 5}, {272, 70}, plain);
    Node& well = kit::card(row, {246, 5}, {132, 92});
    kit::caption(well, "Level", {3, 22}, {110, 30}, kit::ink(21));
    item.levelText = kit::label(well, {0, -14}, {112, 48}, kit::ink(38));
    return item;
}

PhbUI& PhbUI::addTo(Node& room) {
    auto& page = room.add<PhbUI>();
    // Stretched from bottom to top, the list takes its height as a difference: 136 less than the
    // room. Moving it down by half of that leaves the whole gap at the top for the header.
    page.list_ = kit::scrollList(room, {0, -kHeaderHeight / 2}, {kDesignSize.x, -kHeaderHeight});
    page.list_->node().setAnchors(anchor::kBottom, anchor::kTop);
    page.waitPanel = kit::group(room);
    addWaiting(*page.waitPanel);

    Node& header = kit::group(room, {0, -72}).setAnchor(anchor::kTop);
    kit::ribbon(header, "Ranking", {}, 480);
    for (const float side : {-1.0f, 1.0f}) {
        kit::sway(kit::icon(header, "home/tab_ranks", {side * 290, 6}, 112).node(), 5, 3, side / 4);
    }
    return page;
}

void PhbUI::makeRows() {
    for (int i = 0; i < ranking::kRows; ++i) {
        phbItems.emplace_back(PhbItem::addTo(kit::listRow(*list_, i, kRowHeight), i));
    }
    // One more row, index 50, for a player who does not rank. fillRows() moves it to the end of
    // the rows shown.
    playItem = PhbItem::addTo(kit::listRow(*list_, ranking::kRows, kRowHeight), ranking::kRows);
}

void PhbNamePanel::layOut() {
    Node& page =
        kit::dialog(*this, {.title = "Your name", .page = {576, 620}, .close = ON_CLICK(PhbNamePanel::Close)})
            .page;
    addExhibit(addSeaWindow(page), "shop/name_scroll", 210);
    kit::caption(page, "What shall the other divers call you?", {0, 18}, {484, 76}, kit::ink(29));
    phbNameInput = kit::textField(page, {0, -80}, 470, kLongestName);
    // Submitting the field and pressing Save both end in ClickSave(), so a name meets the same
    // trimming and empty check either way.
    phbNameInput->onSubmit = {this, &PhbNamePanel::ClickSave};
    kit::button(page, {0, -218}, {.caption = "Save"}, ON_CLICK(PhbNamePanel::ClickSave));
}

}  // namespace ostrel
