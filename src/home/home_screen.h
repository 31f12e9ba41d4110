#pragma once

#include "engine/scene/component.h"

namespace ostrel {

// The home screen.
class LevelSceneUI final : public Component {
public:
    static inline Ref<LevelSceneUI> instance;

    void ClcikOpenPlayUI();
    void RefreshBox();
};

}  // namespace ostrel
