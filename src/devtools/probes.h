// Two components to drop into a scene by hand, to see that its components start. No scene carries them.
#pragma once

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace ostrel {

// Leaves a line in the log.
class test1 final : public Component {
private:
    void onStart() override {
        constexpr int kTerms = 10000;
        logInfo("~~~~~sum={}", kTerms * (kTerms + 1) / 2);
    }
};

// Leaves a handle for a debugger.
class peopleScript final : public Component {
public:
    static inline Ref<peopleScript> action;

private:
    void onStart() override { action = this; }
};

}  // namespace ostrel
