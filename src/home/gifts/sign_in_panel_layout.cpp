/*
 * Builds the sign-in panel: seven day cells in rows of three, and below them the buttons or the
 * note that takes their place. Cells go into SignList in the order of the days, which InitUI and
 * sign rely on when they use the day as an index.
 */
#include "engine/engine.h"
#include "frame/kit/kit.h"
#include "home/gifts/sign_in_day.h"
#include "home/gifts/sign_in_panel.h"

namespace ostrel {

void SignDayPanel::layOut() {
    constexpr int kColumns = 3;
    constexpr Vec2 kCell{188, 204};
    constexpr Vec2 kPitch = kCell + Vec2{8, 10};
    constexpr float kTopRow = 282;
    // Side by side, they keep to the edges of the cells above them, with room in their faces.
    constexpr Vec2 kButtonSize{268, 108};
    constexpr float kButtonInset = 0.26f;
    Node& page =
        kit::dialog(
            *this, {.title = "Daily gifts", .page = {620, 820}, .close = ON_CLICK(SignDayPanel::CloseButton)})
            .page;
    for (int day = 0; day < kSignInDays; ++day) {
        // Day index 6 falls alone on the third row, so it is centred and as wide as three cells
        // with their gaps: 188 + 2 * 196 = 580. The rows stand at 282, 68 and -146.
        const bool last = day == kSignInDays - 1;
        const int row = day / kColumns;
        Node& cell = kit::group(page, {last ? 0 : kit::spread(day % kColumns, kColumns, kPitch.x),
                                       kTopRow - static_cast<float>(row) * kPitch.y});
        SignList.emplace_back(last ? cell.add<DayObjInit_Mul>() : cell.add<DayObjInit>());
        SignList.back()->layOut({last ? kCell.x + 2 * kPitch.x : kCell.x, kCell.y});
    }

    SignButton =
        kit::button(page, {0, kButtonRow}, {.size = kButtonSize, .caption = "Claim", .inset = kButtonInset},
                    ON_CLICK(SignDayPanel::ClickSignBtn))
            .node();
    SignButtonPanelAds = kit::videoButton(page, {kButtonColumn, kButtonRow}, "Double",
                                          ON_CLICK(SignDayPanel::ClickAdsSignBtn), kButtonSize, kButtonInset)
                             .node();
    // Shares the row of the buttons; InitSignBtn shows either this or them.
    tomorrow_ =
        kit::caption(page, "Come back tomorrow!", {0, kButtonRow + 6}, {540, 90}, kit::ink(38)).node();
}

}  // namespace ostrel
