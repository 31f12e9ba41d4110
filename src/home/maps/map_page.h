#pragma once

#include <array>

#include "engine/scene/component.h"

namespace ostrel {

class Image;

// The page of the two level maps, with the switch between them.
class MapPage final : public Component {
public:
    enum class Kind { Trail, Ascent };

    static MapPage& addTo(Node& page);

    void ClickMap(Kind kind);

private:
    void onWake() override;
    void show(Kind kind);

    std::array<Ref<Node>, 2> maps_;  // each is built when it is first shown
    std::array<Ref<Image>, 2> tabs_;
};

}  // namespace ostrel
