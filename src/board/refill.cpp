/*
 * Decides the key of each new piece in three passes over one grid. DebugCreateObj enters what the
 * script or the column wants, as far as allowances and goals permit, and marks the rest open.
 * CreateSkill may then colour open cells as shapes, and choose gives the cells still open a
 * colour. The allowances live in LevelManager and are used up from one refill to the next, so each
 * call has lasting effects.
 */
#include "board/refill.h"

#include <algorithm>
#include <array>

#include "board/codes.h"
#include "board/level.h"
#include "board/piece_board.h"
#include "board/ready_matches.h"
#include "board/weighted_draw.h"
#include "data/utilities.h"
#include "engine/engine.h"
#include "play/goal_counter.h"
#include "play/level_display.h"
#include "specials/area_queries.h"

namespace ostrel {

namespace {

constexpr int kPercent = 100;
// A kind may enter the board five times more than its goal needs.
constexpr int kLowestAllowance = -4;
// This level celebrates with two columns that rain special pieces.
constexpr int kCelebrationLevel = 100;
constexpr int kPlaneColumn = 6;
constexpr int kSpecialsColumn = 7;

struct Allowance {
    std::string_view key;
    bool LevelManager::*applies;
    int LevelManager::*left;
};

// Both flap keys draw on the same count. A row matters only while its flag is set for the level.
constexpr Allowance kAllowances[] = {
    {code::kFlapOpen, &LevelManager::isHDJ, &LevelManager::iaddHDJ},
    {code::kFlapShut, &LevelManager::isHDJ, &LevelManager::iaddHDJ},
    {code::kOysterOpen, &LevelManager::isDL, &LevelManager::iaddDL},
    {code::kEgg, &LevelManager::isJD, &LevelManager::iAddJD},
    {code::kAmphora2, &LevelManager::isNHP1, &LevelManager::iAddNHP1},
    {code::kHelmet, &LevelManager::isNPIG, &LevelManager::iAddNPIG},
    {code::kGem2, &LevelManager::isNBS1, &LevelManager::iAddNBS1},
    {code::kAnemone2, &LevelManager::isNZHUA1, &LevelManager::iAddNZHUA1},
    {code::kBarrel3, &LevelManager::isNZZ1, &LevelManager::iAddNZZ1},
};

// Refuses once the count has fallen below -4. A count that starts at 2 lets seven through, at 2,
// 1, 0, -1, -2, -3 and -4, and the eighth finds -5.
bool spend(int& allowance) {
    if (allowance < kLowestAllowance) return false;
    --allowance;
    return true;
}

std::string getDropKey(int col) {
    LevelManager& level = *LevelManager::instance;
    if (!level.dropdatastate) return {};
    std::vector<std::string>& script = level.dropData.at(static_cast<std::size_t>(col));
    if (script.empty()) return {};
    // The script is used up from its end, so the last entry of a column arrives first.
    std::string key = std::move(script.back());
    script.pop_back();
    return key;
}

// The key that the level wants for a column's next piece, if any.
std::string checkTopConfig(int col) {
    // A scripted key goes before the column rules, and reading it removes it from the script.
    if (std::string scripted = getDropKey(col); !scripted.empty()) return scripted;
    const LevelManager& level = *LevelManager::instance;
    if (level.iLev == kCelebrationLevel && col == kSpecialsColumn) return code::kSkillFamily;
    if (level.iLev == kCelebrationLevel && col == kPlaneColumn) return code::kSkillPlane;
    if (!level.levelHeadRandm || col >= LevelManager::kSpawnColumns) return {};
    const std::optional<LevelManager::ColumnSpawn>& spawn =
        level.topDownData.at(static_cast<std::size_t>(col));
    return spawn && spawn->key != code::kNone && randomInt(0, kPercent) <= spawn->val ? spawn->key : "";
}

bool getcrush3() {
    // With crush3 at 30, the draws 0 to 29 of 0 to 99 pass; at 0 none does.
    return randomInt(0, kPercent) < LevelManager::instance->crush3;
}

// Looks at two of the four squares only, and not at the other new pieces: some luck gets through.
std::string getKeyNoCrush(Cell cell) {
    constexpr std::array<Cell, 2> kCorners{{{-1, -1}, {1, 1}}};
    std::vector<std::string_view> colours;
    colours.reserve(kColourCount);
    for (const auto& colour : LevelManager::instance->gemSpawnChance) colours.emplace_back(colour.key);
    // The weights play no part here: the first colour in random order that completes nothing is
    // taken.
    for (const std::string_view colour : Ulti::Shuffle(colours)) {
        const auto holds = [colour](Cell other) {
            const Obj* piece = ObjGeneration::instance->pieceAt(other);
            return piece != nullptr && piece->data.key == colour;
        };
        if (!completesLine(cell, holds) && !completesSquare(cell, kCorners, holds))
            return std::string(colour);
    }
    // If every colour would match, one is returned all the same so that the cell gets a piece.
    // Without colours the key is empty, and choose leaves the cell out.
    return colours.empty() ? "" : std::string(colours.back());
}

}  // namespace

std::string getRandKey() {
    return drawByWeight(LevelManager::instance->gemSpawnChance, code::kRed);
}

std::vector<Refill::NewPiece> Refill::choose(const std::vector<Cell>& cells) {
    // The order matters: this call empties the grid and marks the open cells, which CreateSkill
    // then needs to find.
    DebugCreateObj(cells);
    CreateSkill();

    std::vector<Cell> ordered = cells;
    std::ranges::sort(ordered);
    // A cell listed twice would otherwise receive two pieces.
    ordered.erase(std::unique(ordered.begin(), ordered.end()), ordered.end());
    std::vector<NewPiece> pieces;
    // Goes by the cells and not by the grid, where CreateSkill may also have entered pieces that
    // already stand on the board.
    for (const Cell cell : ordered) {
        std::string key = cobjArry[cell]->key;
        if (key == code::kOpen) key = getcrush3() ? getRandKey() : getKeyNoCrush(cell);
        if (!key.empty()) pieces.push_back({cell, std::move(key)});
    }
    return pieces;
}

void Refill::DebugCreateObj(const std::vector<Cell>& cells) {
    const auto& board = ObjGeneration::instance->objArray;
    if (cobjArry.empty()) cobjArry = Grid<std::optional<CObj>>(board.rows(), board.cols());
    std::ranges::fill(cobjArry, std::nullopt);

    std::vector<int> columnsWithItem;  // each gets one item to bring down at most
    for (const Cell cell : cells) {
        std::string key = checkTopConfig(cell.col);
        const bool isItem = key == code::kBringDown && LevelManager::instance->isXN;
        // A second item for the column is dropped before GetDDOverKey sees it, so it costs no
        // allowance.
        if (isItem && std::ranges::count(columnsWithItem, cell.col) > 0) key.clear();
        if (!key.empty() && key != code::kCoin) key = GetDDOverKey(key, cell.col);
        if (isItem && !key.empty()) columnsWithItem.push_back(cell.col);
        // A key that was refused leaves the cell open, to be coloured like any other.
        cobjArry[cell] = CObj{.key = key.empty() ? std::string(code::kOpen) : key};
    }
}

// The key, or nothing when the level has had enough of its kind.
std::string Refill::GetDDOverKey(const std::string& key, int col) {
    LevelManager& level = *LevelManager::instance;
    for (const Allowance& allowance : kAllowances) {
        if (key == allowance.key && level.*allowance.applies && !spend(level.*allowance.left)) return {};
    }
    // The column is tested first, so an item that it turns away does not use up the allowance.
    // Items return here and do not go through checkRW.
    if (level.isXN && key == code::kBringDown)
        return !Ulti::checktopXN(col) && spend(level.iAddXn) ? key : "";
    return checkRW(key) ? "" : key;
}

// A goal found complete is remembered, and its key stays refused for as long as this Refill lives,
// even if the goal's number should change.
bool Refill::checkRW(const std::string& key) {
    if (std::ranges::count(rwoklist, key) > 0) return true;
    const bool complete = std::ranges::any_of(
        GameUI::instance->newtargetObjList,
        [&](const Ref<TargetItem>& goal) { return goal->key == key && goal->numberint <= 0; });
    if (complete) rwoklist.push_back(key);
    return complete;
}

}  // namespace ostrel
