#include "home/home_scene.h"

#include "frame/backdrop.h"
#include "frame/panel_manager.h"

namespace ostrel {

void buildHomeScene() {
    MyUiManager::addToScene();
    addReefBackdrop(0);
}

}  // namespace ostrel
