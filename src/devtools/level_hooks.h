#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace ostrel {

// What debug mode adds to every level: its keys, the tap modes that they arm, and two buttons in the pause
// menu.
class LevelHooks final : public Component {
private:
    void onStart() override;
    void onUpdate() override;

    void readModeKeys();
    static void readCheatKeys();
    void disarm();

    std::string_view armedKey_;  // the key of the tap mode; empty for none
};

}  // namespace ostrel
