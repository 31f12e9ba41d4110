#pragma once

#include <array>

#include "frame/panel.h"

namespace ostrel {

class Image;
class Label;

// The win streak and what it brings. The bar moves on from where the player saw it last.
class CrownPanel final : public MyUIBase {
public:
    void layOut() override;
    void Show(const PanelArgs& objs) override;

private:
    static constexpr int kSteps = 3;

    void addStep(Node& page, int step);
    void showCrowns(int crowns, float duration);
    void setBar(float amount);

    Ref<Image> fill;
    Ref<Node> slider;  // the marker at the end of the fill
    Ref<Label> count_;
    Ref<Label> note_;
    std::array<Ref<Node>, kSteps> backObjs;
};

}  // namespace ostrel
