#pragma once

#include <vector>

#include "frame/panel.h"

namespace ostrel {

class Label;
namespace kit {
class Slab;
}

// The contents of the lives shop: the wait for the next life, and the two ways round it.
class BuyLovePanel final : public Component {
public:
    static constexpr int kPrice = 900;
    static constexpr int kLives = 5;

    void layOut(MyUIBase& panel);
    void start();

    void ClickBuyLive1();         // for coins
    static void ClickBuyLive3();  // for a video

    Ref<Node> adsbtb;  // the video's button
    Ref<Node> offers;  // both buttons

private:
    Routine keepTime();

    Ref<MyUIBase> panelUI;
    std::vector<Ref<kit::Slab>> bts;
    Ref<Label> timeText;
    Ref<Label> lives_;
    RoutineHandle clock_;
};

class BuyLovePanelUI final : public MyUIBase {
public:
    void layOut() override;
    void Show(const PanelArgs& objs) override;

private:
    Ref<BuyLovePanel> BuyLovePanelsss;
};

}  // namespace ostrel
