// Lets pieces fall into empty cells, and brings new ones in at the top.
#pragma once

#include "engine/scene/component.h"

namespace ostrel {

class DropManager final : public Component {
public:
    static inline Ref<DropManager> instance;

    // Whatever empties a cell calls this; at least two passes follow. `isPdBz` marks a level's first request.
    void StartDetectDrop(bool isPdBz = false);

    // No pass is under way or waiting its turn.
    bool idle() const { return !dropping_; }

private:
    void onWake() override { instance = this; }

    Routine DetectDrop(bool isPdBz);
    Routine waitForTurn();
    static void NewNewAddNewObjByCol();

    bool dropping_ = false;
    int dropCount_ = 0;  // passes still wanted
};

}  // namespace ostrel
