#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "frame/panel.h"
#include "home/cat/cat.h"

namespace ostrel {

class Animator;
class Image;
class Label;
class SkinItem;
class TaskItem;
class TextField;

namespace kit {
class Slab;
}

// The cat's cabin, where she is fed, washed, played with, dressed and named.
class CatPanel final : public MyUIBase {
public:
    static inline Ref<CatPanel> thiss;

    void layOut() override;
    void Show(const PanelArgs& objs) override;
    void onBackKey() override;

    void RefreShFood();
    void refreshTasks();

    void ClickFood();
    void ClickPlay();
    void clickxizao();
    void ClickBack();

    void ClickSkin();
    void ClickSkin1Back();
    void ClickSkinType(int tab);
    void ClickSkinItem(OutfitKind kind, int item);

    void ClickTask();
    void ClickTaskBack();
    void ClickTask1Back();

    void ClickName();
    void ClickNameBack();
    void ClickNameDone();

private:
    // The height of a page's middle over the bottom of the screen.
    static constexpr float kPageShown = 265;
    static constexpr float kPageHidden = -210;

    void layOutCabin();
    void layOutHeading();
    void layOutCarePage();
    void layOutWardrobe();
    void layOutTasks();
    void layOutIntroductions();
    void layOutNaming();

    // The dialogs within the cabin. While one of them is open, the cabin's own title and close button hide.
    std::array<Ref<Node>, 4> dialogs() const { return {taskPanel, taskPanel1, skinPanel1, namePanel}; }
    void openDialog(Node& dialog);
    void closeDialog(Node& dialog);
    void showTitle(bool shown);

    void PanelAnim();
    void RefreShCatLevel();
    void RefreShSkinItem();
    void selectTab(int tab);
    Routine bathe();

    Ref<Node> title_;  // her name
    Ref<Node> close_;
    Ref<Node> bgimg;
    Ref<MySkin> mySkin;
    Ref<Label> catNameText;
    Ref<Label> levelText;
    Ref<Image> fillImg;
    Ref<Label> levelFillText;
    int level = 1;

    Ref<Node> panel1;  // care
    Ref<Node> panel2;  // wardrobe
    bool isPanel1 = true;
    Ref<Label> foodText;
    Ref<Animator> addfoodani;
    Ref<Node> hdimg;
    RoutineHandle bath_;

    std::vector<Ref<kit::Slab>> skinTypeImgs;
    std::vector<Ref<Node>> skinTypePanels;
    std::vector<Ref<SkinItem>> skinItems;
    Ref<Node> skinPanel1;  // introduction

    Ref<Node> taskPanel;
    Ref<Node> taskPanel1;  // introduction
    std::vector<Ref<TaskItem>> taskItems;
    Ref<Node> taskDot_;

    Ref<Node> namePanel;
    Ref<TextField> catNameInput;
};

// Says when the cat will come.
class CatWarnPanel final : public MyUIBase {
public:
    void layOut() override;
};

}  // namespace ostrel
