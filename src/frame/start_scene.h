// The start scene, and the way out of it.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/global.h"
#include "engine/ui/input.h"

namespace ostrel {

void buildStartScene();

// Moves on after a moment: into the first level on the very first launch, and home on every other.
class HomeScene final : public Component {
public:
    // Leaves it to the player to move on.
    void cancel();

private:
    void onStart() override;

    bool cancelled_ = false;
};

// On the title's button. A press on it takes the place of the timed load.
class home final : public PointerHandler {
public:
    // The home screen is about to be entered from this button.
    static inline Global<Callback<>> onEnterHome;

    explicit home(HomeScene& timedLoad) : timedLoad_(timedLoad) {}

    // Into the selected level on the day's first press, and home on later ones.
    void click();

    void onPointerDown() override { timedLoad_->cancel(); }

private:
    Ref<HomeScene> timedLoad_;
};

}  // namespace ostrel
