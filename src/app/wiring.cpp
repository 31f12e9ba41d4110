#include "app/wiring.h"

#include "data/user_data.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/frame.h"
#include "frame/game_entry.h"
#include "frame/panel_manager.h"
#include "frame/scene_type.h"
#include "home/home_scene.h"
#include "platform/bridge.h"
#include "play/game_scene.h"
#include "play/level_display.h"

namespace ostrel {

void registerEverything() {
    registerFrame();
    registerScene(std::string(sceneName(SceneType::ZorvexMap)), buildHomeScene);
    registerScene(std::string(sceneName(SceneType::ZorvexGame)), buildGameScene);
    registerGameTemplates();
}

void connectCallbacks() {
    UserData::onEvent = [](std::string_view name, std::string_view value) { TarviSDK::clog(name, value); };
    MyUiManager::onBackInLevel = [] {
        if (GameUI::instance) GameUI::instance->ClickPaused();
    };
}

void runStartUpHooks() {
    createNode("TarviSDK").add<TarviSDK>();
    GameEntry::Init();
    AudioManage::Init();
}

}  // namespace ostrel
