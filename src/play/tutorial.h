// Walks the player through a level's tutorial script, the first time the level is started.
#pragma once

#include <string>

#include "engine/core/global.h"
#include "engine/core/grid.h"
#include "engine/scene/component.h"

namespace ostrel {

class Obj;

class GuideUI final : public Component {
public:
    static inline Ref<GuideUI> instance;  // absent unless a tutorial is running
    static inline Global<bool> isGuideIng;
    static inline Global<bool> click11;  // the next press anywhere advances

    // The running tutorial, if there is one.
    static GuideUI* running() { return isGuideIng ? instance.get() : nullptr; }

    void ClickNextStep();
    // Advances after a pause.
    Routine Wait();
    // Lifts the step's cells above the mask; with `click`, also points at those to tap.
    void HightLayerShow(bool click);
    // Drops every lift, and hides the step.
    void ClearGridHightLayer();

    int stepNumber = 1;  // of the next step to read
    std::string GuideType;
    Grid<std::string> GuideObj;  // the step's cell marks: "2" to swap, "1" to tap; empty when it has none
    int propsIndex = -1;         // the booster that the step asks for
    Ref<Obj> game1;              // the pieces of the swap that it asks for
    Ref<Obj> game2;
};

}  // namespace ostrel
