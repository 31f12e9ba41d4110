/*
 * Picks target cells for planes and flying items in two ways. A plain plane sorts the cells into
 * buckets by clear order, through PlaneCandidates, and draws at random from the lowest. A plane
 * with cargo scores whole rows, columns or bomb areas by the goals they would serve, and takes the
 * best. The goals are gathered afresh for each plane's choice, so they follow the level as it
 * stands. Targets of plain planes and of items are claimed in SkillManager, and later choices of
 * the same sort skip them; cargo choices neither read nor set claims.
 */
#include "specials/target_choice.h"

#include <algorithm>
#include <array>

#include "data/tables.h"
#include "data/utilities.h"
#include "obstacles/cannon.h"
#include "obstacles/converters.h"
#include "obstacles/emitters.h"
#include "obstacles/groups.h"
#include "obstacles/slot_blocks.h"
#include "play/goal_counter.h"
#include "play/level_display.h"
#include "play/level_play.h"
#include "specials/area_queries.h"
#include "specials/cell_lookups.h"
#include "specials/special_pieces.h"

namespace ostrel::Ulti {

namespace {

using namespace board_view;
using Cells = std::vector<Cell>;
using GoalKeys = std::vector<std::string>;

constexpr int kLastClearOrder = 10000;  // planes ignore whatever comes after it
constexpr int kHatColourOrder = 80;     // the colour that hats make comes before the other colours
constexpr int kHatColour = 4;
constexpr int kGroupLayers = 4;
constexpr int kItemWeight = 10;
constexpr std::size_t kMostItemCells = 7;

// The item is one that this level wants brought down.
bool isWantedItem(std::string_view key) {
    return (level().isXN && key == code::kBringDown) || (level().isNQW && key == code::kBalloon);
}

// Null unless the piece is a flap on a level of flaps.
const Obj_HDJ* flapOf(const Obj* piece) {
    return piece != nullptr && level().isHDJ ? piece->objHdj.get() : nullptr;
}

bool hasShunnedCover(Cell cell) {
    return hasCover(cell) && !hasGoalCover(cell);
}

bool isNumberLock(std::string_view key) {
    return code::contains(key, code::kLockFamily) && key.find('X', 1) == std::string_view::npos;
}

// A hit on this piece would do nothing now.
bool isPointless(const Obj& piece) {
    // These tests read the present state, so a piece refused now can become a target later. Only
    // the piece is refused: a tile on its cell has already been listed.
    const std::string& key = piece.data.key;
    const Obj_HDJ* flap = flapOf(&piece);
    return (flap != nullptr && !flap->openstate) ||
           (key == code::kSlotBlock && CheckFindYS(piece.data.pos)) ||
           (key == code::kHat && level().isNMAOZI && level().iAddcolorZ < 1) ||
           (piece.objscr && !piece.objscr->openstate) || (piece.objNG && !piece.objNG->openstate) ||
           (level().isWJJ && code::contains(key, code::kCannonFamily)) ||
           (key == code::kConverter && !level().isNG);
}

// The cells that a plane could fly to, by clear order. A cell that is listed twice has twice the chance.
class PlaneCandidates final {
public:
    PlaneCandidates() {
        for (const Cell cell : level().cells()) consider(cell);
    }

    const std::map<int, Cells>& byOrder() const { return byOrder_; }

private:
    // A cover decides alone: piece and tile are not looked at, and a number lock keeps the cell
    // off the list. Without a cover, tile and piece are listed separately, so one cell can stand
    // in two buckets, or twice in one if their orders agree.
    void consider(Cell cell) {
        Obj* piece = pieceAt(cell);
        if (isbzSate(piece) || SkillManager::insance->CheckFindX(cell)) return;
        if (const TopObj* cover = coverAt(cell)) {
            if (!isNumberLock(cover->top.Key)) byOrder_[getOrderIndex(cover->top.Key)].push_back(cell);
            return;
        }
        if (const DownObj* tile = tileAt(cell)) byOrder_[getOrderIndex(tile->down.Key)].push_back(cell);
        if (piece == nullptr || piece->isSpecial() || isPointless(*piece)) return;
        if (isWantedItem(piece->data.key)) {
            listCellsUnder(*piece);
        } else {
            listPiece(*piece);
        }
    }

    // An item cannot be hit, but what it stands on can.
    void listCellsUnder(const Obj& item) {
        // The cells below go in at the item's order, not at that of what they hold, so they
        // compete as the item itself would.
        const int order = getOrderIndex(item.data.key);
        for (Cell cell = item.data.pos.down(); isInside(cell); cell = cell.down()) {
            const Obj* piece = pieceAt(cell);
            if (piece != nullptr && !piece->isSpecial() && !hasShunnedCover(cell) &&
                !SkillManager::insance->CheckFindX(cell)) {
                byOrder_[order].push_back(cell);
            }
        }
    }

    // A lower result draws planes sooner. A group's max below four lowers it, and so does each
    // time the clear key stands among the goals: order 50 with one group of max 2 and a key listed
    // twice gives 50 - 2 - 2 = 46.
    void listPiece(const Obj& piece) {
        int order = getOrderIndex(piece.data.key);
        for (const Ref<Obj_NT>& group : {piece._Obj_NT, piece._Obj_NT2}) {
            if (group) order += group->max - kGroupLayers;
        }
        order -= static_cast<int>(std::ranges::count(goals_, piece.data.clearkey));
        byOrder_[order].push_back(piece.data.pos);
        if (level().isNMAOZI && piece.data.type == kHatColour)
            byOrder_[kHatColourOrder].push_back(piece.data.pos);
    }

    GoalKeys goals_ = getRenwuKey();
    std::map<int, Cells> byOrder_;
};

Cell anyOf(Cells cells) {
    return cells.empty() ? kNoCell : cells[randomIndex(static_cast<int>(cells.size()))];
}

// How much clearing each row (column) would do for the goals.
std::vector<int> scoreLines(bool byRow) {
    const GoalKeys goals = getRenwuKey();
    std::vector<int> scores(byRow ? rows() : cols());
    for (const Cell cell : level().cells()) {
        Obj* piece = pieceAt(cell);
        if (isbzSate(piece) || hasShunnedCover(cell)) continue;
        int& score = scores[byRow ? cell.row : cell.col];
        const bool wanted = piece != nullptr && checkRewu(goals, piece->data.clearkey);
        if (const Obj_HDJ* flap = flapOf(piece)) {
            if (flap->openstate) {
                ++score;
            } else if (!byRow) {
                // A shut flap costs its column a point but cannot push it below zero, so it costs
                // nothing if no points were gathered before it.
                score = std::max(score - 1, 0);
            }
        } else if (wanted && isWantedItem(piece->data.clearkey)) {
            // An item gains from the bottom row, and from its column by how far it has to fall.
            (byRow ? scores.front() : score) += byRow ? kItemWeight : kItemWeight * cell.row + 2;
        } else if (wanted || hasTile(cell) || hasCover(cell)) {
            ++score;
        }
    }
    return scores;
}

// Equal lines are drawn at random, then a floor cell within the winner, so a board where nothing
// scores still yields a random line.
Cell cellOfBestLine(bool byRow) {
    const std::vector<int> scores = scoreLines(byRow);
    std::vector<Cells> lines(scores.size());
    for (const Cell cell : level().cells()) {
        if (hasFloor(cell)) lines[byRow ? cell.row : cell.col].push_back(cell);
    }
    const int best = std::ranges::max(scores);
    std::vector<std::size_t> winners;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (scores[i] == best && !lines[i].empty()) winners.push_back(i);
    }
    if (winners.empty()) return {};
    return anyOf(lines[winners[randomIndex(static_cast<int>(winners.size()))]]);
}

// A flap returns before tile and cover count. The tenth for any other piece settles ties between
// centres of equal goal value. A wanted piece on a tile under a goal cover makes 1 + 0.1 + 1 + 1 =
// 3.1 if neither findeTop check adds its point; a shunned cover takes off more than a wanted piece
// and a tile bring.
float scoreForBlast(Cell cell, const GoalKeys& goals) {
    constexpr float kAnyPiece = 0.1f;
    constexpr float kShunnedCover = -3;
    float score = 0;
    if (Obj* piece = pieceAt(cell)) {
        if (isbzSate(piece)) return 0;
        const std::string& goal = piece->data.clearkey;
        if (checkRewu(goals, goal) && !isWantedItem(goal)) ++score;
        if (const Obj_HDJ* flap = flapOf(piece)) return flap->openstate ? score + 1 : score;
        if (level().isXN && goal != code::kBringDown && findeTopNXN(cell)) ++score;
        if (level().isNQW && goal != code::kBalloon && findeTopNQW(cell)) ++score;
        score += kAnyPiece;
    }
    if (hasTile(cell)) ++score;
    if (hasCover(cell)) score += hasGoalCover(cell) ? 1 : kShunnedCover;
    return score;
}

bool takesItem(Cell cell) {
    const Obj* piece = pieceAt(cell);
    return !SkillManager::insance->XNArray[cell] && floorKey(cell) == code::kFloor &&
           (piece == nullptr || piece->isPlain());
}

}  // namespace

bool isbzSate(const Ref<Obj>& piece) {
    return piece && level().isBz &&
           ((piece->_Obj_BZ && piece->_Obj_BZ->removestate) ||
            (piece->_Obj_BZ2 && piece->_Obj_BZ2->removestate));
}

// Repeats matter: PlaneCandidates lowers a piece's order once for each time its key stands here,
// so a key listed by a goal and two locks comes three steps sooner.
GoalKeys getRenwuKey() {
    GoalKeys keys;
    for (const Ref<TargetItem>& goal : GameUI::instance->newtargetObjList) {
        if (goal->numberint > 0) keys.push_back(goal->key);
    }
    if (level().isNMAOZI && level().iAddcolorZ > 0) keys.emplace_back(code::kHat);
    if (level().isSuo) {
        for (const Ref<TopObj>& cover : TopGeneration::instance->TopObjArray) {
            const std::size_t at = cover ? cover->top.Key.find(code::kColourLockFamily) : std::string::npos;
            if (at != std::string::npos)
                keys.push_back(cover->top.Key.substr(at + code::kColourLockFamily.size(), 1));
        }
    }
    for (const Ref<Obj_WJJ>& cannon : GameManager::instance->allwjj) {
        if (cannon && cannon->max > 0) keys.push_back(cannon->mykey);
    }
    return keys;
}

// The first table that has the key decides. A key in none of them gets 10000, which GetMinList
// still admits, so it serves as a last resort.
int getOrderIndex(std::string_view key) {
    if (DataGameObj::has(key)) return DataGameObj::GetKeyAndType_Int(key, DataGameObjType::clearorderindex);
    if (DataGameTop::has(key)) return DataGameTop::GetKeyAndType_Int(key, DataGameTopType::clearorderindex);
    if (DataGameDown::has(key))
        return DataGameDown::GetKeyAndType_Int(key, DataGameDownType::clearorderindex);
    return kLastClearOrder;
}

// The map is sorted, so its first entry is the lowest bucket. An order of 10000 still passes;
// 10001 yields nothing.
Cells GetMinList(const std::map<int, Cells>& byOrder) {
    return byOrder.empty() || byOrder.begin()->first > kLastClearOrder ? Cells{} : byOrder.begin()->second;
}

// The search steps from the given cell to each place where the carrier could stand: for the lower
// right cell of the four, the third try finds it.
Obj_YS* slotBlockAt(Cell cell) {
    // Only the top left piece of the four carries the block.
    for (const Cell anchor : {cell, cell.left(), cell.left().up(), cell.up()}) {
        const Obj* piece = pieceAt(anchor);
        if (piece != nullptr && piece->_Obj_YS) return piece->_Obj_YS.get();
    }
    return nullptr;
}

bool CheckFindYS(Cell cell) {
    const Obj_YS* block = slotBlockAt(cell);
    return block != nullptr && block->CheckFind();
}

// The claim is made at once, so that candidates gathered while it stands pass this cell over.
Cell GetObjGround_X_Skill() {
    const Cell target = anyOf(GetMinList(PlaneCandidates().byOrder()));
    if (target != kNoCell) SkillManager::insance->AddFindX(target);
    return target;
}

Cell GetObjGround_H_SkillMax() {
    return cellOfBestLine(true);
}

Cell GetObjGround_V_SkillMax() {
    return cellOfBestLine(false);
}

float GetGroundCountTL(Cell centre, const GoalKeys& goalKeys) {
    float score = 0;
    for (const Cell offset : kBombArea) score += scoreForBlast(centre + offset, goalKeys);
    return score;
}

Cell GetObjGround_TANDL_SkillMax() {
    // Scores are sums of tenths, so a smaller lead than this is only rounding, and the first cell keeps the
    // tie.
    constexpr float kLeastLead = 0.01f;
    Cell best;
    if (!LevelManager::checkNew()) return best;
    const GoalKeys goals = getRenwuKey();
    // A centre must score above -0.99 to be taken at all, so one whose only content is a shunned
    // cover, at -3, is left out.
    float bestScore = -1;
    for (const Cell cell : level().cells()) {
        if (cell.row == 0 || cell.col == 0 || !hasFloor(cell)) continue;
        const float score = GetGroundCountTL(cell, goals);
        if (score > bestScore + kLeastLead) {
            bestScore = score;
            best = cell;
        }
    }
    return best;
}

// Lower rows serve only when the top row, rows() - 1, has no fitting cell. Of the top row at most
// seven cells are kept, counted from the last column. The claim keeps the next item off the chosen
// cell.
Cell GetListTopObj() {
    Cells topRow;
    Cells lower;
    for (int row = rows() - 1; row >= 0 && topRow.empty(); --row) {
        Cells& list = row == rows() - 1 ? topRow : lower;
        for (int col = cols() - 1; col >= 0; --col) {
            if (!takesItem({row, col})) continue;
            list.push_back({row, col});
            if (list.size() >= kMostItemCells) break;
        }
    }
    const Cell cell = anyOf(topRow.empty() ? lower : topRow);
    if (cell != kNoCell) SkillManager::insance->XNArray[cell] = true;
    return cell;
}

}  // namespace ostrel::Ulti
