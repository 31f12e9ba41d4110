#pragma once

#include "engine/scene/component.h"

namespace ostrel {

// A routine of which one runs at a time. A routine's first step runs before its handle can be stored, and
// may itself ask for the routine again, so the handle alone cannot tell.
class SingleRoutine final {
public:
    bool running() const { return starting_ || handle_.running(); }

    // Runs the routine that `make` returns, unless one is running.
    template <class Make>
    void start(Component& owner, Make make) {
        if (running()) return;
        starting_ = true;
        handle_ = owner.run(make());
        starting_ = false;
    }

private:
    RoutineHandle handle_;
    bool starting_ = false;
};

}  // namespace ostrel
