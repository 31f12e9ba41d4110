// The rows and tiles of the cat's panel.
#pragma once

#include <string_view>

#include "home/cat/cat.h"
#include "home/cat/cat_tasks.h"

namespace ostrel {

class CatPanel;
class Image;
class Label;

// layOut() must run before the first Init(), which writes into the nodes made there.
class TaskItem final : public Component {
public:
    explicit TaskItem(CatPanel& panel);

    void layOut();

    void Init(const CatTask& task);
    void Click();
    static void ClickNo();

private:
    Ref<CatPanel> catPanel;
    // Holds just the id. Progress and claim are read from UserData at each call, so this copy does
    // not go stale.
    CatTask task_;
    Ref<Image> icon_;
    Ref<Label> contentText;
    Ref<Image> fillImg;
    Ref<Label> fillText;
    Ref<Label> rewardCount;
    Ref<Node> claim_;
    Ref<Node> notReady_;
    Ref<Node> yesObj;
};

struct Outfit {
    OutfitKind skinType;
    // Counts from 1 within its kind, without gaps, since the wardrobe places the tiles by it.
    int skinIndex;
    int openLevel;  // the cat's
    std::string_view picture;
};

class SkinItem final : public Component {
public:
    SkinItem(CatPanel& panel, Outfit outfit);

    void layOut();

    void Init(int catLevel);
    void ClickSkin();

private:
    Ref<CatPanel> catPanel;
    Outfit outfit_;
    Ref<Image> bgImg;
    Ref<Node> wornMark_;
    Ref<Node> lockObj;
};

}  // namespace ostrel
