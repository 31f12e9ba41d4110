/*
 * Congratulates on a timed level won, then passes on to the win screen: Continue closes the
 * dialog, writes the fixed pay into gameEndData and calls ClickSkip on the level display.
 */
#include "play/panels/timed_win_panel.h"

#include "engine/engine.h"
#include "frame/kit/kit.h"
#include "play/level_display.h"
#include "play/level_play.h"

namespace ostrel {

void TimewinPanel::layOut() {
    // Only its button leads on to the win screen.
    canEesClose = false;
    Node& page = kit::dialog(*this, {.title = "Just in time!", .page = {544, 520}}).page;
    Node& sea = kit::image(page, "panels/sea_calm", {0, 126}, {496, 220}).node();
    kit::rays(sea, {116, 4}, 280);
    sea.addChild("Octopus", {-110, -78}).setScale(0.72f).add<Skeleton>("octopus").play("cheer", true);
    Node& clock = kit::sway(kit::icon(sea, "ui/clock", {116, 4}, 160).node(), 6, 1.4f);
    // A child of the clock, so the tick sways along with it.
    kit::icon(clock, "ui/tick", {54, -48}, 92);
    kit::twinkles(sea, {}, {400, 150});
    kit::caption(page, "You beat the clock!", {0, -44}, {480, 80}, kit::ink(36));
    kit::button(page, {0, -170}, {.size = {380, 116}, .caption = "Continue"},
                ON_CLICK(TimewinPanel::clickcontinues));
}

void TimewinPanel::clickcontinues() {
    Close();
    // Written before ClickSkip, so that the amount stands by the time the win screen takes over.
    GameManager::gameEndData->coin = kCoins;
    GameUI::instance->ClickSkip();
}

}  // namespace ostrel
