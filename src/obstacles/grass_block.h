// A bed of seagrass, four cells large. When its last tuft goes it sows grass tiles all around.
#pragma once

#include <vector>

#include "obstacles/obstacle.h"

namespace ostrel {

class Obj_CX final : public Obstacle {
public:
    using Obstacle::Obstacle;

    void Remove(const Hit& hit);
    // True while a tuft is left; otherwise sows.
    bool PD_Count() const;

private:
    void onAttach() override;
    void createcx() const;

    std::vector<Ref<Node>> tufts_;
    FiringLog firings_;
};

}  // namespace ostrel
