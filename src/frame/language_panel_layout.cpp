/*
 * Builds the nodes of the language panel and its rows, and fills the references that the panel's
 * other methods use, so layOut has to run before them.
 */
#include "engine/engine.h"
#include "frame/kit/kit.h"
#include "frame/language_panel.h"
#include "frame/language_text.h"

namespace ostrel {

void LanguageItem::layOut() {
    constexpr Vec2 kSize{452, 106};
    node().add<Button>(ON_CLICK(LanguageItem::OnPointerClick));
    kit::card(node(), {}, kSize, kit::Card::Cream);
    // Added after the cream card and before the text, to cover the one and stay behind the other.
    game = kit::card(node(), {}, kSize, kit::Card::Green).setActive(false);
    kit::icon(*game, "ui/tick", {176, 4}, 62);
    text = kit::label(node(), {0, 4}, {290, 80}, kit::ink(38));
}

void LanguagePanel::layOut() {
    const kit::Dialog dialog =
        kit::dialog(*this, {.page = {544, 840}, .close = ON_CLICK(LanguagePanel::Close)});
    Node& well = kit::card(dialog.page, {0, 62}, {500, 664});
    contenc = kit::scrollList(well, {0, 1}, {496, 654});

    constexpr Vec2 kSaveAt{0, -346};
    Label& save = *kit::button(dialog.page, kSaveAt, {}, ON_CLICK(LanguagePanel::SaveClick)).label;
    // A greyed twin in the same place, added later so that it covers the working button while
    // active.
    kit::Slab& greyed = kit::button(dialog.page, kSaveAt, {.caption = "Save"}, {});
    greyed.setAvailable(false);
    noSaveObj = greyed.node();

    // Both texts are set as keys, which languagetext reads when it starts and then translates.
    dialog.title.setText("Language");
    save.setText("Save");
    node().add<languagetext>().texts = {dialog.title, save};
}

}  // namespace ostrel
