/*
 * Connects the developer tools to the game. The panel and the keys are set up whatever the mode,
 * and the keys ask for debug mode when pressed; the level's tools are added only if the mode is on
 * already.
 */
#include "devtools/developer_tools.h"

#include "devtools/cheat_panel.h"
#include "devtools/keys.h"
#include "devtools/level_hooks.h"
#include "devtools/overlay.h"
#include "engine/engine.h"
#include "frame/draw_order.h"
#include "frame/panel_manager.h"
#include "platform/bridge.h"
#include "platform/settings/settings_panel.h"

namespace ostrel {

void registerDeveloperTools() {
    MyUiManager::registerPanel<DebugPanel>();
}

void addDeveloperToolsToLevel() {
    if (TarviSDK::getDebug() == 0) return;
    createNode("LevelHooks").add<LevelHooks>();
    if (kDeveloperOverlay.get() == "1")
        createCanvas("GameDebug", draw_order::kDeveloperOverlay).add<GameDebug>();
}

void startDeveloperKeys() {
    // Without keepAcrossScenes the node would go with its first scene, and the autoplay handle
    // with it.
    createNode("DeveloperKeys").keepAcrossScenes().add<DeveloperKeys>();
}

}  // namespace ostrel
