// The board half of Ulti: which cells a wave, a blast or an obstacle reaches, and in which order.
// Every query reads the live board. Only RemoveState changes anything.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/cell.h"
#include "board/piece_kinds.h"
#include "board/shuffle_plan.h"
#include "engine/core/ref.h"

namespace ostrel {

class Obj;

namespace Ulti {

// Cell tests. All are false outside the board, except CheckObjIsNoRemove.

// A special piece's wave can hit the cell.
bool CheckGroudHVT_Skill(Cell cell);
// The cell holds a piece.
bool CheckObjNull_Skill(Cell cell);
// The cell has a floor and holds a piece.
bool CheckCandyNull(Cell cell);
// The cell has no tile.
bool isDownNull(Cell cell);
// The cell has no floor, or one on which nothing is sown.
bool isFloorNull(Cell cell);
// The cell holds none of the fixtures that keep a tile from being laid under them.
bool CheckObjIsNoRemove(Cell cell);
// The piece belongs to a connected group that is breaking.
bool isbzSate(const Ref<Obj>& piece);
bool checkRewu(const std::vector<std::string>& keys, std::string_view key);
// An item to bring down stands anywhere in the column.
bool checktopXN(int col);
// An item to bring down (a balloon) stands on the cell or above it.
bool findeTopNXN(Cell cell);
bool findeTopNQW(Cell cell);

// The cell, then the hittable cells of its row, outward, left before right.
std::vector<Cell> GetObjLittleH_Skill_Pos(Cell cell);
// The cell, then every cell of its column, holes included, outward, below before above.
std::vector<Cell> GetObjLittleV_Skill_Pos(Cell cell);
// The hittable cells of the 5x5 square, without its centre.
std::vector<Cell> GetObjGround_L_Skill_Pos(Cell centre);
// The 3x3 square around the cell, spread three times through hittable cells: at most 9x9.
std::vector<Cell> GetObjBigGround_Tian9_9(Cell centre);
// One step of that spread: adds the hittable neighbours that `all` lacks, and returns them.
std::vector<Cell> FindeGroudT9_9(std::vector<Cell>& all, Cell cell);
// The occupied cells in a cannon's line of fire, nearest first. dir: 1 up, 2 down, 3 left, 4 right.
std::vector<Cell> getwjj(Cell cell, int dir);
// The cells of the 4x4 around a block's anchor (the 3x3 around a piece) that can take a new tile.
std::vector<Cell> CreateCXDown(Cell anchor);
std::vector<Cell> CreateZHDown(Cell cell);
// Up to `count` random cells whose piece a converter may take.
std::vector<Cell> GetMaoziObj(int count);

std::vector<Ref<Obj>> getObjforList(const std::vector<Cell>& cells);
// The pieces of a cell's row from left to right (of its column from top to bottom).
std::vector<Ref<Obj>> GetObjLittleH_PropsSkill(Cell cell);
std::vector<Ref<Obj>> GetObjLittleV_PropsSkill(Cell cell);

// Neighbours, in the order below, above, left, right: those of the piece's type; all; all if the piece has a
// colour; the special ones.
std::vector<Ref<Obj>> GetObjGround(const Ref<Obj>& piece);
std::vector<Ref<Obj>> GetObjGround_NoType(const Ref<Obj>& piece);
std::vector<Ref<Obj>> GetObjGround_NoTypeXIAOYU5(const Ref<Obj>& piece);
std::vector<Ref<Obj>> GetObjGround_SKill(const Ref<Obj>& piece);

// Asks GetObj_C_Skill for the colour of the first piece that nothing has claimed.
inline constexpr int kFirstFreeColour = -1;
// A colour bomb's targets. A type above the colours means the most numerous colour.
std::vector<Ref<Obj>> GetObj_C_Skill(int c_type);
// Keeps the pieces that a special piece may take now, and holds them (WaitRemove).
std::vector<Ref<Obj>> RemoveState(const std::vector<Ref<Obj>>& pieces);

// What two swapped pieces fire together.
SkillTypeMax PD_IsCSkill(const Ref<Obj>& obj1, const Ref<Obj>& obj2);
SkillTypeMax combinationOf(SkillType a, SkillType b);

// The goal of this key is credited on the spot, with no flying item.
bool isNotFly(std::string_view key);

// The first sure move from `pos` whose cells all lie in pos_List.
std::optional<ShuffleData> GetConnectionPos(Cell pos, const std::vector<Cell>& pos_List);
bool PD_IsShuffleEndDropPos_X(const std::vector<Cell>& tPos, const std::vector<Cell>& pos_List);

}  // namespace Ulti
}  // namespace ostrel
