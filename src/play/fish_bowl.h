// A timed level's little drama: a shark rams a fish's bowl, and the glass cracks as the time runs out.
#pragma once

#include "engine/scene/component.h"

namespace ostrel {

class GameUI;
class Skeleton;

class fish10 final : public Component {
public:
    // Stages the shark and the bowl between the deck and the board, once the board has been fitted.
    static void addTo(GameUI& display);

    // One more crack, for as long as the glass has room for one.
    void lie();

private:
    void onStart() override { clearliehen(); }
    void clearliehen();

    Ref<Skeleton> bowl_;
    int index_ = 0;  // cracks so far
};

}  // namespace ostrel
