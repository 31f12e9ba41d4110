// The list in which every grant travels, and its display.
#pragma once

#include <vector>

#include "data/kinds.h"
#include "engine/scene/component.h"

namespace ostrel {

class Animator;
class Image;
class Label;

// Two lists of one length. When they are assigned directly, a type may come more than once.
class RewardControl final {
public:
    // A type that is listed already has its count raised.
    void Add(int type, int num);
    void Add(RewardType type, int num) { Add(static_cast<int>(type), num); }

    int size() const { return static_cast<int>(ltype.size()); }
    RewardType typeAt(int index) const { return static_cast<RewardType>(ltype.at(index)); }

    std::vector<int> ltype;
    std::vector<int> lnum;
};

// The card of one reward. It hides itself when it has been shown.
class RewardItem final : public Component {
public:
    void layOut();

    void Init(RewardType type, int count);
    void start1();
    void Clsoe();

private:
    Ref<Animator> clips_;
    Ref<Image> image;
    Ref<Label> Text;
    Ref<Label> timeText;
    Ref<Node> TimeObj;
    Ref<Label> unit_;  // how long one heart of unlimited lives lasts
};

// Shows what has been granted: coins fly to the top bar, and all else appears as cards on a darkened screen.
class RewardManager final : public Component {
public:
    static constexpr int kCardSlots = 6;

    static inline Ref<RewardManager> instance;

    static void addToScene();

    // Takes the coins out of the list.
    void RewardShow(RewardControl& list);
    void FlyCoin(int count);
    void FlyFish(int count);  // home stars
    void MaskShow();
    Routine MaskClose(float delay);

private:
    enum class Token { Coin, HomeStar };

    void onWake() override;
    void layOut();
    Node& addToken(Token token);
    void arrangeCards(int count);
    Routine showCards(RewardControl list);
    Routine burst(Token token, int copies);
    void sendToTopBar(Token token, Node& copy);

    std::vector<Ref<RewardItem>> rewardItems;
    Ref<Node> mask;
    Ref<Node> tokens_;  // the place from which they burst
    RoutineHandle cards_;
    RoutineHandle maskClosing_;
};

}  // namespace ostrel
