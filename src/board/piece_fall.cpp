// Where a piece falls, slides or is carried by a portal, and what happens when it gets there.
#include <algorithm>
#include <optional>

#include "board/codes.h"
#include "board/cover_layer.h"
#include "board/floor_layer.h"
#include "board/level.h"
#include "board/piece.h"
#include "board/piece_animator.h"
#include "board/piece_board.h"
#include "data/tables.h"
#include "engine/engine.h"
#include "play/level_display.h"
#include "play/level_play.h"
#include "resolution/gravity.h"
#include "resolution/removal.h"
#include "specials/special_pieces.h"

namespace ostrel {

namespace {

constexpr float kLandingCheckDelay = 0.15f;
constexpr float kArrivalCheckDelay = 0.3f;
constexpr float kRiseRetryDelay = 0.2f;
// With 0.2 seconds between tries, a piece goes on trying to rise for about 4 seconds.
constexpr int kRiseTries = 20;
constexpr int kHighestFishRow = 1;  // the waves reach this far

Obj* pieceAt(Cell cell) {
    return ObjGeneration::instance->pieceAt(cell);
}

int rowCount() {
    return ObjGeneration::instance->objArray.rows();
}

bool hasFloor(Cell cell) {
    return GridGeneration::instance->hasFloor(cell);
}

bool isFree(Cell cell) {
    return pieceAt(cell) == nullptr && hasFloor(cell);
}

bool isEmptyExit(Cell cell) {
    return LevelManager::_portal && GridGeneration::instance->PD_portal_A(cell.row, cell.col);
}

// Nothing falls through an entry that can take it.
bool isBelowLiveEntry(Cell cell) {
    return LevelManager::_portal && GridGeneration::instance->PD_portal_B(cell.row, cell.col);
}

// Foam and ink let a piece fall; any other cover holds it.
bool isHeldByCover(Cell cell) {
    const TopObj* cover = TopGeneration::instance->TopObjArray[cell].get();
    return cover != nullptr && !code::isAnyOf(cover->top.Key, code::kFoam, code::kInk);
}

// Walks down and remembers the last cell with a floor, so a gap is crossed but never landed in.
// From row 5, with floor at 4, a passable gap at 3, floor at 2 and a piece at 1, the result is row
// 2. Empty when the piece cannot fall at all.
std::optional<Cell> FindDownObj(Cell from) {
    std::optional<Cell> landing;
    for (Cell cell = from.down(); cell.row >= 0; cell = cell.down()) {
        if (pieceAt(cell) != nullptr || isBelowLiveEntry(cell)) break;
        if (hasFloor(cell)) {
            landing = cell;
        } else if (!GridGeneration::instance->CheckFloorIs_MoveDown(cell.row, cell.col)) {
            break;
        }
    }
    return landing;
}

// A piece leaves the slide to the one above it, which would otherwise leave the cell beside it empty.
bool yieldsSlide(Cell from, int side) {
    const Cell above = from.up();
    if (!hasFloor(above) || !isFree(from + Cell{0, side})) return false;
    // A piece directly above decides by its drop flag alone. If that cell is empty, the slide is
    // yielded when it lies in the top row or when the piece above it is already falling.
    if (const Obj* piece = pieceAt(above)) return piece->data.drop;
    const Obj* coming = pieceAt(above.up());
    return above.row == rowCount() - 1 || (coming != nullptr && coming->data.objState == ObjState::Drop);
}

bool awaitsPortal(Cell target) {
    if (!LevelManager::_portal) return false;
    for (Cell cell = target; cell.row < rowCount(); cell = cell.up()) {
        if (isEmptyExit(cell) && !GridGeneration::instance->PD_portal_B_UpObjCanDrop(cell.row, cell.col)) {
            return true;
        }
    }
    return false;
}

// True when nothing up to the top row blocks the way; pieces that can drop do not count as
// blocking. A fixed piece, a live entry or an impassable cell closes the column.
bool isOpenToTheTop(Cell target) {
    for (Cell cell = target; cell.row < rowCount(); cell = cell.up()) {
        const Obj* piece = pieceAt(cell);
        if (piece != nullptr && !piece->data.drop) return false;
        if (isBelowLiveEntry(cell) || !GridGeneration::instance->CheckFloorIs_MoveDown_(cell.row, cell.col)) {
            return false;
        }
    }
    return true;
}

// Whether the first thing above the cell is something that will come down into it.
bool hasSupplyAbove(Cell target) {
    for (Cell cell = target; cell.row < rowCount(); cell = cell.up()) {
        // Nothing comes past a live entry, so supply exists only if the cell just below it is an
        // empty exit. The row test keeps cell.down() on the board.
        if (isBelowLiveEntry(cell)) return cell.row >= 1 && isEmptyExit(cell.down());
        if (const Obj* piece = pieceAt(cell)) return piece->data.drop;
        if (!hasFloor(cell)) return false;
    }
    return false;
}

// Pieces slide only into cells that nothing else will fill.
std::optional<Cell> findSlideTarget(Cell from, int side) {
    const Cell step{-1, side};
    std::optional<Cell> landing;
    for (Cell target = from + step; isFree(target); target = target + step) {
        if (awaitsPortal(target) || isOpenToTheTop(target)) break;
        if (hasSupplyAbove(target)) return std::nullopt;
        landing = target;
        if (pieceAt(target.down()) == nullptr) break;  // it falls straight from here
    }
    return landing;
}

bool isFish(const Obj& piece) {
    return piece.data.key == code::kFallingFish && LevelManager::levelsType == LevelsType::FallingFish;
}

bool isBringDownItem(const Obj& piece) {
    return (piece.data.key == code::kBringDown && LevelManager::instance->isXN) ||
           (piece.data.key == code::kBalloon && LevelManager::instance->isNQW);
}

// The bottom is row 0, a cell just above a drop point, or a cell with no piece anywhere beneath
// it. Row 0 returns first, which keeps the lookup below it inside the array.
bool hasReachedBottom(Cell cell) {
    if (cell.row == 0) return true;
    const FloorObj* floor = GridGeneration::instance->floorObjArray[cell.down()].get();
    if (floor != nullptr && floor->floor.Key == code::kDropPoint) return true;
    for (cell = cell.down(); cell.row >= 0; cell = cell.down()) {
        if (pieceAt(cell) != nullptr) return false;
    }
    return true;
}

}  // namespace

// Moves the piece on the board at once, as far as it can go, and collects the cells in dropPath;
// DropPath shows the motion later. True means it moved at least one step. A piece that went
// through a portal returns false, as that has its own animation.
bool Obj::FindAllDropPath() {
    if (SkillManager::insance->skillXFlying || data.portalDropIng) return false;
    // The drop flag is cleared here and not set again when the cover goes, so that has to happen
    // elsewhere before the piece can fall.
    if (isHeldByCover(data.pos)) data.drop = false;
    if (!data.drop || GameUI::instance->isSkip) return false;
    // A piece in the middle of a swap is not moved, but the missed call is remembered.
    if (data.objState == ObjState::MoveIng) {
        missedGravity_ = true;
        return false;
    }
    if (!isIdle() && data.objState != ObjState::Drop) return false;
    // IsPortal is more than a test: when it returns true it has already moved the piece to the
    // exit.
    if (LevelManager::_portal && (data.portalPos != kNoCell || IsPortal())) return false;
    // Falling straight comes first; a slide is tried only when that fails and drop2 allows it, to
    // the right before the left.
    return FindDrop() || (data.drop2 && (RightDownMove() || LeftDownMove()));
}

bool Obj::FindDrop() {
    const GameManager& play = *GameManager::instance;
    if (play.skillPlayIng || play.shufflePlayIng) return false;
    return continuePathTo(FindDownObj(data.pos));
}

bool Obj::slide(int side) {
    const std::optional<Cell> target = findSlideTarget(data.pos, side);
    return target && !yieldsSlide(data.pos, side) && continuePathTo(target);
}

// Calls FindAllDropPath again from the new cell, so falls and slides join into one path. Each step
// ends in a lower row, which bounds the recursion. The inner result is ignored, because this step
// alone already counts as movement.
bool Obj::continuePathTo(std::optional<Cell> cell) {
    if (!cell) return false;
    dropPath.push_back(*cell);
    RefreshPos(*cell);
    FindAllDropPath();
    return true;
}

// The old cell is vacated while data.pos still names it; only then are the array and the position
// set to the new one.
void Obj::RefreshPos(Cell cell) {
    ObjGeneration& board = *ObjGeneration::instance;
    board.vacate(*this);
    board.objArray[cell] = this;
    data.pos = cell;
}

bool Obj::IsPortal() {
    Cell exit = kNoCell;
    if (data.objState == ObjState::Drop) return false;
    if (!GridGeneration::instance->PD_IsPortal(data.pos.row, data.pos.col, exit)) return false;
    // Once only between two swaps, or a ring of portals would never come to rest.
    if (std::ranges::find(data.portalEnds, exit) != data.portalEnds.end()) return false;
    data.portalPos = exit;
    data.portalDropIng = true;
    data.portalEnds.push_back(exit);
    // The piece takes the exit cell before the animation starts, so other pieces already see the
    // exit as occupied and the entry as left. The collected path is dropped, as it belongs to the
    // entry's side.
    RefreshPos(exit);
    dropPath.clear();
    animManager->DropPortal();
    return true;
}

// A piece that is not idle keeps its path, so a later call can still play it. Clearing it after
// the hand-over stops the same fall from playing twice.
void Obj::DropPath() {
    data.qwTiao = false;
    if (!isIdle() || data.buildNotDrop || dropPath.empty()) return;
    animManager->IEDrop_Path(dropPath);
    dropPath.clear();
}

// The Drop state is left first, since the routine started here takes that state as a sign that the
// piece is falling again.
void Obj::DropEnd() {
    if (!isOnBoard()) return;
    leaveState(ObjState::Drop);
    if (!checkArrival()) run(DropEndIEWait());
}

Routine Obj::DropEndIEWait() {
    co_await seconds(kLandingCheckDelay);
    while (data.objState == ObjState::MoveIng) co_await nextFrame();
    // A piece that is falling again is checked when it lands again, not in mid-air.
    if (data.objState == ObjState::Drop) co_return;
    // Gravity is asked for here only when CheckObj returns false.
    if (!RemoveManager::instance->CheckObj(this)) DropManager::instance->StartDetectDrop();
}

// True for any fish or bring-down item, even one that has not arrived yet, so DropEnd never sends
// such a piece to the match check.
bool Obj::checkArrival() {
    if (isFish(*this)) {
        TriggerH();
    } else if (isBringDownItem(*this)) {
        TriggerXN();
    } else {
        return false;
    }
    // An item gets no match check to ask for gravity, yet it may have reached an entry or freed an exit.
    if (LevelManager::_portal) DropManager::instance->StartDetectDrop();
    return true;
}

// Used after a swap, when data.pos is already new but the piece is still on its way; the test
// waits 0.3 seconds.
void Obj::checkArrivalSoon() {
    if (isFish(*this)) TriggerHIe();
    if (isBringDownItem(*this)) TriggerXNIe();
}

// Everything is tested again here, because after the delay the piece may have left the board or
// changed its row.
void Obj::TriggerH() {
    if (isOnBoard() && isFish(*this) && data.pos.row <= kHighestFishRow) {
        RemoveManager::instance->DesHObj(data.pos.row, data.pos.col);
    }
}

void Obj::TriggerXN() {
    if (!isOnBoard() || !hasReachedBottom(data.pos)) return;
    // The effect is started before the removal, while the piece's key and position can still be
    // read.
    if (!DataGameObj::GetKeyAndType(data.key, DataGameObjType::s_Anim).empty()) {
        ObjGeneration::FxRemoveObjEspecially(data.key, positionOf(data.pos));
    }
    RemoveManager::instance->DesXNObj(data.pos.row, data.pos.col, data.key);
}

void Obj::TriggerHIe() {
    after(kArrivalCheckDelay, [this] { TriggerH(); });
}

void Obj::TriggerXNIe() {
    after(kArrivalCheckDelay, [this] { TriggerXN(); });
}

void Obj::QWTiao() {
    run(IETiao());
}

// Trades places with the piece directly above, trying again while that piece or this one is busy.
// An empty cell above is waited on as well. The top row, or a piece above that may not drop, ends
// the attempt.
Routine Obj::IETiao() {
    data.qwTiao = false;
    for (int tries = 0; tries < kRiseTries; ++tries) {
        if (!isOnBoard() || data.pos.row >= rowCount() - 1) co_return;
        Obj* above = pieceAt(data.pos.up());
        if (above != nullptr && !above->data.drop) co_return;
        if (above != nullptr && above->isIdle() && isIdle()) {
            // Both targets are read before SwapCandyPosition exchanges the positions; afterwards
            // each piece would be sent to the cell it already stands on.
            MoveToQW(positionOf(above->data.pos));
            above->MoveToqw2(positionOf(data.pos));
            ObjGeneration::instance->SwapCandyPosition(this, above);
            co_return;
        }
        co_await seconds(kRiseRetryDelay);
    }
}

}  // namespace ostrel
