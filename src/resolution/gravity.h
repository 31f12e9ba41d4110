// Lets pieces fall into empty cells, and brings new ones in at the top.
#pragma once

#include "engine/scene/component.h"
#include "resolution/single_routine.h"

namespace ostrel {

class DropManager final : public Component {
public:
    static inline Ref<DropManager> instance;

    // Whatever empties a cell calls this; at least two passes follow. `isPdBz` marks a level's first request.
    void StartDetectDrop(bool isPdBz = false);

    // No pass is under way or waiting its turn.
    bool idle() const { return !passes_.running(); }

private:
    void onWake() override { instance = this; }

    Routine DetectDrop(bool isPdBz);
    static Routine waitForTurn();
    static void NewNewAddNewObjByCol();

    SingleRoutine passes_;
    int dropCount_ = 0;  // passes still wanted
};

}  // namespace ostrel
