// The tutorial's pointing hand.
#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace ostrel {

class Skeleton;

// The clip moves the hand, and the hand's own skeleton presses and lets go at the clip's events.
class GuideHandPoint final : public Component {
public:
    static constexpr std::string_view kSideways = "GuideHandPoint_LR";
    static constexpr std::string_view kUpright = "GuideHandPoint_UD";
    static constexpr std::string_view kTap = "GuideHandPoint_Click";

    static GuideHandPoint& addTo(Node& parent);

    // A swap's clip is centred between its two cells.
    void point(std::string_view clip, Vec2 worldPosition);

private:
    void Show();
    void Hide();
    void Click();

    Ref<Skeleton> skeletonAnimation_;
};

}  // namespace ostrel
