/*
 * Plans the opening pieces so that no random colour completes a match. Each attempt walks the
 * board and settles the cells from the level's fields or by random draws; one cell without a
 * fitting colour discards the plan, and a new attempt starts. The floor layer must be built first,
 * since its grid gives the size and tells where pieces belong.
 */
#include "board/initial_fill.h"

#include <optional>

#include "board/codes.h"
#include "board/floor_layer.h"
#include "board/level.h"
#include "board/ready_matches.h"
#include "board/refill.h"
#include "engine/engine.h"

namespace ostrel {

namespace {

using Plan = Grid<PlannedPiece>;

constexpr int kAttempts = 1001;
constexpr int kDrawsPerCell = 1001;

// A cell that is not planned yet reads as the level has it, so fixed pieces ahead are taken into account.
bool holdsColour(const Plan& plan, Cell cell, std::string_view colour) {
    if (!plan.contains(cell)) return false;
    const std::string key =
        plan[cell].key.empty() ? LevelManager::GetObjKey_0(cell.row, cell.col) : plan[cell].key;
    // Both the plain piece and its "_B" form count as the colour: for X, the keys X and X_B match,
    // X_C does not.
    return key.starts_with(colour) && code::isAnyOf(key.substr(colour.size()), "", "_B");
}

std::optional<std::string> RandomCandy(const Plan& plan, Cell cell) {
    for (int draw = 0; draw < kDrawsPerCell; ++draw) {
        std::string colour = getRandKey();
        const auto holds = [&](Cell other) { return holdsColour(plan, other, colour); };
        if (!completesLine(cell, holds) && !completesSquare(cell, kAllCorners, holds)) return colour;
    }
    // Not an error yet: the next attempt may well succeed.
    logInfo("create Obj Error 100+");
    return std::nullopt;
}

int createSkillAt(Cell cell) {
    const std::string field = LevelManager::GetObjKey_2(cell.row, cell.col);
    if (field == code::kOpen) return -1;
    const std::optional<int> id = parseInt(field);
    if (!id) fail("\"{}\" at row {}, column {} is not a number", field, cell.row, cell.col);
    return static_cast<int>(LevelManager::GetCreateSkillTypeForID(*id));
}

// False when no colour fits.
bool ObjInstantiateInit(Plan& plan, Cell cell) {
    const std::string given = LevelManager::GetObjKey_0(cell.row, cell.col);
    const std::string fixed = LevelManager::GetObjKey_3(cell.row, cell.col);
    // kStartsEmpty in field 3 outranks the rest. Leaving the key empty here is success, whereas an
    // empty key at the end means that no colour fitted.
    if (fixed == code::kStartsEmpty) return true;
    if (given != code::kOpen) {
        plan[cell] = {given, createSkillAt(cell)};
    } else if (fixed != code::kOpen) {
        plan[cell].key = fixed;
    } else {
        plan[cell].key = RandomCandy(plan, cell).value_or("");
    }
    return !plan[cell].key.empty();
}

bool startsWithPiece(Cell cell) {
    const FloorObj* floor = GridGeneration::instance->floorObjArray[cell].get();
    // An empty floor gets a piece only when the level names one there; a hole never does.
    return floor != nullptr && (floor->floor.Key != code::kEmptyFloor ||
                                LevelManager::GetObjKey_0(cell.row, cell.col) != code::kOpen);
}

std::optional<Plan> ObjInit() {
    const auto& floors = GridGeneration::instance->floorObjArray;
    Plan plan(floors.rows(), floors.cols());
    for (int row = 0; row < plan.rows(); ++row) {
        for (int col = 0; col < plan.cols(); ++col) {
            if (startsWithPiece({row, col}) && !ObjInstantiateInit(plan, {row, col})) return std::nullopt;
        }
    }
    return plan;
}

}  // namespace

Grid<PlannedPiece> planInitialFill() {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // Draws are random, so a board that got stuck may still fill on another try.
        if (std::optional<Plan> plan = ObjInit()) return std::move(*plan);
    }
    fail("its colours cannot fill the board without a match");
}

}  // namespace ostrel
