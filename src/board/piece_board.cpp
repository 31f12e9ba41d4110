// The grid itself, and how pieces come into it.
#include "board/piece_board.h"

#include <algorithm>

#include "board/codes.h"
#include "board/floor_layer.h"
#include "board/initial_fill.h"
#include "board/level.h"
#include "board/piece_animator.h"
#include "board/piece_pool.h"
#include "data/level_counters.h"
#include "engine/engine.h"
#include "obstacles/chains.h"
#include "platform/bridge.h"

namespace ostrel {

namespace {

// The create-skill value that a refill key asks for; none for the key of an ordinary piece.
std::optional<int> createSkillOf(std::string_view key) {
    constexpr int kRow = 1;
    constexpr int kColumn = 2;
    constexpr int kBomb = 3;
    constexpr int kPlane = 4;
    constexpr int kColourBomb = 5;
    if (!key.starts_with(code::kSkillFamily)) return std::nullopt;
    const int die = randomInt(1, 10);
    // randomInt leaves out its upper bound, as the indexing in RangeChangeSkill relies on. The die
    // therefore shows 1 to 9, and the second draw here gives a row, column or bomb, but no plane.
    if (key == code::kSkillFamily) return die <= 2 ? kColourBomb : randomInt(kRow, kPlane);
    if (key == code::kSkillPlane) return die > 7 ? kColourBomb : kPlane;
    if (key == code::kSkillLine) return die <= 3 ? kRow : (die <= 7 ? kColumn : kBomb);
    // The last digit is the value itself: "SKILL_3" gives 3, a bomb.
    if (code::isAnyOf(key, "SKILL_1", "SKILL_2", "SKILL_3", "SKILL_4")) return key.back() - '0';
    return std::nullopt;
}

// The highest floor cell on the way down to a cell: a new piece comes into sight at its top edge.
Cell inletOf(Cell cell) {
    const GridGeneration& floors = *GridGeneration::instance;
    Cell inlet = cell;
    // Climbs towards the top, remembering the last cell that has a floor. A gap without floor is
    // crossed if pieces can move down through it, so a floor above it still counts; a gap that
    // blocks them ends the search.
    for (; floors.floorObjArray.contains(cell); cell = cell.up()) {
        if (floors.floorObjArray[cell]) {
            inlet = cell;
        } else if (floors.checkD(cell.row, cell.col) || !floors.CheckFloorIs_MoveDown(cell.row, cell.col)) {
            break;
        }
    }
    return inlet;
}

std::string describe(const Grid<Ref<Obj>>& grid) {
    std::string text = "!!!\n";
    // Row 0 is the bottom row, so counting down prints the board the right way up.
    for (int row = grid.rows() - 1; row >= 0; --row) {
        for (int col = 0; col < grid.cols(); ++col) {
            text += grid(row, col) ? std::to_string(grid(row, col)->data.type) : "Null";
            text += '\t';
        }
        text += '\n';
    }
    return text;
}

}  // namespace

Vec2 positionOf(Cell cell) {
    return DataManager::GetPositionByRowCol(cell.row, cell.col);
}

void ObjGeneration::onAttach() {
    instance = this;
}

// Developer keys.
void ObjGeneration::onUpdate() {
    if (keyPressed("Q") && TarviSDK::getDebug() != 0) Lose();
    if (keyPressed("W") && TarviSDK::getDebug() != 0) logInfo("{}", describe(objArray));
}

Pieces ObjGeneration::pieces() const {
    // The result is a copy of the references, so a caller may remove pieces from the grid while
    // looping over it.
    Pieces found;
    for (const Ref<Obj>& piece : objArray) {
        if (piece) found.push_back(piece);
    }
    return found;
}

void ObjGeneration::vacate(const Obj& piece) {
    if (pieceAt(piece.data.pos) == &piece) objArray[piece.data.pos] = nullptr;
}

void ObjGeneration::Init() {
    const Grid<PlannedPiece> plan = planInitialFill();
    objArray = Grid<Ref<Obj>>(plan.rows(), plan.cols());
    buildColLastGameDic.assign(static_cast<std::size_t>(plan.cols()), nullptr);
    for (int row = 0; row < plan.rows(); ++row) {
        for (int col = 0; col < plan.cols(); ++col) {
            const auto& [key, createSkill] = plan(row, col);
            if (key.empty()) continue;
            if (key == code::kBringDown) LevelManager::instance->isXN = true;
            ObjInstantiate({row, col}, key, createSkill);
        }
    }
    // A chain looks for its body, so all pieces must be there first.
    for (const Ref<Obj>& piece : pieces()) {
        if (piece->_Obj_DJ) piece->_Obj_DJ->InitSetKey();
        if (piece->_Obj_XDJ) piece->_Obj_XDJ->InitSetKey();
    }
}

Obj& ObjGeneration::ObjInstantiate(Cell cell, std::string_view key, int iCreateSkillType) {
    Obj& piece = PoolManager::instance->OutObjStack().game->require<Obj>();
    objArray[cell] = piece;
    piece.Init(cell.row, cell.col, key, iCreateSkillType);
    piece.data.buildNotDrop = false;
    return piece;
}

void ObjGeneration::BuildObj(const std::vector<Cell>& cells) {
    // The order is kept, because GetTopBuildPos places each new piece according to the one spawned
    // before it in its column.
    for (const auto& [cell, key] : refill_.choose(cells)) ObjInstantiate_Top2(cell, key);
}

void ObjGeneration::ObjInstantiate_Top2(Cell cell, std::string_view key) {
    const std::optional<int> createSkill = createSkillOf(key);
    // A special piece is created under the red key with its skill value; an ordinary one keeps its
    // own key and passes -1.
    Obj& piece =
        ObjInstantiate(cell, createSkill ? std::string_view(code::kRed) : key, createSkill.value_or(-1));
    // The first piece of a column starts two cells above the top row. If the previous one is still
    // 1.5 units over the board's height, this one starts 1.5 units higher.
    const float lift = 2 * DataManager::gridGap + GetTopBuildPos(cell.col, piece.node());
    piece.node().setPosition(positionOf({objArray.rows() - 1, cell.col}) + Vec2{0, lift});
    // Must follow the creation of the piece, since the animator's Init clears the line. endFall
    // clears it again, so it serves this one fall.
    piece.animManager->enterBelow(positionOf(inletOf(cell)).y + DataManager::gridSize / 2);
    piece.dropPath = {cell};
    piece.DropPath();
}

// Stacks a column's new pieces above one another while the last is still over the board.
float ObjGeneration::GetTopBuildPos(int col, Node& spawned) {
    // Records the new node and fetches the previous one in a single step. The caller must then
    // position the new node, because the next spawn in this column reads its height.
    const Ref<Node> last = std::exchange(buildColLastGameDic.at(static_cast<std::size_t>(col)), spawned);
    // Once the previous piece has sunk below the board's top, the difference is negative and no
    // extra height is added.
    return last ? std::max(0.0f, last->position().y - *DataManager::gridTotalHeight) : 0;
}

}  // namespace ostrel
