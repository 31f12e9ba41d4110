#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ostrel {

class Skeleton;

// One of the scenes of the main page, with each of its parts in ruins or restored.
class newmapobj final : public Component {
public:
    explicit newmapobj(int scene) : scene_(scene) {}

    static newmapobj& addTo(Node& page, int scene);

    // Plays the restoration of the part that has just been paid for.
    void Unmap();

    std::vector<Ref<Skeleton>> mapani;  // by part; empty until the scene is first shown

private:
    void onWake() override;

    int scene_;
};

}  // namespace ostrel
