// The buttons of the three reward boxes. Each is about 150 each way.
#pragma once

#include <string>

#include "data/user_data.h"
#include "engine/render/picture.h"
#include "engine/scene/node.h"

namespace ostrel {

class Animator;
class Image;
class Label;

// A box over a bar that fills, and then gives way to the word "Open".
class BoxButton : public Component {
public:
    void Shake();
    // Lifts the button above the home screen's guide mask, and puts it back.
    void SetLight();
    void CloseLight();
    // Where flying stars and keys land.
    Ref<Node> GetPosTr() const { return targetTr; }

protected:
    void layOut(Node& face, Picture box, Picture token);
    void showProgress(std::string text, bool full);

    Ref<Image> fillImg;
    Ref<Node> openBt;

private:
    Ref<Node> targetTr;
    Ref<Node> fillObj;
    Ref<Label> countText;
    Ref<Animator> animator;
    bool Guide = false;
};

// Fills with the stars of won levels.
class StarBox final : public BoxButton {
public:
    static constexpr int openStarCount = UserData::kStarsPerStarBox;

    static inline Ref<StarBox> instance;

    static StarBox& addTo(Node& parent, Vec2 at);

    void Refresh();
    void Refresh(int count);
    void ClickStarReward();
    // Leaves it as a display.
    void stopTakingTaps();

private:
    void onWake() override { instance = this; }
    void onStart() override {
        if (!refreshed_) Refresh();
    }

    bool refreshed_ = false;  // the win screen starts it from the count before the win
};

// Fills with the keys of levels won during the key hunt. It takes a tap only when it is full.
class KeyBox final : public BoxButton {
public:
    static constexpr int openKeyCount = 10;

    static inline Ref<KeyBox> instance;

    static KeyBox& addTo(Node& parent, Vec2 at);

    void Refresh();
    void Refresh(int count);
    static void Click();

private:
    void onWake() override { instance = this; }
    // It comes and goes with the hunt.
    void onEnable() override { Refresh(); }
};

// Opens at every tenth level.
class LevelBox final : public BoxButton {
public:
    static constexpr int kLevelsPerBox = 10;
    // The goal cannot rise past the last level, so this tells that the box there has been opened.
    static constexpr StoredFlag kLastOneOpened{"LevelBoxFinished"};

    static inline Ref<LevelBox> instance;

    static LevelBox& addTo(Node& parent, Vec2 at);
    static bool isFull();

    void Refresh();
    void Click();

private:
    void onWake() override { instance = this; }
    void onStart() override { Refresh(); }
};

}  // namespace ostrel
