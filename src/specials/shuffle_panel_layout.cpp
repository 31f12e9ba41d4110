/*
 * Lays out the shuffle dialog as a picture card above a caption and a button, where the button
 * leads to ClickOKUseSKill and the dialog's own close control to Close.
 */
#include "frame/kit/kit.h"
#include "specials/shuffle_panel.h"

namespace ostrel {

void Skill4Panel::layOut() {
    Node& page =
        kit::dialog(*this, {.title = "Shuffle", .page = {544, 560}, .close = ON_CLICK(Skill4Panel::Close)})
            .page;
    // The rays are given 420, more than the card's height of 250, so they would spill over the
    // page without clipping.
    Node& well = kit::card(page, {0, 116}, {480, 250}).setClips(true);
    kit::rays(well, {}, 420);
    kit::sway(kit::icon(well, "ui/booster_shuffle", {}, 190).node(), 12);
    kit::bob(kit::icon(well, "pieces/crab", {-170, 48}, 84).node());
    kit::bob(kit::icon(well, "pieces/turtle", {-150, -56}, 76).node(), 8, 2.6f, 0.3f);
    kit::bob(kit::icon(well, "pieces/fish", {168, 54}, 84).node(), 8, 2.6f, 0.55f);
    kit::bob(kit::icon(well, "pieces/scallop", {154, -52}, 76).node(), 8, 2.6f, 0.8f);
    kit::caption(page, "Mix up all the pieces!", {0, -72}, {480, 96}, kit::ink(36));
    kit::button(page, {0, -196}, {.caption = "Use"}, ON_CLICK(Skill4Panel::ClickOKUseSKill));
}

}  // namespace ostrel
