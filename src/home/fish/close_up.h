#pragma once

#include "engine/scene/component.h"

namespace ostrel {

class FishItem;
class Image;
class Label;
class Skeleton;

// The card under the fish that has come to the front: its level, its hunger and the button that feeds it.
class fishmanager final : public Component {
public:
    static inline Ref<fishmanager> action;

    void layOut();

    void initFishmanager(FishItem& fish);

    void clickweiyu();
    void clicknextadd();
    void clicknextadd2() { clicknextadd(); }
    static void ClickClose();

private:
    void onWake() override { action = this; }
    void showHunger(bool hungry);

    Ref<FishItem> fish_;
    Ref<Label> kindName_;
    Ref<Label> Agetext;
    Ref<Image> xuetiao;
    Ref<Skeleton> weiyuani;
    Ref<Node> weiyuok;
    Ref<Node> weiyuno;
    RoutineHandle nextFish_;
};

}  // namespace ostrel
