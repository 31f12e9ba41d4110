// The interface side of a level: the display, the goals, and the way to a win or a loss.
#pragma once

#include <string_view>
#include <vector>

#include "data/kinds.h"
#include "engine/core/global.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "frame/sound_switches.h"

namespace ostrel {

class Animator;
class Clickable;
class GameStarTop;
class Image;
class Label;
class PropsSkill;
class PropsSkillBG;
class Skeleton;
class StreakTray;
class TargetItem;
class fish10;
enum class SkillType;

// Its node is the level's canvas.
class GameUI final : public Component {
public:
    static constexpr int kGoalSlots = 4;
    static constexpr int kFewMoves = 5;  // from here on the counter glows, and the boosters wave

    static inline Ref<GameUI> instance;
    static inline Global<int> lookads;  // videos asked for in this attempt, to buy moves

    // --- What the board and the special pieces ask

    bool isWin = false;
    bool isLost = false;         // closes input and the win check: the first outcome holds
    bool isPaused = false;       // the pause menu is open
    bool bsendskilling = false;  // the win streak's special pieces are flying in
    bool bwinsendskill = false;  // the bonus phase is running
    bool isSkip = false;         // it has ended: nothing falls or is removed any more
    bool isWinMoveEnd = false;   // it has fired the board
    bool wjjing = false;         // a cannon is shooting
    double nttime = 0;           // when a connected group last popped, in milliseconds
    double winflytime = 0;       // when the last flight lands, in milliseconds

    // Removed pieces now earn coins, not goal credit.
    bool paysBonus() const { return bwinsendskill && !isSkip; }
    // Gravity, hints and shuffles wait for this.
    bool groupsHavePopped() const;

    // --- The display (level_display.cpp)

    void Init();
    void RefreshMoveStep();
    void AddScore(int score);
    void RefreshScore();

    void ClickPaused();
    void showPauseMenu(bool open);
    void ClickBack();
    void ClickE() const { soundSwitches.flipMusic(); }
    void ClickS() const { soundSwitches.flipEffects(); }

    // For the tutorial: lift a widget above its mask, and drop them all.
    void SetTargetHightLayer();
    Vec2 SetPropsHightLayer(int index);  // answers with the button's world position
    void ClearHightLayer();

    int nowplaylevel = 0;

    // --- Arming boosters (booster_arming.cpp)

    // Arms the booster; or disarms it and answers false, if it was armed.
    bool ShowProPsSkillUseBG(PropsSkillType propsSkillType, Ref<PropsSkill> propsSkill);
    // Only notes the button as the last one pressed.
    void ShowProPsSkillUseBG2(Ref<PropsSkill> propsSkill);
    void CloseLastPropsSkill();
    static void CloseGameManagerSelectObj();
    PropsSkillType GetCurrentPropsSkillType() const;
    void RefreshPropsSkill();
    void RefreshPropsSkillAnim();

    bool propsSkillReadyIng = false;  // a booster waits for its target
    Ref<PropsSkill> lastPropsSkill;

    // --- Goals (goals.cpp)

    // One goal item has arrived: lowers its goal, and tests for the win.
    void RefreshTargetNumber_FlyEnd(Vec2 startPos, std::string_view key);
    // Lowers the first listed goal with that key.
    void TargetCut(std::string_view key);
    // The same, on any kind of level.
    void rongcuo(std::string_view key);
    void TargetAdd(std::string_view key, int count);
    // Where a single goal's item is to fly; one fewer is expected from then on.
    Vec2 GetTargetPos();
    bool checkwinstate() const;
    // Declares the win.
    void TargetEnd();
    void SetWinflytime(int milliseconds);
    // Tops up the goal pieces after a move.
    Routine Clear();

    std::vector<Ref<TargetItem>> newtargetObjList;  // one for each listed goal; none for a single goal
    int bosstargetCount = 0;                        // what is left of all the listed goals together
    bool bosswin = false;                           // nothing is
    bool bwins = true;                              // the periodic check has not declared the win yet
    bool winstates = false;                         // developer tools: the goals count as met
    bool Debugwin = false;                          // and the autoplay has met them: in place of isWin

    // --- Praise

    void PlayGoods(std::string_view str);

    Ref<Animator> animation_Good;

    // --- Winning (win_sequence.cpp)

    // Saves the win and starts the bonus phase, once.
    void Win();
    // One more coin for the bonus counter.
    void addBonusCoin();
    void UiClickSkip();
    // Ends the bonus phase. What it has not played out is paid at a flat rate.
    void ClickSkip();
    // Clears the level away, and brings the win screen.
    void WinNextOpenPlay();

    int NewTargetWinNumber = 10;

    // --- Losing (losing.cpp)

    // These two do nothing once the level is won or lost.
    void Lose();
    void ReStart();  // the player has given up
    // Goes home from the lose panel.
    static void Exit();

    bool loseshowbuy = false;  // a hot offer has come between the last move and the loss

    // --- Granted special pieces (granted_pieces.cpp)

    // Places what the player has brought into the level.
    static void sendSelectInskill();
    // Flies in what the win streak has earned.
    void SendSkill();
    // Offers a colour bomb for a video, if this is the move for it. `pos` is the pointer's.
    void PD_AdFreeCSkillIsShow(Vec2 pos);
    static void ClickAdFreeC_Skill();
    void AdFreeC_SkillReward();

    // --- Wired by the layouts

    Ref<Node> boardRoot;  // holds every layer of the board; at the origin, unscaled
    Ref<Node> topTrs;     // the deck at the top
    Ref<Label> levelText;
    Ref<Node> BaseMoveObj;  // the moves on their plate
    Ref<Label> stepText;
    Ref<Node> Baseobj;  // the star meter
    Ref<GameStarTop> gameStarTop;
    Ref<Node> goalPlate;
    Ref<TargetItem> singleGoal;
    Ref<Node> NewTargetListObj;
    std::vector<Ref<TargetItem>> goalSlots;
    Ref<Node> NewTargetWin;  // the bonus counter
    Ref<Node> NewTargetWinGB;
    Ref<Label> NewTargetWinText;
    Ref<Node> bosstimeobj;  // all that only a timed level shows
    Ref<Label> timetext;
    Ref<Image> bosstimeline;
    Ref<Image> bosstargetline;
    Ref<Label> bosstargetCountText;
    Ref<Skeleton> bossani;  // the shark that rams
    Ref<fish10> fish10obj;  // the bowl
    Ref<Node> winAnim;
    Ref<Node> skipAnim;  // the bonus phase's skip button
    Ref<Node> adsani;    // warns of an interstitial
    Ref<StreakTray> SendSkillObjX;
    Ref<Node> AdFreeC_SkillObj;
    Ref<Skeleton> adFreeC_SkillAnimObj;
    Ref<Skeleton> dongwu;  // the octopus beside it
    std::vector<Ref<PropsSkill>> propsSkills;
    Ref<PropsSkillBG> propsSkillBG;
    Ref<Node> pauseButton;
    Ref<Clickable> pauseKnob;
    Ref<Node> pauseMenu;
    Ref<Animator> pausedAnim;
    SoundSwitches soundSwitches;
    Ref<Node> GuideUIObj;
    // Developer labels; absent in normal play.
    Ref<Label> DropCreateSkill;
    Ref<Label> LastCreateSkill;
    Ref<Label> nd;

private:
    void onWake() override { instance = this; }
    void onStart() override;

    // goal_setup.cpp
    void showListedGoals();
    void showSingleGoal();
    void CalcDown();
    void YUBuild() const;
    static void VNewObj();

    // goals.cpp
    static bool countsUp(std::string_view key);
    TargetItem* listedGoal(std::string_view key) const;
    void setCount(TargetItem& goal, int count);
    void rongcuo1(std::string_view key);
    Routine checkwin();
    void flybosstime(Vec2 startPos);
    void landGoalToken();
    void showGoalBar();
    // Takes away the menus, questions and hints that nobody could answer once the level is over.
    void dismissPrompts();

    // win_sequence.cpp
    void SetUserData() const;
    void saveBestStars() const;
    Routine WinSkillingIE();
    void winGold();
    Routine convertMovesLeft();
    Routine fireSpecialPieces() const;
    Routine WaitOpenWinIE();
    Routine runads();
    void showadsani();
    void showadsani1();

    // losing.cpp
    bool endInLoss();
    static void LoseData();

    // granted_pieces.cpp
    std::vector<SkillType> GetSendSkill();
    Routine IESendSkill();
    void ShowAdFreeC_SkillObj(Vec2 pos);
    void withdrawColourBombOffer();

    RoutineHandle winCor_;
    int winLeftStep_ = 0;     // the moves left as the bonus phase began
    bool winSkill_ = false;   // the win sequence has started
    bool CLickauto_ = false;  // the bonus phase has run to its end, so its coins are counted
    bool winUi_ = false;      // the win screen is on its way
    RoutineHandle menuClosing_;
    bool showtime_ = true;    // the clock's text has not been written yet
    int currentCountLs_ = 0;  // single goal: items that are neither collected nor in the air
    int goalTotal_ = 0;       // all that the listed goals have asked for
    int goalTokensFlying_ = 0;
    bool winPanelOpened_ = false;  // that of a timed level or of the side event
    bool rongcuontgh_ = false;     // the level's one safety credit has been given
};

}  // namespace ostrel
