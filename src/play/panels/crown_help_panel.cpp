/*
 * Lays out the help on win streaks, one row for each number of crowns up to `kMostCrowns`, with
 * the longest streak in gold. It only shows fixed facts and reads nothing of the player's own
 * streak.
 */
#include "play/panels/crown_help_panel.h"

#include "engine/engine.h"
#include "frame/kit/kit.h"
#include "play/crown_meter.h"
#include "play/streak_tray.h"
#include "resolution/flights.h"

namespace ostrel {

namespace {

void addRow(Node& page, Vec2 at, int crowns) {
    const bool best = crowns == VictoryGift::kMostCrowns;
    Node& row = kit::card(page, at, {496, 132}, best ? kit::Card::Gold : kit::Card::Inset);
    kit::icon(row, VictoryGift::crownPicture(crowns), {-170, 4}, 124);
    kit::countBadge(row, {-122, -32}, kit::Hue::Violet).setText(std::to_string(crowns));
    for (int i = 0; i < crowns; ++i) {
        // The wells sit at -28, 76 and 180. A fourth, at 284, would lie outside the card, whose
        // half width is 248.
        Node& well = kit::card(row, {-28 + 104 * static_cast<float>(i), 2}, {96, 96}, kit::Card::Deep);
        // A row shows the first `crowns` entries, so `kStreakPieces` needs at least `kMostCrowns`
        // of them.
        kit::icon(well, FlyGeneration::iconOf(kStreakPieces[i]), {}, 84);
    }
}

}  // namespace

void VictoryGiftPanel::layOut() {
    Node& page =
        kit::dialog(*this,
                    {.title = "Win streak", .page = {544, 820}, .close = ON_CLICK(VictoryGiftPanel::Close)})
            .page;
    kit::caption(page, "Win levels in a row to start with special pieces!", {0, 336}, {480, 96},
                 kit::ink(32));
    for (int crowns = 1; crowns <= VictoryGift::kMostCrowns; ++crowns) {
        // Rows fall at 206, 62 and -82; a fourth, at -226, would cover the caption below.
        addRow(page, {0, 350 - 144 * static_cast<float>(crowns)}, crowns);
    }
    kit::caption(page, "Lose a level, and the streak starts again.", {0, -206}, {480, 80}, kit::ink(28));
    kit::button(page, {0, -322}, {.caption = "Continue"}, ON_CLICK(VictoryGiftPanel::Close));
}

}  // namespace ostrel
