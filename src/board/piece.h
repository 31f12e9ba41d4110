// One piece of the board: a colour, a special piece, an item, or one cell of an obstacle.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/cell.h"
#include "board/piece_kinds.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "frame/draw_order.h"

namespace ostrel {

class ObjAnimManager;
class Skeleton;
class Sprite;
struct Hit;

// The attachments of obstacles and active pieces.
class Obj_BP;
class Obj_BZ;
class Obj_CX;
class Obj_DJ;
class Obj_EScript;
class Obj_HDJ;
class Obj_MQ;
class Obj_NG;
class Obj_NT;
class Obj_NW;
class Obj_Strawberry;
class Obj_TM;
class Obj_WJJ;
class Obj_XDJ;
class Obj_YC;
class Obj_YS;
class Obj_panzi;
class ob_feid;
class obj_GT;
class obj_blq;
class obj_deng;
class obj_maozi;
class obj_tgh;

using Pieces = std::vector<Ref<class Obj>>;

// The centre of a cell in the world.
Vec2 positionOf(Cell cell);

// Reads and assigns like an ObjState, but a held piece ignores None and a removed one ignores everything,
// so that a late callback can neither release the first nor revive the second.
class PieceState final {
public:
    operator ObjState() const { return state_; }
    PieceState& operator=(ObjState state) {
        if (state != ObjState::None || state_ != ObjState::WaitRemove) force(state);
        return *this;
    }
    // Releases a held piece too.
    void force(ObjState state) {
        if (state_ != ObjState::RemoveOK) state_ = state;
    }

private:
    ObjState state_ = ObjState::None;
};

// What a piece is comes from its code and the piece table; an obstacle's behaviour is an attachment under
// `otherObj`. The grid, not the screen, is the truth: a piece takes its cell at once and its picture follows.
class Obj final : public Component {
public:
    // Made afresh at every set-up.
    struct Data {
        int type = 0;  // the table's type: see piece_kinds.h
        std::string key;
        std::string clearkey;  // the goal that the piece counts for
        PieceState objState;
        Cell pos;

        SkillType skillType = SkillType::None;
        std::string skillid;
        bool CXSKILL = false;      // a plane made by a colour bomb's beam: it spares its neighbours
        bool isAddQueueC = false;  // a colour bomb that is queued to fire
        std::string removeStr;     // the removal group that took it last

        // From the table. A cover clears `drop` for as long as it holds the piece.
        bool drop = true;
        bool drop2 = true;  // may slide diagonally
        bool b_ByGroundRemove = false;
        bool b_RemoveBySkill = false;
        bool b_Change = false;  // may be swapped and matched
        bool can_Des = true;

        bool buildNotDrop = true;  // not yet placed by its builder
        bool changeSkillMove = false;
        bool qw = false;      // a balloon
        bool qwTiao = false;  // a balloon that rises at the next balloon step

        Cell portalPos = kNoCell;  // the exit of a transfer under way
        bool portalDropIng = false;
        std::vector<Cell> portalEnds;  // the exits it has come out of since it was last swapped

        int defOrderLayer = draw_order::kNewPiece;
        int guideOrderLayer = draw_order::kNewPiece;
        double jdremovetime = 0;  // milliseconds: when the cover over it was last hit
    };

    bool isIdle() const { return data.objState == ObjState::None; }
    bool isSpecial() const { return data.skillType != SkillType::None; }
    // One of the six colours, and not special.
    bool isPlain() const { return isColourType(data.type) && !isSpecial(); }
    // Not removed, and still the piece of its cell.
    bool isOnBoard() const;
    bool isCovered() const;

    // Set-up and changes (piece.cpp). Create-skill values 1 to 5 make a row, column, bomb, plane and colour
    // bomb piece.
    void Init(int row, int col, std::string_view key, int iCreateSkillType = -1);
    void InitCreateSkill(int iCreateSkillType);
    // None keeps the kind already stored, and the colour. `icount` pieces are credited when `sound` is set.
    // `cline`: made by a colour bomb's beam. `cleardown`: the tile below takes a hit.
    void ChangeToSkill(SkillType newSkill, bool sound = true, int icount = 1, bool cline = false,
                       bool cleardown = false);
    void changeZ();
    void changeNG();
    void changeNTGH();
    void changeXN();
    // An obstacle's next layer.
    void RefreshKeyImg(std::string_view key);
    // Takes `drop` from the table again, once no cover holds the piece.
    void restoreDrop();
    void SetRemoveStr(std::string number) { data.removeStr = std::move(number); }

    // Looks (piece_looks.cpp). Whatever under the piece has no order of its own follows the piece's.
    static void buildTemplate(Node& node);
    void SetOrderLayer(bool defOrderLayer, int i);
    void clearChild();
    void Center();
    Vec2 GetImgPostion() const;

    // Falling (piece_fall.cpp). The search moves the piece in the grid; DropPath plays what it found.
    bool FindAllDropPath();
    void DropPath();
    void DropEnd();
    // Collect an item that has reached the bottom: at once, or 0.3 s later.
    void TriggerH();
    void TriggerXN();
    void TriggerHIe();
    void TriggerXNIe();
    // Run the check that suits the piece, if it is such an item. The first answers whether it is.
    bool checkArrival();
    void checkArrivalSoon();
    // A balloon changes places with the piece above it.
    void QWTiao();

    // Animation (piece_motion.cpp).
    void leaveState(ObjState state);
    void MoveTo(Vec2 position);
    void MoveToqw2(Vec2 position);
    void MoveToQW(Vec2 position);
    void MoveEnd();
    void SetBackAnimation(const Obj& other);
    void SwithOutEnd();
    void ChangeSkillMove(Vec2 position);
    void ChangeSkillMoveEnd();
    void ObjDeviationAnim(Vec2 centre);
    void ObjDeviationAnim_HV(Vec2 direction, int i);
    void CloseShuffleAnim(Vec2 position);
    void CloseShuffleAnimEnd();
    void PlaySkillC_ShakcAnim();
    // For hints: leans toward a neighbouring cell again and again, or pulses, until Close_Shake.
    void nudgeToward(Cell neighbour);
    void pulse();
    void Close_Shake();
    void ClearSize();

    // The unbroken runs of plain pieces of one type beside a cell, nearest first (piece_runs.cpp). A run
    // never passes this piece's own cell, so a swap can be tried before it is made. `typeY`: idle pieces
    // only.
    Pieces GetLeft(Cell pos, int type, bool typeY) const;
    Pieces GetRight(Cell pos, int type, bool typeY) const;
    Pieces GetTop(Cell pos, int type, bool typeY) const;
    Pieces GetBot(Cell pos, int type, bool typeY) const;
    // Left to right and top to bottom, with `bonus` in the middle; empty when both sides are.
    Pieces GetRow(Cell pos, int type, const Ref<Obj>& bonus, bool typeY) const;
    Pieces GetCol(Cell pos, int type, const Ref<Obj>& bonus, bool typeY) const;
    // The sizes of those runs without a bonus, of idle pieces, for callers that need no list.
    int rowRunLength(Cell pos, int type) const;
    int colRunLength(Cell pos, int type) const;
    // Whether this piece would complete a square on the cell of its neighbour.
    bool makesSquareAt(const Obj& other) const;

    // Hits on obstacles (obstacles/routing.cpp). Each finds the component that owns this cell, hands it the
    // hit, and clears the obstacle away if that was its end. A hit that finds no owner is dropped.
    void RemoveCM();
    void RemovePANZI(const Hit& hit);
    void RemoveBQL(const Hit& hit);
    void RemoveTM(const Hit& hit);
    void RemoveCX(const Hit& hit);
    void RemoveNW(const Hit& hit);
    void RemoveBP(const Hit& hit);
    void RemoveYS(const Hit& hit);
    void RemoveNTGH();
    void RemoveDeng(const Hit& hit);
    void RemoveNT(const Hit& hit);  // both kinds, as the next
    void RemoveBZ();
    void RemoveJD();
    void RemoveXJD(const Hit& hit);
    void RemoveMQ();
    void RemoveMaozi(int addcount);
    // Calls whichever of these, or of the emitters' own, suits the code. False when none does.
    bool routeHit(const Hit& hit);
    // The anchor of the block of four that this piece belongs to; its own cell when it belongs to none.
    Cell GetPanziObjPos() const;

    Data data;
    std::vector<Cell> dropPath;  // waypoints found and not yet played
    double SkillTime = 0;        // milliseconds: when a match or a gift made it special
    std::string fdconfig;        // a gift's letter
    double dltime = 0;           // milliseconds: when it last became an open oyster; 0 is long ago
    bool bremove = false;        // a blast block whose countdown has started

    Ref<ObjAnimManager> animManager;
    Ref<Node> imgTr;  // holds all that shows: animations scale and offset this, never the piece itself
    Ref<Sprite> img;
    Ref<Sprite> lightObj;
    Ref<Node> otherObj;  // holds attachments, special looks and effects
    Ref<Skeleton> renwuani;

    Ref<Obj_Strawberry> strawberryObj;
    Ref<Obj_panzi> _Obj_panzi;
    Ref<obj_blq> _Obj_blp;
    Ref<Obj_YS> _Obj_YS;
    Ref<Obj_BP> _Obj_BP;
    Ref<Obj_NW> _Obj_NW;
    Ref<Obj_TM> _Obj_TM;
    Ref<Obj_CX> _Obj_CX;
    Ref<obj_tgh> _Obj_TGH;
    Ref<Obj_NT> _Obj_NT;
    Ref<Obj_NT> _Obj_NT2;
    Ref<Obj_BZ> _Obj_BZ;
    Ref<Obj_BZ> _Obj_BZ2;
    Ref<obj_deng> _obj_deng;
    Ref<Obj_WJJ> _Obj_WJJ;
    Ref<Obj_DJ> _Obj_DJ;
    Ref<Obj_DJ> MainDJ;  // on a chain's body: its head
    Ref<Obj_XDJ> _Obj_XDJ;
    Ref<Obj_XDJ> MainXDJ;
    Ref<Obj_EScript> objscr;
    Ref<ob_feid> _feidie;
    Ref<obj_GT> objGt;
    Ref<Obj_NG> objNG;
    Ref<Obj_YC> objYC;
    Ref<Obj_HDJ> objHdj;
    Ref<Obj_MQ> obj_MQ;
    Ref<obj_maozi> _obj_maozi;

private:
    void InitData();
    void Init_data(std::string_view key, Cell cell);
    void InitObjSprite(Cell cell);
    void readTableFlags();
    void becomeCode(std::string_view key, int type);
    SkillType uncrowdedLine(SkillType kind) const;
    static std::string newSkillId(SkillType kind);
    void showSpecialLook();
    void showNextLayer();

    bool IsPortal();
    bool FindDrop();
    // `side` is +1 for the right and -1 for the left.
    bool slide(int side);
    bool RightDownMove() { return slide(1); }
    bool LeftDownMove() { return slide(-1); }
    bool continuePathTo(std::optional<Cell> cell);
    void RefreshPos(Cell cell);
    Routine DropEndIEWait();
    Routine IETiao();

    Ref<Node> specialLook_;
    bool missedGravity_ = false;  // a pass came by while it was being moved

    Routine IERmoveBP();
    void DP_RemoveCMCount() const;
    // The sponge that has lost its last bubble pops first, and each pop sets off its neighbours.
    Routine IERmoveNT();
    void RmoveNT(float delay);
    Routine IEremoveNT(float delay);
    void popSponge();
};

}  // namespace ostrel
