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
    kit::sway(kit::icon(*loseimg, "ui/heart_broken", {108, 46}, 108).node(), 5);
    // On a plate of its own, clear of the octopus, so that nothing of the picture runs into it.
    constexpr Vec2 kPlate{224, 62};
    Node& plate = kit::group(*loseimg, {108, -42});
    kit::slab(plate, {}, kPlate, kit::Hue::Coral);
    kit::caption(plate, "Level failed", {0, 4}, kPlate - Vec2{44, 18}, kit::outlined(31, kit::Hue::Coral));

    kit::roundButton(places.buttons, {-190, 0}, "ui/home", ON_CLICK(LosePanel::ClickExit), kit::Hue::Teal,
                     120);
    retry_ = kit::button(places.buttons, {68, 0}, {.size = {364, 124}, .caption = "Try again"},
                         ON_CLICK(LosePanel::ClickReStart));
}

}  // namespace ostrel
