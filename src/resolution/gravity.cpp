/*
 * Settles the board in passes: pieces that can fall do so, and a frame later new ones are built
 * for columns that are open at the top. StartDetectDrop sets how many passes are wanted, and
 * DetectDrop counts them down, holding each back while bonus, cannon or group effects are busy.
 * Row 0 is the bottom row.
 */
#include "resolution/gravity.h"

#include "engine/engine.h"
#include "play/level_display.h"
#include "play/level_play.h"
#include "resolution/board_view.h"
#include "specials/special_pieces.h"

namespace ostrel {

using namespace board_view;

namespace {

constexpr int kPassesPerRequest = 2;
constexpr float kBonusPause = 0.2f;
constexpr float kCannonPause = 1.5f;
constexpr float kGroupPopPoll = 0.2f;

// Bottom up, so that each piece sees the cells which those below it have just left.
void letPiecesFall() {
    Pieces falling;
    for (int col = 0; col < cols(); ++col) {
        for (int row = 0; row < rows(); ++row) {
            Obj* piece = pieceAt({row, col});
            if (piece != nullptr && piece->FindAllDropPath()) falling.emplace_back(piece);
        }
    }
    for (const Ref<Obj>& piece : falling) piece->DropPath();
}

void listBelowDropPoint(int col, std::vector<Cell>& cells) {
    const GridGeneration& floor = *GridGeneration::instance;
    // Ends at row 1, since a drop point in row 0 has no cell below it. Only the highest one in a
    // column is used.
    for (int row = rows() - 1; row > 0; --row) {
        if (floor.checkDiaoluoD(row, col)) return floor.addDownList(row - 1, col, cells);
    }
}

void listBelowTop(int col, std::vector<Cell>& cells) {
    const GridGeneration& floor = *GridGeneration::instance;
    for (int row = rows() - 1; row >= 0; --row) {
        // A piece or a checkD cell met before the first floor cell closes the column to new
        // pieces.
        if (pieceAt({row, col}) != nullptr || floor.checkD(row, col)) return;
        if (hasFloor({row, col})) {
            if (!LevelManager::_portal || !floor.PD_portal_A(row, col)) floor.addDownList(row, col, cells);
            return;
        }
        if (!floor.CheckFloorIs_MoveDown(row, col)) return;
    }
}

}  // namespace

void DropManager::StartDetectDrop(bool isPdBz) {
    dropCount_ = kPassesPerRequest;
    passes_.start(*this, [this, isPdBz] { return DetectDrop(isPdBz); });
}

Routine DropManager::DetectDrop(bool isPdBz) {
    while (dropCount_ > 0) {
        co_await waitForTurn();
        if (SkillManager::insance->skillXFlying) co_return;  // the plane asks again when it lands
        // Counted before the fall, so that a request made during this pass sets the count back to
        // two and is not used up by it.
        --dropCount_;
        letPiecesFall();
        co_await endOfFrame();
        NewNewAddNewObjByCol();
        co_await endOfFrame();
        // The exchange clears the flag, so StartWait follows the first pass only.
        if (std::exchange(isPdBz, false)) GameManager::instance->StartWait(true);
        GameManager::instance->GuideWarn();
    }
}

Routine DropManager::waitForTurn() {
    GameUI& display = *GameUI::instance;
    if (display.bwinsendskill) co_await seconds(kBonusPause);
    if (display.wjjing) {
        // The flag is cleared after the pause, so the next pass does not wait for the same shot
        // again.
        co_await seconds(kCannonPause);
        display.wjjing = false;
    }
    while (!display.groupsHavePopped()) co_await seconds(kGroupPopPoll);
}

void DropManager::NewNewAddNewObjByCol() {
    std::vector<Cell> cells;
    if (level().IsDownFloorHasD) {
        for (int col = 0; col < cols(); ++col) listBelowDropPoint(col, cells);
    }
    for (int col = 0; col < cols(); ++col) listBelowTop(col, cells);
    if (!cells.empty()) board().BuildObj(cells);
}

}  // namespace ostrel
