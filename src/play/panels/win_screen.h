#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/core/global.h"
#include "frame/panel.h"

namespace ostrel {

class Animator;
class Label;
class Skeleton;
class StarBox;

// The end of a won level, where its coins and stars are collected. It belongs to the game scene, and stays up
// behind whatever comes next.
class wubWinPanel final : public MyUIBase {
public:
    static constexpr int starCount = 3;  // every win pays the star box alike

    static inline Ref<wubWinPanel> instance;  // from when it is shown
    static inline Global<int> winCount;       // since the launch, or since the last offer

    // Builds it, as late as it is needed, and shows it.
    static wubWinPanel& showOn(Node& canvas);

    void layOut() override;
    void Show(const PanelArgs& objs) override;
    // Goes on to the next level, by way of a notice, the rating prompt or an offer.
    void Close() override;

    // Collects the coins as they are.
    void Click() override;
    static void ClickAds();
    // The video has been watched: collects twice the coins.
    void Reward();
    void StarClose() { Close(); }
    void ClickStarBox();

private:
    void layOutStars(Node& stage);
    void layOutTreasure(Node& stage);
    void layOutButtons(Node& stage);
    void layOutTargets();
    Node& addFlyingCoin(int index);

    Routine landStar(int index);
    void collect(bool doubled);
    void feedPiggyBank();
    void FlyCoin(int coins);
    Routine flyOneCoin(int index, bool last);
    Routine FlyStar(int index, int starsInBox);
    Routine goOnUnlessBoxIsFull();

    std::vector<Ref<Node>> stars;
    std::vector<Ref<Node>> flyStars;
    Ref<Node> banner_;
    Ref<Label> scoreText;
    Ref<Label> coinText;  // the balance
    Ref<Label> addCoinText;
    Ref<Label> addaddCoinText;  // what the video would pay
    Ref<Node> topCoinObj;
    Ref<Node> coinTargetObj;
    Ref<Node> coinObj;
    Ref<Node> flyingCoins_;
    Ref<Node> btObj;
    Ref<Node> btAdObj;
    Ref<Node> boxObj;
    Ref<StarBox> starBox_;
    Ref<Node> boxButton_;
    Ref<Node> hand;
    Ref<Node> closeBtObj;
    Ref<Animator> zhuani;  // the piggy bank
    bool collected_ = false;
    bool continued_ = false;
};

}  // namespace ostrel
