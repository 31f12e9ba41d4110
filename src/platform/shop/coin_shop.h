// Bundles and coins for money: the home screen's first page, and a panel with the same shelves.
#pragma once

#include <array>
#include <string_view>

#include "frame/panel.h"

namespace ostrel {

class ScrollView;

class BuyGoldPanel_Manager final : public Component {
public:
    static constexpr int kBundles = 4;  // they come first
    static constexpr std::array<std::string_view, 9> buyKey{
        "BigPack_1", "BigPack_2", "BigPack_3", "BigPack_4", "Coin_1", "Coin_2", "Coin_3", "Coin_4", "Coin_5"};

    // Fills the room, which is as wide as the design.
    static BuyGoldPanel_Manager& addTo(Node& room);

    static void Buy(int index);
    void scrollToTop();

private:
    void addBundle(Node& row, int index);
    void addCoinPack(Node& row, int index);

    Ref<ScrollView> shelves_;
};

class BuyGoldPanel final : public MyUIBase {
public:
    void layOut() override;
    void Show(const PanelArgs& objs) override;

private:
    Ref<BuyGoldPanel_Manager> buyGoldPanel_Manager;
    Ref<Node> balance_;
};

}  // namespace ostrel
