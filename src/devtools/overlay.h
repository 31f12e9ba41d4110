#pragma once

#include "engine/scene/component.h"

namespace ostrel {

// Cheat buttons and readings over a level. Its node is a canvas.
class GameDebug final : public Component {
public:
    // Wins the level the usual way.
    void Win();
    // Counts it as won, and goes straight home.
    static void ClickWin();

    static void LeftLevel();
    static void RightLevel();
    static void LeftLevel10();
    static void RightLevel10();
    static void LeftLevel100();
    static void RightLevel100();

    static void StepSub();  // one move left
    static void clickDebugXipai();
    // A special piece of that kind.
    static void C();
    static void H();
    static void V();
    static void L();
    static void X();
    // Lets any two neighbours swap.
    static void M(bool on);
    // Opens the cheat panel.
    static void Click();

private:
    void onStart() override;
    void addButtons(Node& tray);
    static void addReadings(Node& tray);
};

}  // namespace ostrel
