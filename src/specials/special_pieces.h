// Fires special pieces, alone and in pairs, and carries out what boosters do to the board.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "board/cell.h"
#include "board/piece.h"
#include "engine/core/global.h"
#include "engine/core/grid.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace ostrel {

class CellMarks;

// Selects the effect of a wave. The first seven values are SkillType's.
enum class AllSkillType {
    None = 0,
    X_SKILL = 1,
    H_SKILL = 2,
    V_SKILL = 3,
    L_SKILL = 4,
    T_SKILL = 5,
    C_SKILL = 6,
    HH_Skill = 7,
    VV_Skill = 8,
    TT_Skill = 9,   // bomb + bomb
    TH_Skill = 10,  // bomb + row
    TV_Skill = 11,  // bomb + column
};

// Where the partner of a swapped piece lies. The effects' animators know the sides by these numbers.
enum class Side { Left = 1, Right = 2, Below = 3, Above = 4 };

// One colour bomb waiting for its turn.
struct SkillQueueData {
    Ref<Obj> obj;
    int type = 0;  // the colour to take, as Ulti::GetObj_C_Skill reads it
    ostrel::SkillType SkillType = ostrel::SkillType::None;  // what the targets become; None removes them
    Ref<Obj> targetObj{};                                   // the special piece it was swapped with, if any
};

// Every firing is a routine of its own, and they overlap freely. The flags are not counted: the first firing
// to end clears them for all.
class SkillManager final : public Component {
public:
    using Cells = std::vector<Cell>;
    using Rings = std::vector<Cells>;

    static inline Ref<SkillManager> insance;

    bool isCCSillIng = false;   // colour bombs are firing: match checks are refused
    bool loseCSkill = false;    // and for five seconds more, during which the level cannot be lost
    bool skillXFlying = false;  // a plane is in the air: nothing falls
    Grid<bool> xArray;          // cells that planes have claimed
    Grid<bool> XNArray;         // cells that a launcher block's items have claimed

    // Some firing, flight or booster has yet to finish.
    bool busy() const;

    // Firing and the chain rule (firing.cpp).
    void TriggerSkill(Ref<Obj> obj);
    static void TriggerStateStart();
    static void TriggerSkillEnd();
    // One hit on desObj by the firing of obj (or of none): a special piece fires, anything else is removed.
    void RemoveObj(Ref<Obj> desObj, const Ref<Obj>& obj, SkillType isSkill, const std::string& skillid);
    // The same, with a flash on the piece's cell.
    void hitPiece(const Ref<Obj>& piece, const Ref<Obj>& firing, SkillType cause,
                  const std::string& skillid = "0");
    void Skill_ClickPoint(Ref<Obj> obj);
    // A match has only just made this special piece, so hits pass it by, and a tap does nothing.
    static bool isSpared(const Obj& piece);
    static Pieces FindSkillRemoveTarget(SkillType skillType, const Ref<Obj>& obj, int c_type);
    // Makes the pieces one removal group; a spreading tile on one of `sources` spreads under them all.
    static void SetDownAffect(const Pieces& desObjs, const Cells& sources);
    // A wave's effect and its ripple through the pieces. `path` is the side of a line + bomb swap.
    static void BuildSkillFx(Vec2 worldPos, Cell pos, AllSkillType skillType, Side path = Side::Left);
    static void SkillUse_FX();
    static void ObjDeviationAnim(Vec2 worldPos);
    static void ObjDeviationAnim_T(Cell pos, Vec2 worldPos);
    static void ObjDeviationAnim_Hv(Cell pos, bool isH);

    // Colour bombs (colour_queue.cpp).
    void AddC_SkillQueue(SkillQueueData data);

    // Combinations (combinations.cpp). obj1 is the dragged piece, already on its partner's former cell.
    void AddBigC_Skill(Ref<Obj> obj1, Ref<Obj> obj2);    // colour bomb + colour bomb
    void TriggerSkill_4(Ref<Obj> obj1, Ref<Obj> obj2);   // line + line
    void TriggerSkill_5(Ref<Obj> obj1, Ref<Obj> obj2);   // line + bomb
    void TriggerSkill_6(Ref<Obj> obj1, Ref<Obj> obj2);   // bomb + bomb
    void TriggerSkill_XX(Ref<Obj> obj1, Ref<Obj> obj2);  // plane + plane
    void TriggerSkill_LX(Ref<Obj> obj1, Ref<Obj> obj2);  // plane + bomb
    void TriggerSkill_XH(Ref<Obj> obj1, Ref<Obj> obj2);  // plane + row
    void TriggerSkill_XV(Ref<Obj> obj1, Ref<Obj> obj2);  // plane + column
    // Clears the whole board around a cell at once.
    void skillall(int row, int col);
    // The hittable cells of ever wider squares around the centre, until three squares have had none.
    static Rings CC_SkillDesAllObj(Cell centre);

    // Planes (planes.cpp).
    bool CheckFindX(Cell cell) const { return xArray[cell]; }
    void AddFindX(Cell cell);
    // A plane that arrives here, after `bcount` changes of mind, would do nothing for the goals.
    static bool checkRenwu(Cell cell, int bcount);

    // Boosters (booster_effects.cpp). Start these with this component's run().
    Routine Skill_PointRemove(Ref<Obj> obj);
    Routine Skill_LittleHV_PropsSkillUse(Ref<Obj> obj1, bool isL);  // isL: the row, else the column

    // What obstacles and the end of a move ask for (obstacle_hooks.cpp).
    // A launcher block has broken: three items and its goal credit fly from `start`.
    void XNFlyTOp(Vec2 start);
    static void CloseAllEmail();
    static void CloseAllGT();
    static void CloseAllFEID();
    static void ChangeHDJ();
    static void ChangeDL();

private:
    // Where a wave starts, and what it remembers of the piece that fired it, which is soon gone.
    struct Origin {
        Vec2 position;
        Cell cell;
        Ref<Obj> piece{};
    };
    // A swapped pair, as it stood when the combination began.
    struct Pair {
        Origin first;
        Origin second;
        Side side() const;  // of the second from the first
    };
    // A plane that is about to take off.
    struct Pilot {
        Origin origin;
        bool strikesNeighbours = true;
    };

    // How long after the newest plane was made a flock leaves.
    static constexpr int kFlockGateMilliseconds = 300;

    void onWake() override;
    void onStart() override;
    // Runs a routine, and counts it as activity until it ends.
    void launch(Routine routine);
    Routine counted(Routine routine);
    static Origin originOf(const Ref<Obj>& piece);
    void Skill_Trigger(const Ref<Obj>& obj);

    // waves.cpp
    static Cells lineThrough(Cell cell, AllSkillType kind);
    void hitCell(Cell cell, const Ref<Obj>& firing, SkillType cause, const std::string& skillid);
    Routine sweep(Cells cells, Ref<Obj> firing, std::string skillid);
    Routine blast(Cells cells, Ref<Obj> firing, std::string skillid, Cells sources);
    static Routine endAfter(float delay);
    Routine SkillRemoveIE_HV(Origin origin, Cells targetObjs, AllSkillType skillType, std::string skillid);
    Routine SkillRemoveIE_LT(Origin origin, Cells targetObjs, AllSkillType skillType);
    Routine Skill_TriggerIE2(Pieces targetObjs, Ref<Obj> obj);
    Routine SkillRemoveIE_THVBIG(Origin origin, Cells targetObjs, AllSkillType skillType,
                                 std::string skillid);
    Routine SkillRemoveIE_HVFly(Origin origin, Cells targetObjs, AllSkillType skillType);
    Routine FlaySkillRemoveIE_LT(Origin origin, Cells targetObjs, AllSkillType skillType);

    // colour_queue.cpp
    Routine C_SkillLoopIE();
    static Routine C_SkillIE(SkillQueueData data);

    // combinations.cpp
    static Pair holdPair(const Ref<Obj>& obj1, const Ref<Obj>& obj2);
    static void raisePair(const Pair& pair);
    static void removePair(const Pair& pair, SkillType cause);
    Routine Skill_LittleHV(Pair pair);
    Routine Skill_BigHV(Pair pair);
    Routine Skill_Big_Tian(Pair pair);
    Routine Skill_XX(Pair pair);
    Routine Skill_LX(Pair pair);
    Routine Skill_XH(Pair pair);
    Routine Skill_XV(Pair pair);
    Routine airlift(Pair pair, SkillType cargo, Cell (*chooseTarget)());
    Routine IEAddBigC_Skill(Pair pair);
    Routine CC_Des(Rings rings);
    Routine DesAll(Rings rings);
    void clearRing(const Cells& ring, const std::string& skillid);

    // planes.cpp
    Routine SkillRemoveIE_X(Ref<Obj> obj);
    static std::vector<Pilot> gatherFlock(Obj& leader);
    void SkillXPlay(const Pilot& pilot, int time);
    void SkillXplayNoFlay(const Origin& takeOff, Cell centre);
    Routine IERemoveX4(Pieces neighbours);
    void movetoRemoveX(Vec2 start, int index, int time);
    void movetoRemove2Obj(Node& plane, Cell target, SkillType kind);
    Routine feijioneIE(Ref<Node> plane, int time);
    Routine FJFlyx(Ref<Node> plane, Cell target, SkillType kind, int flycount);
    void aimPlane(Node& plane, int flycount);
    void landPlane(Node& plane, Cell cell, int flycount);
    void strikeFromAbove(Obj& piece);
    void dropCargo(Node& plane, Cell cell, SkillType cargo);
    void endFlight(Node& plane);
    Routine IEDelFindx(Cell cell);

    // obstacle_hooks.cpp
    Routine moveto(Ref<Node> item);

    static inline Global<double> lastFeijiOne;  // ms: when the latest flying plane was made

    std::deque<SkillQueueData> c_Skill_Queue;
    bool queueRunning_ = false;
    RoutineHandle lossGrace_;
    Ref<CellMarks> marks_;
    double flytime = 0;  // ms: when the latest plane began to fire
    int activities_ = 0;
};

}  // namespace ostrel
