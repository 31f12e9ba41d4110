#include "home/home_scene.h"

#include "engine/scene/scenes.h"
#include "frame/draw_order.h"
#include "frame/panel_manager.h"
#include "frame/start_scene.h"
#include "home/event/side_event.h"
#include "home/gifts/gift_panels.h"
#include "home/home_screen.h"
#include "home/restoration/restoration_panel.h"
#include "home/rewards.h"
#include "home/top_bar.h"

namespace ostrel {

void registerHome() {
    MyUiManager::registerPanel<StarMapPanel>();
    registerGiftPanels();
    home::onEnterHome = [] { LevelSceneUI::isLoadInThis = true; };
}

void buildHomeScene() {
    side_event::leave();
    MyUiManager::addToScene();
    // Added before all that it lays out, so that it is the first of them to wake and to start.
    auto& screen = createCanvas("Home", draw_order::kHomeScreen).add<LevelSceneUI>();
    screen.toppanelthis = TopUIPanel::addToScene(true);
    RewardManager::addToScene();
    screen.layOut();
}

}  // namespace ostrel
