#pragma once

#include <array>

#include "engine/scene/component.h"

namespace ostrel {

namespace kit {
class Slab;
}

// The page of the two level maps, with the switch between them.
class MapPage final : public Component {
public:
    enum class Kind { Trail, Ascent };

    static MapPage& addTo(Node& page);

    void ClickMap(Kind kind);

private:
    void onWake() override;
    void show(Kind kind);

    Ref<Node> map_;
    std::array<Ref<kit::Slab>, 2> tabs_;
};

}  // namespace ostrel
