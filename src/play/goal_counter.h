// One goal of the in-level display: its picture, and how many are still wanted.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace ostrel {

class Animator;
class Image;
class Label;
class Skeleton;

// The living picture that levels of some kinds show for their goal; null for the other kinds.
Skeleton* addGoalPuppet(Node& host, int kind);

// Its node's world position is where goal items fly to.
class TargetItem final : public Component {
public:
    // Shows the single goal of a level of that kind.
    void Init(int kind, int number, Picture picture);
    // Shows one goal of a list.
    void initListed(std::string_view goalKey, int number, Picture picture);
    // At 0 or less the goal is ticked off, and what is left of its pieces is swept from the board.
    void RefreshCount(int number);

    // Lifts the goal above the tutorial's mask, and drops it again.
    void SetHightLayer();
    void ClearHightLayer();

    std::string key;    // the piece code; empty for a single goal
    int numberint = 0;  // still to collect; collected so far for the coins of a level that counts up
    int MyKey = -1;     // the level's kind for a single goal

    // Wired by the layout.
    Ref<Label> numberText;
    Ref<Image> image;
    Ref<Node> numObj;
    Ref<Node> yesObj;
    Ref<Node> puppetrenwu;
    Ref<Animator> openani;

private:
    void showCount(int number);
    void initPuppet();
    // An item has arrived: a living picture answers it, and a still one pulses.
    void puppetok();
    void pulse();
    // The goal is met.
    void yesok();
    void ClearNow();
    Routine RemoveClear(std::string sweptCode);

    Ref<Skeleton> renwuani_;
};

}  // namespace ostrel
