/*
 * Builds the skip dialog and keeps the two labels and two buttons in members, since astart fills
 * in the numbers and recolours the buttons on each opening.
 */
#include "engine/engine.h"
#include "frame/kit/kit.h"
#include "platform/illustration.h"
#include "platform/settings/skip_panel.h"

namespace ostrel {

void SkipGKPanel::layOut() {
    constexpr Vec2 kButtonSize{440, 116};
    Node& page =
        kit::dialog(*this, {.title = "Skip level", .page = {544, 750}, .close = ON_CLICK(SkipGKPanel::Close)})
            .page;
    // At 240 the dolphin is taller than the window's 220, so it stands out beyond the frame.
    addExhibit(addSeaWindow(page), "shop/dolphin", 240);
    Node& well = kit::card(page, {0, 32}, {496, 156});
    Level = kit::label(well, {0, 30}, {456, 60}, kit::ink(38));
    DayCount = kit::label(well, {0, -32}, {456, 52}, kit::ink(29));

    coinButton_ =
        kit::button(page, {0, -140}, {.size = kButtonSize, .caption = "Skip", .currency = "ui/coin"},
                    ON_CLICK(SkipGKPanel::clickJinbiupdate));
    // The label is made from the same constant that clickJinbiupdate charges, so the two cannot
    // differ.
    coinButton_->price->setText(std::to_string(kPrice));
    videoButton_ =
        kit::videoButton(page, {0, -274}, "Free", ON_CLICK(SkipGKPanel::clickadsupdate), kButtonSize);
}

}  // namespace ostrel
