#pragma once

#include <string_view>

namespace ostrel {

enum class SceneType {
    ZorvexHome,  // the start scene, with the title
    ZorvexMap,   // the home scene
    ZorvexGame,  // a level
};

// The name under which the engine knows the scene.
constexpr std::string_view sceneName(SceneType scene) {
    switch (scene) {
        case SceneType::ZorvexHome: return "ZorvexHome";
        case SceneType::ZorvexMap: return "ZorvexMap";
        case SceneType::ZorvexGame: return "ZorvexGame";
    }
    return {};
}

}  // namespace ostrel
