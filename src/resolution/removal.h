// Finds matches, takes pieces off the board layer by layer, and hands their credit to the goals.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/cell.h"
#include "board/piece_kinds.h"
#include "engine/core/global.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "resolution/single_routine.h"

namespace ostrel {

class Obj;

// Every operation that is given a piece does nothing when that piece is absent or has left the board.
class RemoveManager final : public Component {
public:
    // As the swapped-in row and column of a square test: no swap is being tried.
    static constexpr int kNoSwap = 100;
    // As a crush index: the piece earns no goal credit.
    static constexpr int kNoCredit = -1;

    static inline Ref<RemoveManager> instance;

    // --- Matches (matching.cpp)

    // Sets the piece idle, marks the match that it completes and asks for a removal pass. True if it matched.
    bool CheckObj(Ref<Obj> piece);
    // CheckObj on the whole board.
    bool RefreshRemoveObj();
    // The special piece that the shape around a plain piece would leave.
    static SkillType CheckSearchSkill(Obj& piece);
    // Whether a piece of that type at (row, col) would complete a square, once the piece that stands there
    // now has gone to (y_row, y_col). `pos` receives the square's opposite corner.
    static bool Pd_FSkill(int row, int col, int type, int y_row, int y_col, Cell& pos);
    static bool Pd_XSkill(int row, int col, int type, int y_row = kNoSwap, int y_col = kNoSwap);

    // --- Removal (removal.cpp)

    // Asks for a pass that removes every piece marked ReMoveIng, and then for gravity.
    void AddRemobeDes();
    // Hits one marked piece: its cover, or else the covers around it, its tile, its neighbours and itself.
    // True if the piece was destroyed. `isSkill` is the cause, and `crushindex` the piece's place in its
    // wave.
    bool Remove(Ref<Obj> mObj, SkillType isSkill, bool playfx, const std::string& skillid,
                int crushindex = 0);
    // The end of a piece: goal credit, what its code sets off, and leaving the board.
    void DesObjGame(Ref<Obj> target, int crushindex = 0, SkillType skilltype = SkillType::None);
    // Takes a piece away with no credit, effect or sound, and without asking for gravity.
    void KillObj(Ref<Obj> piece);
    // Hits the tile of a cell, if there is one, and collects what that frees.
    void hitTile(Cell cell);
    // Disarms the balloons of column y from row x upward.
    static void ClearQW(int x, int y);

    // --- Removal groups (removal_groups.cpp). All pieces of one match or wave share an id, so that an
    // obstacle which several of them touch is hit once.

    static inline Global<int> removeNumber;
    static int GetRemoveNumber();
    // A move begins: ids and the combo count start again.
    void Clear();
    // Gives the pieces one id, and answers with their cells.
    static std::vector<Cell> formGroup(const std::vector<Ref<Obj>>& pieces);
    // Forms their group, and goes on as below with its cells.
    void SetDownAffect(const std::vector<Ref<Obj>>& desObjs);
    // One combo step; and the first tile under `headPos`, if it spreads, spreads over `vsPos`.
    void SetDownAffect(const std::vector<Cell>& vsPos, const std::vector<Cell>& headPos);
    void removesound();

    int comboCount = 0;  // steps since the move began, up to 20

    // --- Goals (goal_handoff.cpp)

    // Offers a removed or merged piece to the cannons, the locks and the goal counters.
    void RenwuNewFly(Ref<Obj> piece, int crushindex);
    // These collect the goal item of a cell. Those that empty a cell on their own ask for gravity.
    void collectIfFreed(Cell cell);
    void DesCollectObj(int row, int col);
    void DesS4Obj(int row, int col);
    void DesJObj(int row, int col);
    void DesHObj(int row, int col);
    void DesMBObj(int row, int col);
    void DesYUObj(int row, int col);
    void DesXNObj(int row, int col, std::string_view NXNkey);

    // No removal pass is under way.
    bool idle() const { return !passes_.running(); }

private:
    struct SpecialChoice {
        SkillType kind = SkillType::None;
        Ref<Obj> piece;
    };

    void onWake() override { instance = this; }

    bool NewCheckObj(Obj& piece);
    static SpecialChoice GetSkill(Obj& piece);
    void formSpecial(const SpecialChoice& choice, const std::vector<Ref<Obj>>& matched);
    // False when the tile is of a kind that takes its hit only once the special piece has formed.
    bool hitTileUnderSpecial(Cell cell);

    Routine RemoveDes();
    // False when the hit does not go on to the piece itself.
    bool hitSurroundings(Obj& piece, SkillType cause, bool playfx);
    static void hitCoversAround(const Obj& piece);
    static void hitObstaclesAround(const Obj& piece);
    // False when the piece's end is somebody else's business from here on.
    bool runCodeEffect(Obj& piece, SkillType cause);
    static void takeOffBoard(Obj& piece);
    // Takes a goal piece away, and answers with where it was.
    std::optional<Vec2> collectPiece(Cell cell, std::string_view sound);

    // area_clears.cpp
    void DesNZHUA1Obj(Cell cell);
    void clearFamily(Obj& piece);
    void clearCross(Cell centre);
    Routine SjRemoveIE(std::vector<Ref<Obj>> family);
    Routine RemoveMFGIE(std::vector<Ref<Obj>> pieces);
    Routine AffectIE(std::vector<Cell> cells);

    SingleRoutine passes_;
    bool passWanted_ = false;
};

}  // namespace ostrel
