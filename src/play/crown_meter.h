#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace ostrel {

class Image;
class Label;

// The win streak on the start and lose panels.
class VictoryGift final : public Component {
public:
    static constexpr int kMostCrowns = 3;

    // It fills up to 480 by 200, over a picture of the sea.
    static VictoryGift& addTo(Node& parent, Vec2 at);
    static Picture crownPicture(int crowns);

    // Shows the streak, and plays its change since it was last shown.
    void MyStart();
    static void ClickHelp();

private:
    void setdata(int crowns);
    void showCount(int crowns);
    Routine creep(float step);

    Ref<Image> crown_;
    Ref<Node> glow_;
    Ref<Image> Line_;
    Ref<Label> linetext_;
    std::vector<Ref<Image>> prizes_;
};

}  // namespace ostrel
