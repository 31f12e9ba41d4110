#include "engine/engine.h"
#include "frame/kit/kit.h"
#include "play/panels/lose_panel.h"

namespace ostrel {

void LosePanel::layOut() {
    // Behind it is a level that takes no more touches.
    canEesClose = false;
    const Places places = layOutShared();

    loseimg = kit::group(places.window);
    loseimg->addChild("Octopus", {-124, -72}).setScale(0.78f).add<Skeleton>("octopus").play("sulk", true);
    kit::sway(kit::icon(*loseimg, "ui/heart_broken", {108, 30}, 116).node(), 5);
    kit::caption(*loseimg, "Level failed", {108, -56}, {250, 56}, kit::outlined(36));

    kit::roundButton(places.buttons, {-190, 0}, "ui/home", ON_CLICK(LosePanel::ClickExit), kit::Hue::Teal,
                     120);
    retry_ = kit::button(places.buttons, {68, 0}, {.size = {364, 124}, .caption = "Try again"},
                         ON_CLICK(LosePanel::ClickReStart));
}

}  // namespace ostrel
