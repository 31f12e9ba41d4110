/*
 * Builds the failure dialog: a sulking octopus, an empty label for the reason, which Show fills in
 * on each opening, and the retry button.
 */
#include "engine/engine.h"
#include "frame/kit/kit.h"
#include "platform/illustration.h"
#include "platform/pay_error_panel.h"

namespace ostrel {

void PayErrorPanel::layOut() {
    Node& page =
        kit::dialog(*this, {.title = "Sorry!", .page = {544, 560}, .close = ON_CLICK(PayErrorPanel::Close)})
            .page;
    addOctopus(addSeaWindow(page), "sulk");
    TextStyle style = kit::ink(34);
    // The text arrives at run time, so its characters are not to be read as markup.
    style.markup = false;
    reason_ = kit::label(page, {0, -44}, {480, 130}, style);
    kit::button(page, {0, -190}, {.size = {380, 116}, .caption = "Try again"},
                ON_CLICK(PayErrorPanel::clickrepay));
}

}  // namespace ostrel
