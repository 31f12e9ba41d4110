// Where fish coins buy fish.
#pragma once

#include <vector>

#include "engine/render/picture.h"
#include "frame/panel.h"

namespace ostrel {

class Image;
class Label;

// One kind of fish on the shelf.
class FishBuyItem final : public Component {
public:
    static FishBuyItem& addTo(Node& parent, Vec2 at);

    void Init(int kind);
    void Click() const;

private:
    int i = 0;  // the kind
    Ref<Image> image;
    Ref<Node> bt;
    Ref<Label> yuCoinText;
    Ref<Node> lock_;
    Ref<Label> lvText;
};

class BuyFishPanel final : public MyUIBase {
public:
    static inline Ref<BuyFishPanel> action;

    void layOut() override;
    void Show(const PanelArgs& objs) override;
    void onBackKey() override;

    void refreshCoins();
    // Leaves for the list of scenes.
    void closemap();
    // At the first visit, a guide lets only the first fish be pressed.
    static void CLickMask1();
    void CLickMask2();
    void WarnText();

private:
    void onWake() override { action = this; }
    void layOutGuide(Node& page);
    void MyStart();

    std::vector<Ref<FishBuyItem>> yuBuyItems;
    Ref<Label> fishCountText;
    Ref<Label> warnText;
    Ref<Node> mask2;
};

// Asks before a fish is bought. It takes the picture, the price and the kind.
class BuyFishWarnPanel final : public MyUIBase {
public:
    void layOut() override;
    void Show(const PanelArgs& objs) override;

    void ClickBuy();

private:
    Ref<Label> title_;
    Ref<Image> image;
    Ref<Label> countText;
    Ref<Label> warnText;
    int count = 0;  // the price
    int index = 0;  // the kind
};

}  // namespace ostrel
