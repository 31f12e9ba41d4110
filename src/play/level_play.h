// Runs one attempt at a level: sets the board up, turns touches into moves, and books them.
#pragma once

#include <string_view>
#include <vector>

#include "data/stored_value.h"
#include "engine/core/callback.h"
#include "engine/core/global.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace ostrel {

class GoalBanner;
class Obj;
class Obj_WJJ;
class obj_deng;
struct AnimationEvent;

enum class GameEndState { No = 0, Win = 1, Lose = 2, Restart = 3, Exit = 4, Win2 = 5 /* won again */ };

// What the last won level pays.
struct GameEndData {
    int coin = 0;
    int fish = 0;
    int star = 0;
    int key = 0;
    int jingzhuCoin = 0;  // for the gold bank
};

class GameManager final : public Component {
public:
    static inline Ref<GameManager> instance;

    // These outlive the scene.
    static inline Global<GameEndState> gameEndState{GameEndState::Exit};
    static inline Global<GameEndData> gameEndData;
    static inline Global<bool> playCrown;  // the next attempt gets the win streak's special pieces
    static inline Global<bool> lifePaid;   // and it has cost a life

    // --- Set-up (level_setup.cpp)

    // The board has been built. False for good when the level could not be used.
    bool ready() const { return ready_; }
    static void ShakeCamera();

    Ref<GoalBanner> goalBanner;
    // The piece factory lists these as it makes them.
    std::vector<Ref<Obj_WJJ>> allwjj;
    std::vector<Ref<obj_deng>> alldeng;

    // --- Input (touch_input.cpp)

    // Whether a press made now would reach the board.
    bool takesTouch() const;
    // Whether the last release is too recent for another press.
    bool CheckQuic() const;
    void ClearSelect();

    Ref<Obj> selectObj;  // the piece under the press
    // Any of these four closes input.
    bool wait = false;            // a move is being booked
    bool gamePaused = false;      // before play opens, and once the moves have run out
    bool shufflePlayIng = false;  // also stops straight falls, as the next does
    bool skillPlayIng = false;    // a special piece is firing
    bool propsSkillIng = false;   // a booster is at work
    bool debugMove = false;       // any two neighbours swap, and no move is booked
    // While set, a press on a loose piece goes here instead.
    Callback<Obj&> onDebugPress;

    // --- Moves (move_booking.cpp)

    // Books one move.
    void ObjWait();
    // Ends a move; or, with `isPdBz`, the fall that opens the level.
    void StartWait(bool isPdBz);
    // A piece has become special.
    void ChangeSkill() { NoChangeskill = 0; }
    // Levels lost in a row.
    static constexpr StoredCount kLosses{"losegame"};
    static int losegameCount() { return kLosses.get(); }

    int NoChangeskill = 0;  // moves since a piece last became special

    // --- Hints, the dead board and praise

    Routine tiptishiie();
    // Hides the hint, and starts the wait for the next.
    void ClearWarn();
    // The same unless the level is won.
    void GuideWarn();
    void closeTip() const;
    // True when there is a swap to make.
    bool PD_DeadEnd();
    Routine IECombo();
    void combosound();

    Ref<Obj> warnObj1;
    Ref<Obj> warnObj2;
    Ref<Node> warnKuang1;  // the hint frames
    Ref<Node> warnKuang2;
    std::vector<Ref<Obj>> warnObjs;  // what the hinted swap would match
    RoutineHandle warnCor;
    bool soundf = true;  // which of the two middle words of praise comes next

    // --- Obstacles that change with every move

    Routine IEmoveStepChangeState();
    Routine IETiao();
    void TestQW();
    void setQWState();

    bool tiao = false;  // the balloons are waiting to rise

    // --- The clock, running out of moves, and losing (level_clock.cpp, losing.cpp)

    // Starts a timed level's clock.
    void bosstime();
    // Offers more moves once the board has settled.
    void OpenLoseBuyStepPanel();
    // Books the loss, once an attempt.
    static void LoseGame();
    static void winclearLose();

private:
    enum class Press {
        Elsewhere,  // there is none, or the interface has taken it
        Open,
        Spent,    // it has swapped, or has been refused
        Booster,  // an armed booster has taken it
    };

    void onWake() override { instance = this; }
    void onStart() override;
    void onUpdate() override;

    Routine InitAllData();
    static void buildLevel();
    // Tells the player, gives back what the attempt has cost, and goes home.
    void abandonLevel(std::string_view reason);
    void StartGame();
    Routine IECenter();

    void hold();
    void release();
    void Finer();
    void firstContact();
    void trySwap(Obj& partner);
    Obj* GetSelectObj(int rowStep, int colStep);
    bool finerskill(Obj& piece);
    static bool checkSendSkill();

    void WaitMoveEndIE(bool isPdBz);
    void ClearAllData();
    void raiseAssistMeter();
    void addskillPower();

    Routine IETIME();
    static void HandleAnimationStateEvent(const AnimationEvent& event);
    static Routine IEOpenLoseBuyStepPanel();

    bool ready_ = false;
    bool lossBooked_ = false;
    RoutineHandle clock_;
    Press press_ = Press::Elsewhere;
    Vec2 startFingerPos_;
    double uptime_ = 0;  // the last release, in milliseconds
};

}  // namespace ostrel
