/*
 * Gives a set of removed pieces a shared group label and spreads a tile across their cells. The
 * piece overload of SetDownAffect labels the pieces, then passes their cells to the cell overload
 * as both the targets and the places to look for a source tile.
 */
#include <algorithm>

#include "data/tables.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "resolution/board_view.h"
#include "resolution/removal.h"

namespace ostrel {

using namespace board_view;

namespace {
constexpr int kLongestCombo = 20;
constexpr int kComboSounds = 12;
}  // namespace

int RemoveManager::GetRemoveNumber() {
    return (*removeNumber)++;
}

void RemoveManager::Clear() {
    removeNumber = 0;
    comboCount = 0;
}

// Pieces off the board are neither labelled nor returned, so the result can be shorter than the
// input, or empty.
std::vector<Cell> RemoveManager::formGroup(const Pieces& pieces) {
    const std::string id = std::to_string(GetRemoveNumber());
    std::vector<Cell> cells;
    for (const Ref<Obj>& piece : pieces) {
        if (!isOnBoard(piece)) continue;
        piece->SetRemoveStr(id);
        cells.push_back(piece->data.pos);
    }
    return cells;
}

void RemoveManager::SetDownAffect(const Pieces& desObjs) {
    if (desObjs.empty()) return;
    const std::vector<Cell> cells = formGroup(desObjs);
    SetDownAffect(cells, cells);
}

void RemoveManager::SetDownAffect(const std::vector<Cell>& vsPos, const std::vector<Cell>& headPos) {
    // Comes before the returns below, so a removal advances the combo even when no tile spreads.
    removesound();
    if (!LevelManager::_affect) return;
    const auto source = std::ranges::find_if(headPos, [](Cell cell) { return tileAt(cell) != nullptr; });
    if (source == headPos.end()) return;
    const std::string key = tileAt(*source)->down.Key;
    if (!DataGameDown::flag(key, DataGameDownType::b_AffectByObj)) return;
    for (const Cell cell : vsPos) {
        if (hasFloor(cell)) DownGeneration::instance->Affect(cell.row, cell.col, key, false);
    }
}

void RemoveManager::removesound() {
    // Counting from zero, the 13th call stores 13 but plays combo_sound12, and from the 20th call
    // on the count stays at 20.
    comboCount = std::min(comboCount + 1, kLongestCombo);
    AudioManage::Play3DME(fmt::format("combo_sound{}", std::min(comboCount, kComboSounds)));
}

}  // namespace ostrel
