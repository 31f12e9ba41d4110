// Where planes, and the items of a broken launcher block, do most for the level's goals.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "board/cell.h"

namespace ostrel {
class Obj_YS;
}  // namespace ostrel

namespace ostrel::Ulti {

// The goal keys still wanted, with the colours that locks and cannons wait for. A key may repeat.
std::vector<std::string> getRenwuKey();
// The clear order of a piece, cover or tile: planes go to the lowest first.
int getOrderIndex(std::string_view key);
// The cells of the lowest clear order; none if all of them are beyond a plane's interest.
std::vector<Cell> GetMinList(const std::map<int, std::vector<Cell>>& byOrder);
// The slot block that covers the cell, which must be one of its four.
Obj_YS* slotBlockAt(Cell cell);
// That block has no slot left for a plane to claim.
bool CheckFindYS(Cell cell);

// Chooses and claims a plane's target; kNoCell if there is none.
Cell GetObjGround_X_Skill();
// A cell of the best row (column) for a plane that carries a line piece.
Cell GetObjGround_H_SkillMax();
Cell GetObjGround_V_SkillMax();
// The best centre for a plane that carries a bomb, and the score of one centre.
Cell GetObjGround_TANDL_SkillMax();
float GetGroundCountTL(Cell centre, const std::vector<std::string>& goalKeys);
// Chooses and claims a cell near the top for a launcher block's item; kNoCell if there is none.
Cell GetListTopObj();

}  // namespace ostrel::Ulti
