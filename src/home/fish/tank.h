// The fish that swim about the main page.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "home/fish/collection.h"

namespace ostrel {

class Skeleton;

// One fish. It swims from side to side until it is tapped, and then comes to the front.
class FishItem final : public Component {
public:
    explicit FishItem(OwnedFish saved) : saved_(saved) {}

    static FishItem& addTo(Node& tank, OwnedFish saved);

    const OwnedFish& saved() const { return saved_; }

    // Swims one length, and then the next.
    void Anim();
    // Comes to the front, unless another fish is there.
    void Click();
    // The same, in place of any other.
    void zheng();
    bool footstateCheck() const { return saved_.hungry(); }
    // Begs if it is hungry and is not begging already, and answers whether it has begun to.
    bool footstate();
    void eat();

private:
    void swimAway(float pace);
    void swimAcross(float pace);
    void face(bool right);
    void light(bool on);

    OwnedFish saved_;
    Ref<Skeleton> skeletonAnimation;
    Ref<Node> elemeobjSkeleton;  // the bubble, while it begs
    Ref<Node> halo_;
    bool facesRight_ = true;
};

class Fish final : public Component {
public:
    static inline Ref<Fish> instance;

    // Saves a fish that has just been bought, and lets it in.
    void Add(int kind, int copy);
    // Brings the first hungry fish to the front, or else the first.
    void goweiyu();
    // The same, unless the player has gone on to something else.
    void gonextadd();
    bool getweiyuyoumeiyou() const;

    // The main page's buttons.
    static void ClickShop();
    void ClickFeed();

    std::vector<Ref<FishItem>> FishItems;

private:
    void onWake() override;
    void onEnable() override;
    Routine begInTurn();
};

}  // namespace ostrel
