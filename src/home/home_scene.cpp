#include "home/home_scene.h"

#include "frame/backdrop.h"
#include "frame/panel_manager.h"
#include "home/rewards.h"
#include "home/top_bar.h"

namespace ostrel {

void buildHomeScene() {
    MyUiManager::addToScene();
    TopUIPanel::addToScene(true);
    RewardManager::addToScene();
    addReefBackdrop(0);
}

}  // namespace ostrel
