#pragma once

#include <vector>

#include "frame/panel.h"
#include "home/event/side_event.h"

namespace ostrel {

class Image;
class Label;

// The side event's chart: the ten levels among which the player is.
class huodong100Panel final : public MyUIBase {
public:
    static constexpr int hdlevemax = side_event::kLevels;

    void layOut() override;
    void Show(const PanelArgs& objs) override;

    void clickPlay();

private:
    struct Stop {
        Ref<Image> stone;
        Ref<Label> number;
        // These two mark the level to play next.
        Ref<Node> glow;
        Ref<Node> submarine;
    };

    std::vector<Stop> stops_;
    Ref<Label> Leveltexts;
};

}  // namespace ostrel
