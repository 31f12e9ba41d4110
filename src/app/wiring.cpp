/*
 * The game's parts are introduced to one another here, through registrations and callbacks. Game's
 * constructor calls the first two functions, and launch() calls the third after the start scene.
 * The callbacks look up their target when they fire, since the objects behind them come and go
 * with the scenes.
 */
#include "app/wiring.h"

#include "data/user_data.h"
#include "devtools/developer_tools.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/frame.h"
#include "frame/game_entry.h"
#include "frame/panel_manager.h"
#include "frame/scene_type.h"
#include "home/event/side_event.h"
#include "home/home_scene.h"
#include "home/pets.h"
#include "home/top_bar.h"
#include "platform/bridge.h"
#include "platform/platform_panels.h"
#include "play/game_scene.h"
#include "play/level_display.h"
#include "play/level_panels.h"

namespace ostrel {

namespace {

// Panels outlive scenes, and one that lay under the start panel, or belongs to the last level, would act on
// a scene that is gone.
void closeLeftOverPanels() {
    // Without a panel manager there are no panels to close.
    if (!MyUiManager::action) return;
    for (const Ref<MyUIBase>& panel : findLive<MyUIBase>(MyUiManager::action->node())) {
        // Panels on other layers stay open across the change of scene.
        if (panel->myUILayer == MyUILayer::_nor) MyUiManager::CloseUI(*panel);
    }
}

}  // namespace

void registerEverything() {
    registerFrame();
    registerHome();
    registerScene(std::string(sceneName(SceneType::ZorvexMap)), buildHomeScene);
    registerScene(std::string(sceneName(SceneType::ZorvexGame)), [] {
        // This must come before the level is built, or it would also close normal-layer panels
        // that the new level opens. The developer tools go last, as they are added to a finished
        // level.
        closeLeftOverPanels();
        buildGameScene();
        addDeveloperToolsToLevel();
    });
    registerGameTemplates();
    level_panels::registerAll();
    registerPetPanels();
    registerPlatformPanels();
    registerDeveloperTools();
}

void connectCallbacks() {
    UserData::onEvent = [](std::string_view name, std::string_view value) { TarviSDK::clog(name, value); };
    UserData::onLivesChanged = [] {
        // With no top bar alive the change is dropped here.
        if (TopUIPanel::instance) TopUIPanel::instance->RefreshLive();
    };
    MyUiManager::onBackInLevel = [] {
        // Outside a level there is no instance, and the back key does nothing here.
        if (GameUI::instance) GameUI::instance->ClickPaused();
    };
}

void runStartUpHooks() {
    createNode("TarviSDK").add<TarviSDK>();
    GameEntry::Init();
    AudioManage::Init();
    side_event::leave();
    startDeveloperKeys();
}

}  // namespace ostrel
