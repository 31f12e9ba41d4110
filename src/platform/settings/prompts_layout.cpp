/*
 * Lays out the three prompts as dialogs with a sea window on top. The two that ask about leaving
 * share askToStay, which builds everything but the figures and hands back the window for them. The
 * rating prompt has its own layout, with a row of stars and a single button.
 */
#include "engine/engine.h"
#include "frame/kit/kit.h"
#include "platform/illustration.h"
#include "platform/settings/prompts.h"

namespace ostrel {

namespace {

// A sulking octopus, a warning, and the choice to go or to stay. Returns the window that the octopus sits in.
Node& askToStay(MyUIBase& panel, std::string_view title, std::string_view warning, ClickHandler leave,
                const ClickHandler& stay) {
    constexpr Vec2 kButtonSize{244, 112};
    // The close button does the same as "Stay", so dismissing the dialog never quits. That handler
    // is used twice and therefore copied, while leave is used once and can be moved.
    Node& page = kit::dialog(panel, {.title = title, .page = {544, 560}, .close = stay}).page;
    kit::caption(page, warning, {0, -44}, {480, 130}, kit::ink(34));
    // Buttons 244 wide, centred at -128 and 128, leave a gap of 12 between them.
    kit::button(page, {-128, -190}, {.hue = kit::Hue::Coral, .size = kButtonSize, .caption = "Quit"},
                std::move(leave));
    kit::button(page, {128, -190}, {.size = kButtonSize, .caption = "Stay"}, stay);
    return addSeaWindow(page, "panels/sea_dusk");
}

}  // namespace

void HaoPing1Pane::layOut() {
    constexpr int kStars = 5;
    Node& page =
        kit::dialog(*this,
                    {.title = "Having fun?", .page = {544, 660}, .close = ON_CLICK(HaoPing1Pane::Close)})
            .page;
    addOctopus(addSeaWindow(page), "cheer");
    for (int i = 0; i < kStars; ++i) {
        Node& star = kit::icon(page, "ui/star", {kit::spread(i, kStars, 94), 18}, 92).node();
        // The last argument runs from 0 to -0.5 so that the stars do not bob in step. The cast
        // matters: whole-number division by -8 would give 0 for all five.
        kit::bob(star, 6, 1.8f, static_cast<float>(i) / -8);
    }
    kit::caption(page, "A kind word helps other divers find the reef.", {0, -100}, {480, 110}, kit::ink(32));
    kit::button(page, {0, -238}, {.size = {380, 116}, .caption = "Rate us"}, ON_CLICK(HaoPing1Pane::Click));
}

void ExitPanel::layOut() {
    Node& sea = askToStay(*this, "Give up?", "You will lose this level.", ON_CLICK(ExitPanel::Exit),
                          ON_CLICK(ExitPanel::Close));
    // The octopus moves left to make room for the heart, which covers 46 to 186.
    addOctopus(sea, "sulk", -80);
    kit::bob(kit::icon(sea, "ui/heart_broken", {116, 10}, 140).node(), 5);
}

void ExitGamePanel::layOut() {
    addOctopus(askToStay(*this, "Leaving?", "The reef will be here when you come back.",
                         ON_CLICK(ExitGamePanel::ExitGame), ON_CLICK(ExitGamePanel::Close)),
               "sulk");
}

}  // namespace ostrel
