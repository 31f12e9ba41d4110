// Boosters for coins, in packs of three, six and nine.
#pragma once

#include <vector>

#include "data/kinds.h"
#include "frame/panel.h"

namespace ostrel {

class BuySkillPanel;
class Image;
class Label;

// One pack.
class BuyPropsSkillItem final : public Component {
public:
    void layOut();

    void Init(BuySkillPanel& panel, int packIndex, RewardType rewardType);
    void ClickBuy();

private:
    int count() const;

    Ref<BuySkillPanel> buySkillPanel;
    int index = 0;
    int neetCoin = 0;  // the price
    Ref<Image> image;
    Ref<Label> texts;  // shows the price
    Ref<Label> countText;
};

// Its argument is the booster's RewardType.
class BuySkillPanel final : public MyUIBase {
public:
    static constexpr int kPacks = 3;

    void layOut() override;
    void Show(const PanelArgs& objs) override;
    void Close() override;

    // Grants so many of the booster.
    void Buy(int count) const;
    // Shows the balance anew.
    void resjb();

private:
    RewardType rewardType = RewardType::Reward01;
    Ref<Label> jb;
    Ref<Image> picture_;
    std::vector<Ref<BuyPropsSkillItem>> buyPropsSkillItems;
};

}  // namespace ostrel
