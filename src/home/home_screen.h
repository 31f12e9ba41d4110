#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "data/kinds.h"
#include "data/stored_value.h"
#include "engine/core/global.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace ostrel {

class Animator;
class FishItem;
class Label;
class LevelScrollView;
class MainBtn;
class MySkin;
class newmapobj;
class PhbUI;
class RewardControl;
class Slider;
class TopUIPanel;

// From left to right.
namespace home_page {
inline constexpr int kShop = 0;
inline constexpr int kScenes = 1;
inline constexpr int kMain = 2;
inline constexpr int kMaps = 3;
inline constexpr int kLeaderboard = 4;
inline constexpr int kCount = 5;
}  // namespace home_page

// The home screen: five pages side by side over a bottom bar, and the buttons of the main page.
class LevelSceneUI final : public Component {
public:
    static constexpr float kBottomBarHeight = 128;
    static constexpr StoredInt kLastVisit{"nowruntime"};  // in seconds since 1970, UTC

    static inline Ref<LevelSceneUI> instance;
    // The player has come by the title's button.
    static inline Global<bool> isLoadInThis{false};

    // Empty nodes that the features of the home screen fill. All are in design pixels, about their middle.
    struct Places {
        // The room between the two bars: 720 wide, and at least 1048 high.
        Ref<Node> shopPage;
        Ref<Node> leaderboardPage;
        // The whole main page, in front of the scene and behind the buttons.
        Ref<Node> tank;
        // Within the cat's button, 150 each way.
        Ref<Node> cat;
        // For buttons of 150 each way.
        Ref<Node> starBox;
        Ref<Node> levelBox;
        Ref<Node> keyBox;
        // For side buttons.
        Ref<Node> piggyBank;
        Ref<Node> goldBank;
        Ref<Node> hotOffer;
        // The whole screen, over the pages and the bottom bar and under the top bar.
        Ref<Node> overlay;
    };

    void layOut();

    // Badges and buttons that come and go.
    void RefreshSignRedPoint();
    void RefreshBox();
    void fishrenwuhongdianCheck();
    void resweiyubtn();

    // Asks for a rating a moment after the second day's sign-in.
    void HaoPing(int SignCount);
    // Flies the icons of what has been granted to the play button.
    void FlySkillReward(RewardType rewardType, int count);
    void CloseMask();

    // The close-up of a fish. It is refused while another is on.
    bool ClickYu(Ref<FishItem> fish);
    void CloseYu();

    // Buttons.
    static void ClcikOpenPlayUI();
    static void OpenPlayUI();
    static void clickhuodong100();
    static void clickzhangyu();
    static void ClickCat();
    static void SettingClick();
    static void ClickCrownUI();
    static void ClickSignUI();
    static void ClickFreeUI();
    static void ClickOpenStarMapPanel();
    static void ClickFishrenwu();
    static void clickdownweiyu();
    void ClickBuyFish();
    void OpenKeyActive();

    // Pages. The home screen shows the bar of five buttons; the bar of three icons is kept hidden.
    void ChangePage(int page);
    void OnScrollViewChangePageCallback(int page);
    void DownBtClick(int icon);
    void SelectBtn(int icon) { IconScale(icon); }
    void IconScale(int icon);
    void OnScrollScrollBarValueChange();

    // The scene under restoration.
    void SetMapObj();
    void UnMap();
    void ResTaskTip();
    void playmapani();
    void playmapaniover();

    Places places;
    Ref<TopUIPanel> toppanelthis;
    Ref<LevelScrollView> levelScrollView;
    Ref<PhbUI> phbUI;
    Ref<MySkin> mappeticon;
    Ref<FishItem> currentYuItem;
    std::vector<Ref<newmapobj>> ListMapObj;
    bool isAnimIng = false;  // a part is being restored

    // Hidden until a guide shows them.
    Ref<Node> mask;
    Ref<Node> fingerObj;
    // Covers the screen; seen and touched only during a close-up.
    Ref<Node> yuPanelGroup;
    // Side buttons, to whose Clickable the tank binds handlers of its own.
    Ref<Node> buyFishButton;
    Ref<Node> downweiyu;     // while no fish is hungry
    Ref<Node> downweiyutip;  // in its place while one is

private:
    void onWake() override;
    void onStart() override;
    void onUpdate() override;

    // What the features add to `places`, and what the home screen asks of them.
    void addShop();
    void enterLeaderboard();
    void addBoxes();
    void addPets();
    static bool aFishIsHungry();
    static void letSwim(const Ref<FishItem>& fish);

    void layOutPages();
    void layOutMainPage();
    void layOutTopStrip();
    void layOutBottomStrip();
    void layOutBottomBar();
    void layOutThreeIconBar();

    Routine startUp();
    void refreshEventButton();
    void refreshKeyEventButton();
    Routine flyRewards(RewardType rewardType, int count);
    void FlyProp(const RewardControl& rewards);
    void setCloseUp(bool on);
    void endCloseUp(const Ref<FishItem>& fish);

    void initbt();
    void InitUIScale();
    void shipei();
    void onPagesMoved();

    Ref<Node> content;
    Ref<Node> shopObj;
    Ref<Node> soldiersObj;
    Ref<Node> mainObj;
    Ref<Node> skillObj;
    Ref<Node> settingObj;
    std::vector<Ref<Node>> backgrounds_;  // of the pages, and one more at either end
    Ref<Node> maps_;
    Vec2 fittedScreen_;

    Ref<Node> panelGroup;
    Ref<Node> topTrs;
    Ref<Animator> homeui;
    Ref<Animator> mapani;
    Ref<Node> hd100obj;
    Ref<Node> freeObj;
    Ref<Node> keyEventButton_;
    Ref<Node> redPoint_SignObj;
    Ref<Node> tiphongdianrenwufish;
    Ref<Node> fishtips;
    Ref<Node> TaskTip;
    Ref<Label> levelText;
    Ref<Node> levelBtAnim;

    Ref<Node> bottomGroup;
    std::array<Vec2, home_page::kCount + 1> btnPosList;
    std::vector<Ref<MainBtn>> btnList;
    std::vector<Ref<Node>> lineList;
    Ref<Node> chosenPlate_;
    std::vector<Ref<Node>> HomeDownBtImg;
    std::vector<Ref<Node>> HomeDownText;
    Ref<Slider> slider;
};

}  // namespace ostrel
