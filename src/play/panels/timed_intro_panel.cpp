/*
 * Shows the rules of a timed level in a dialog, and lets the timed play begin when Continue is
 * pressed.
 */
#include "play/panels/timed_intro_panel.h"

#include "engine/engine.h"
#include "frame/kit/kit.h"
#include "play/level_play.h"

namespace ostrel {

void TimeGuidePanel::layOut() {
    // Only its button starts the clock.
    canEesClose = false;
    Node& page = kit::dialog(*this, {.title = "Beat the clock!", .page = {544, 560}}).page;
    Node& sea = kit::image(page, "panels/sea_calm", {0, 146}, {496, 220}).node();
    sea.addChild("Bowl", {136, -84}).add<Skeleton>("fish_bowl").play("unharmed", true);
    sea.addChild("Shark", {226, -76}).add<Skeleton>("shark").play("lurk", true);
    // A fixed text, not a running clock: it states the minute named in the caption below.
    kit::counter(page, "ui/clock", {14, 36}, 190).label.setText("01:00");
    kit::caption(page, "Meet the goal in one minute, before the shark breaks the bowl!", {0, -62}, {480, 110},
                 kit::ink(32));
    kit::button(page, {0, -192}, {.size = {380, 116}, .caption = "Continue"},
                ON_CLICK(TimeGuidePanel::ClickContinue));
}

void TimeGuidePanel::ClickContinue() {
    // Closes first, so that the panel is on its way out before bosstime sets the timed play going.
    Close();
    GameManager::instance->bosstime();
}

}  // namespace ostrel
