// What moves or changes pieces outside a swap: ripples, conversions and the sweep of a finished hat goal.
#include <algorithm>

#include "board/codes.h"
#include "board/piece_board.h"
#include "engine/engine.h"
#include "obstacles/conversion.h"
#include "obstacles/converters.h"
#include "resolution/effects.h"
#include "resolution/gravity.h"
#include "resolution/removal.h"

namespace ostrel {

namespace {

constexpr int kStageBlockItems = 4;
constexpr int kBombRippleRing = 2;

}  // namespace

void ObjGeneration::ObjDeviationAnim(Vec2 worldPos) const {
    for (const Ref<Obj>& piece : objArray) {
        if (piece) piece->ObjDeviationAnim(worldPos);
    }
}

// Moves only the pieces on the edge of the 5 by 5 square around the cell. The larger of the two
// offsets decides: 1 row and 2 columns away is ring 2 and moves, 1 and 1 is ring 1 and stays.
void ObjGeneration::ObjDeviationAnim_T(Cell pos, Vec2 worldPos) const {
    for (const Ref<Obj>& piece : objArray) {
        if (!piece) continue;
        const Cell cell = piece->data.pos;
        const int ring = std::max(std::abs(cell.row - pos.row), std::abs(cell.col - pos.col));
        if (ring == kBombRippleRing) piece->ObjDeviationAnim(worldPos);
    }
}

void ObjGeneration::ObjDeviationAnim_HV(Cell pos, bool isH) const {
    for (const Ref<Obj>& piece : objArray) {
        if (!piece) continue;
        const int rows = piece->data.pos.row - pos.row;
        const int cols = piece->data.pos.col - pos.col;
        const int across = isH ? rows : cols;
        const int along = isH ? cols : rows;
        // Only the two lines directly beside the cleared one are pushed, each away from it.
        if (std::abs(across) != 1) continue;
        const Vec2 away = (isH ? Vec2{0, 1} : Vec2{1, 0}) * static_cast<float>(across);
        // Counts the steps outwards from the source. Offsets 0, 1, 2 give 0, 1, 2, while -1, -2,
        // -3 also give 0, 1, 2, so the ripple runs evenly both ways.
        piece->ObjDeviationAnim_HV(away, along >= 0 ? along : -along - 1);
    }
}

void ObjGeneration::tghfly(Vec2 blockPosition) {
    run(sendConversions(Conversion::Goblet, blockPosition, kStageBlockItems));
}

void ObjGeneration::closeMaoziAll() {
    for (const Ref<obj_maozi>& hat : AllMaozi) {
        if (hat) hat->closemz();
    }
    run(removeAllz());
}

// The second sweep catches what was still in the air during the first.
Routine ObjGeneration::removeAllz() {
    // The waits add up: the sweeps come 1 second and 3 seconds after the start.
    for (const float delay : {1.0f, 2.0f}) {
        co_await seconds(delay);
        // The list is taken afresh for each sweep, and as a copy it is not affected when KillObj
        // changes the grid.
        for (const Ref<Obj>& piece : pieces()) {
            if (piece->data.key == code::kViolet) RemoveManager::instance->KillObj(piece);
        }
        // Killed pieces leave gaps, so the drop search is started after each sweep.
        DropManager::instance->StartDetectDrop();
    }
}

Ref<Obj> ObjGeneration::RangeChangeSkill(SkillType skillType) {
    Pieces candidates = pieces();
    std::erase_if(candidates, [](const Ref<Obj>& piece) {
        return !piece->isPlain() || !piece->isIdle() || piece->isCovered();
    });
    // Without this return, the random index below would be drawn from an empty range.
    if (candidates.empty()) return nullptr;
    const Ref<Obj> piece =
        candidates[static_cast<std::size_t>(randomInt(0, static_cast<int>(candidates.size())))];
    piece->ChangeToSkill(skillType);
    if (skillType != SkillType::C_SKILL) {
        FxGeneration::instance->RangeChangeSkillFx_Skill(positionOf(piece->data.pos));
    }
    return piece;
}

}  // namespace ostrel
