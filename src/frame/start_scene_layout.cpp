/*
 * Builds the title screen: the backdrop, then a canvas with the creatures, the logo and the Play
 * button. The button's `home` holds the HomeScene placed on the canvas, and through it a press can
 * stop the timed load.
 */
#include "engine/engine.h"
#include "frame/backdrop.h"
#include "frame/draw_order.h"
#include "frame/kit/kit.h"
#include "frame/panel_manager.h"
#include "frame/start_scene.h"

namespace ostrel {

namespace {

void addCreatures(Node& canvas) {
    struct Swimmer {
        const char* picture;
        Vec2 at;
        float size;
        float tilt;
    };
    constexpr Swimmer kSwimmers[] = {
        {"title/octopus", {0, -90}, 370, 0},       {"pieces/fish", {258, 10}, 116, -8},
        {"pieces/starfish", {-258, -10}, 110, 14}, {"pieces/crab", {-236, -210}, 120, -10},
        {"pieces/scallop", {244, -200}, 106, 12},
    };
    float phase = 0;
    for (const Swimmer& swimmer : kSwimmers) {
        Node& node =
            kit::icon(canvas, swimmer.picture, swimmer.at, swimmer.size).node().setRotation(swimmer.tilt);
        // The phase grows by 0.37 for each swimmer, from 0 to 1.48 for the fifth, so that they do
        // not all move in step.
        kit::sway(kit::bob(node, 9, 2.4f, phase), 4, 3.1f, phase);
        phase += 0.37f;
    }
}

}  // namespace

void buildStartScene() {
    MyUiManager::addToScene();
    addReefBackdrop(0);

    Node& canvas = createCanvas("Title", draw_order::kHomeScreen);
    kit::rays(canvas, {0, 300}, 900, kWhite.withAlpha(0.45f));
    addCreatures(canvas);
    kit::bob(kit::icon(canvas, "title/logo", {0, 320}, 680).node(), 6, 3.4f);
    kit::twinkles(canvas, {0, 310}, {600, 260});

    Node& button = kit::button(canvas, {0, -400}, {.size = {400, 136}, .caption = "Play"}, {}).node();
    auto& onButton = button.add<home>(canvas.add<HomeScene>());
    // The button is created with an empty handler, because the click needs `home`, which can only
    // be added once the button's node exists.
    button.require<ButtonAnimation>().bind(ON_CLICK_OF(onButton, home::click));
    kit::breathe(button);
}

}  // namespace ostrel
