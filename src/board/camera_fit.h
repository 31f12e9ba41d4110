#pragma once

#include "engine/scene/component.h"

namespace ostrel {

// Fits the camera to the board, between the in-level display and the booster bar.
class CameraTr final : public Component {
public:
    static inline Ref<CameraTr> instance;

    // Once the level's size is known.
    void Init();

private:
    void onAttach() override;
};

}  // namespace ostrel
