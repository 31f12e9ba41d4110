// The grid of pieces, and the rules that concern more than one of them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/cell.h"
#include "board/piece.h"
#include "board/refill.h"
#include "board/shuffle_plan.h"
#include "engine/core/grid.h"
#include "engine/scene/component.h"

namespace ostrel {

class ObjGeneration final : public Component {
public:
    static inline Ref<ObjGeneration> instance;

    // Row 0 is the bottom row. Empty until Init.
    Grid<Ref<Obj>> objArray;
    std::vector<Ref<obj_maozi>> AllMaozi;

    // Null for an empty cell and for one outside the board.
    Obj* pieceAt(Cell cell) const { return objArray.contains(cell) ? objArray[cell].get() : nullptr; }
    // In board order.
    Pieces pieces() const;
    // Empties the piece's cell, unless another piece has taken it.
    void vacate(const Obj& piece);

    // The initial fill (piece_board.cpp). Raises an error when the level cannot be filled.
    void Init();
    // Forgets which removal groups have hit which pieces.
    void Clear();
    // Whether a match of that colour can hit that crate: some want one colour only.
    static bool checkmuban(std::string_view inkey1, std::string_view removekey);

    // Drops a new piece into each cell. Within a column the lowest must come first.
    void BuildObj(const std::vector<Cell>& cells);

    // Swaps (piece_board_swaps.cpp). `screenPoint` is the pointer's position.
    Ref<Obj> GetTouchObj(Vec2 screenPoint) const;
    static bool DistanceChecker(const Ref<Obj>& obj1, const Ref<Obj>& obj2);
    // Judges the swap of the pressed piece with its neighbour, and plays it or bounces it back.
    bool RuleChecker(Ref<Obj> obj1, Ref<Obj> obj2);
    // Whether the piece would have `count` of its colour in line with it at `pos`.
    static bool PD_CanRemove(const Ref<Obj>& obj1, Cell pos, int count);
    // In the grid only.
    void SwapCandyPosition(Ref<Obj> jewel1, Ref<Obj> jewel2);
    static float GetDirRotationZ(Cell pos, Cell targetPos);

    // Would moving obj1 into obj2's cell be a move? `warnObjs` receives the pieces that it would match
    // (piece_board_moves.cpp).
    static bool PD_CanRemoveAndSkill(const Ref<Obj>& obj1, const Ref<Obj>& obj2, Pieces& warnObjs,
                                     int count = 2);
    static bool PD_CanRemoveSkill(const Ref<Obj>& obj1, const Ref<Obj>& obj2, Pieces& warnObjs,
                                  SkillType skill);
    static bool GetTipList(const Ref<Obj>& obj1, const Ref<Obj>& obj2, Pieces& warnObjs, int count = 2);
    // Whether the player has any swap or tap to make.
    bool hasMove() const;

    // Shuffles (piece_board_shuffle.cpp). Both wait for the board to be quiet. This one is for a dead board,
    // and lapses if the board comes back to life first.
    void xipai();
    // For the booster. `onShuffled` is called when the pieces start to move; when there is no room for a
    // shuffle it is never called, and the level is lost only if the board is dead.
    void requestShuffle(std::function<void()> onShuffled = {});
    bool shuffleWaiting() const { return shuffleRequest_.running(); }
    void Lose();

    // Neighbours and hits (piece_board_hits.cpp). `isSkill` is the cause: None for a match.
    Pieces IsObjGround(int row, int col, std::string_view inkey1, SkillType isSkill) const;
    void DesGroundObjObj(std::string mainKey, const Pieces& objs, std::string removeStr, SkillType isSkill,
                         std::string skillid);
    // True when the piece is no obstacle with a reaction of its own, and so is to be removed.
    bool DesObjObj(std::string mainKey, Ref<Obj> obj, std::string removeStr, SkillType isSkill,
                   std::string skillid);
    static void FxRemoveObjEspecially(std::string_view key, Vec2 pos);
    Pieces IsObjGroundAllforX(int row, int col) const;
    void IsObjGroundXAll(Pieces& listXObj, int row, int col) const;
    void IsGroundNT(Pieces& listXObj, int row, int col, std::string_view ntkey) const;
    void IsGroundBZ(Pieces& listXObj, int row, int col, std::string_view bzkey) const;
    Pieces GetGroundObjs_SJ(const Ref<Obj>& obj) const;

    // Ripples and conversions (piece_board_effects.cpp).
    void ObjDeviationAnim(Vec2 worldPos) const;
    void ObjDeviationAnim_T(Cell pos, Vec2 worldPos) const;
    void ObjDeviationAnim_HV(Cell pos, bool isH) const;
    // A stage block has broken there: its items fly to plain pieces.
    void tghfly(Vec2 blockPosition);
    void closeMaoziAll();
    // Makes a random plain piece special; absent when there is none.
    Ref<Obj> RangeChangeSkill(SkillType skillType);

    // Cannons (obstacles/cannon.cpp). Offers them the piece of that colour that was cleared from the cell.
    // True when one takes it.
    bool WJJfly(std::string_view key, int row, int col) const;
    // Reserves a charge in the cannon whose turn it is; null when none wants that colour.
    static Obj_WJJ* clearWJJ(std::string_view key);

private:
    struct LoggedHit {
        Ref<Obj> piece;
        std::string removeStr;
    };

    void onAttach() override;
    void onUpdate() override;

    Obj& ObjInstantiate(Cell cell, std::string_view key, int iCreateSkillType);
    void ObjInstantiate_Top2(Cell cell, std::string_view key);
    float GetTopBuildPos(int col, Node& spawned);

    void playSwap(Obj& a, Obj& b);
    static void bounce(Obj& a, Obj& b);
    static void SkillTypePD(SkillTypeMax cType, Obj& a, Obj& b);
    static Routine CandyProcess(Ref<Obj> obj1, bool inLine1, Ref<Obj> obj2, bool inLine2, Ref<Obj> special);
    static Routine IEClickMoveSkill(Ref<Obj> obj);

    Routine shuffleWhenQuiet(bool onlyIfDead, std::function<void()> onShuffled);
    Routine ShuffleIE();
    bool rearrange();
    std::optional<ShuffleData> FindJunction(std::vector<Cell> cells) const;

    // False when that group has hit that piece before.
    bool logHit(Obj& piece, const std::string& removeStr);

    Routine removeAllz();

    Refill refill_;
    std::vector<Ref<Node>> buildColLastGameDic;  // the piece spawned last in each column
    std::vector<LoggedHit> removeStr_List;
    RoutineHandle shuffleRequest_;
};

}  // namespace ostrel
