#pragma once

#include "engine/core/global.h"
#include "engine/scene/component.h"

namespace ostrel {

// Lives from start-up to the end of the run.
class GameEntry final : public Component {
public:
    static inline Ref<GameEntry> Instance;
    // Lets only one animated button be pressed at a time.
    static inline Global<bool> isButtonDown{false};

    // The start-up hook: run it once, after the first scene has loaded.
    static void Init();
    // Whether the screen is one of the tall ones.
    static bool GetFullWindow();

private:
    void onWake() override { Instance = this; }
};

}  // namespace ostrel
