#pragma once

#include <vector>

#include "engine/render/picture.h"
#include "frame/panel.h"

namespace ostrel {

class Image;
class Label;
class PlayPropsItem;
class Skeleton;
class VictoryGift;

// Starts the selected level, with the boosters that the player picks. It is opened without arguments.
class PlayPanel : public MyUIBase {
public:
    // The start or lose panel that is open.
    static inline Ref<PlayPanel> instance;

    void layOut() override;
    void Show(const PanelArgs& objs) override;
    void ResetUI() override;
    void Close() override;
    // In a level there is nothing behind it to go back to, so the key goes home.
    void onBackKey() override;

    // Shows the crown meter or the stars, and how hard the level is.
    void CheckVictory();
    // Chooses the offers under the panel.
    void checkdownbtn();
    // The video has been watched: starts the level with a colour bomb, and for no life.
    void AdEnterGame();

    void ClickPlay();
    static void ClickPlay_Ads();
    void ClickBack();
    void clickadd1() { turnOffers(1); }
    void clickadd_1() { turnOffers(-1); }
    static void clicknoads();
    void CloseMask();

protected:
    struct Places {
        Node& window;   // the view of the sea
        Node& buttons;  // the row at the foot of the page
    };
    // All that the start and lose panels have in common.
    Places layOutShared();

    std::vector<Ref<Skeleton>> starani;
    Ref<Node> loseimg;  // fills the window until there is a crown meter

private:
    enum class Look { Ordinary, Hard, VeryHard };

    void layOutOffers();
    void layOutMask();
    void layOutSlots(Vec2 at);
    void showLook(Look look);

    void setUpSlots(bool clearSelection);
    void unlockSlots();
    void turnOffers(int step);
    void EnterGame();
    void loadSelectedLevel();

    int selectLevel = 0;
    std::vector<Ref<PlayPropsItem>> playPropsItems;
    Ref<Label> levelText;
    Ref<Image> frame_;
    Ref<Image> sea_;
    Ref<Node> hardTag_;
    Ref<Node> veryHardTag_;
    Ref<Node> maskObj;
    Ref<Node> panelRect;
    Ref<VictoryGift> VictoryGiftobj;
    Ref<Node> RemarkSelectSkill;
    Ref<Node> lockedRemark_;
    Ref<Node> adsbt;    // no more ads
    Ref<Node> adBt;     // play with a video
    Ref<Node> addlist;  // the arrows between those two
    std::vector<Ref<Node>> activeButtons;
    int currentActiveIndex = -1;
};

}  // namespace ostrel
