// The score bar with the level's three star marks. It decides how many stars the level earns.
#pragma once

#include <array>

#include "engine/scene/component.h"

namespace ostrel {

class Image;

class GameStarTop final : public Component {
public:
    static constexpr int kStars = 3;
    static constexpr float kBarLength = 500;

    // Places the marks for the running level.
    void Init();
    // Follows the score, and lights the stars that it has passed.
    void RefreshFill();

    // Wired by the layout.
    Ref<Image> fill;
    std::array<Ref<Node>, kStars> starObj_hui;  // the marks
    std::array<Ref<Node>, kStars> starObj;      // the lit stars on them
    std::array<Ref<Node>, kStars> starObj_Fly;

private:
    void StarAnim(int mark);

    int index_ = -1;                       // the highest mark reached
    std::array<float, kStars> targetF_{};  // where the marks stand, as fractions of the bar
};

}  // namespace ostrel
