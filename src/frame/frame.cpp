/*
 * Gives the scene, template and panel registries their builders and types; the loading template
 * adds its component to the root it is handed and lays it out at once.
 */
#include "frame/frame.h"

#include "engine/scene/scenes.h"
#include "frame/language_panel.h"
#include "frame/panel_manager.h"
#include "frame/start_scene.h"
#include "frame/toast.h"
#include "frame/transition.h"

namespace ostrel {

void registerFrame() {
    registerScene(std::string(sceneName(SceneType::ZorvexHome)), buildStartScene);
    registerTemplate(std::string(LoadingObj::kTemplate), [](Node& root) { root.add<LoadingObj>().layOut(); });
    MyUiManager::registerPanel<wubWarnUI>(MyUILayer::_Mul);
    MyUiManager::registerPanel<LanguagePanel>();
}

}  // namespace ostrel
