// The waves of line pieces and bombs. A wave knows its own cell and id, and outlives the piece that fired it.
#include "resolution/removal.h"
#include "specials/area_queries.h"
#include "specials/cell_lookups.h"
#include "specials/cell_marks.h"
#include "specials/hits.h"
#include "specials/special_pieces.h"

namespace ostrel {

namespace {

constexpr float kLineWindUp = 0.05f;
constexpr float kSecondsPerCell = 0.03f;
constexpr float kBombFuse = 0.2f;
constexpr float kWaveTail = 0.5f;  // from the last hit until pieces may fall
constexpr float kCarriedLineTail = 0.2f;
constexpr float kSelfRemovalDelay = 0.1f;

}  // namespace

// Every kind but H_SKILL gives the column, so a row must be asked for by that very value.
SkillManager::Cells SkillManager::lineThrough(Cell cell, AllSkillType kind) {
    return kind == AllSkillType::H_SKILL ? Ulti::GetObjLittleH_Skill_Pos(cell)
                                         : Ulti::GetObjLittleV_Skill_Pos(cell);
}

// The piece is looked up when the wave arrives, not when it was fired. The tile is hit from here
// only on a cell without a piece.
void SkillManager::hitCell(Cell cell, const Ref<Obj>& firing, SkillType cause, const std::string& skillid) {
    marks_->flash(cell);
    if (Obj* piece = board_view::pieceAt(cell)) {
        RemoveObj(piece, firing, cause, skillid);
    } else {
        RemoveManager::instance->hitTile(cell);
    }
}

// Arguments are held by value because the routine sleeps between hits and may outlive its caller's
// locals. The pause precedes each hit, so nine cells take 0.27 s. Columns pass H_SKILL as the
// cause too.
Routine SkillManager::sweep(Cells cells, Ref<Obj> firing, std::string skillid) {
    for (const Cell cell : cells) {
        co_await seconds(kSecondsPerCell);
        hitCell(cell, firing, SkillType::H_SKILL, skillid);
    }
}

// Unlike a sweep, this hits all cells in one go after the fuse. It ends the firing itself, about
// 0.7 s after it began, so callers must not add endAfter.
Routine SkillManager::blast(Cells cells, Ref<Obj> firing, std::string skillid, Cells sources) {
    marks_->warn(cells, kBombFuse);
    co_await seconds(kBombFuse);
    for (const Cell cell : cells) hitCell(cell, firing, SkillType::T_SKILL, skillid);
    spreadTiles(cells, sources);
    co_await endOfFrame();
    co_await seconds(kWaveTail);
    TriggerSkillEnd();
}

Routine SkillManager::endAfter(float delay) {
    co_await seconds(delay);
    co_await endOfFrame();
    TriggerSkillEnd();
}

// Balloons and tiles of the whole line are dealt with before the first cell is hit. A line of nine
// cells takes about 0.05 + 0.27 + 0.5 = 0.82 s until TriggerSkillEnd.
Routine SkillManager::SkillRemoveIE_HV(Origin origin, Cells targetObjs, AllSkillType skillType,
                                       std::string skillid) {
    BuildSkillFx(origin.position, origin.cell, skillType);
    co_await seconds(kLineWindUp);
    removeUnfired(origin.piece, SkillType::H_SKILL, skillid);
    disarmBalloons(targetObjs);
    spreadTiles(targetObjs, {origin.cell});
    co_await sweep(targetObjs, origin.piece, skillid);
    co_await endAfter(kWaveTail);
}

// No firing piece is passed on, and the id comes from the caller, so several lines can share one.
Routine SkillManager::SkillRemoveIE_THVBIG(Origin origin, Cells targetObjs, AllSkillType skillType,
                                           std::string skillid) {
    BuildSkillFx(origin.position, origin.cell, skillType);
    // A line beyond the edge of the board is only seen.
    if (!board_view::isInside(origin.cell)) co_return;
    co_await seconds(kLineWindUp);
    disarmBalloons(targetObjs);
    spreadTiles(targetObjs, {origin.cell});
    co_await sweep(targetObjs, nullptr, skillid);
    co_await endAfter(kWaveTail);
}

// Here the tiles spread only after the sweep, and without a source cell.
Routine SkillManager::SkillRemoveIE_HVFly(Origin origin, Cells targetObjs, AllSkillType skillType) {
    const std::string skillid = newSkillId("FHV");
    BuildSkillFx(origin.position, origin.cell, skillType);
    co_await seconds(kLineWindUp);
    co_await sweep(targetObjs, nullptr, skillid);
    spreadTiles(targetObjs, {});
    co_await endAfter(kCarriedLineTail);
}

// The bomb's own removal is asked for before the fuse starts; its Ref still names it as the firing
// piece when the cells are hit.
Routine SkillManager::SkillRemoveIE_LT(Origin origin, Cells targetObjs, AllSkillType skillType) {
    const std::string skillid = newSkillId("LT");
    removeUnfired(origin.piece, SkillType::T_SKILL, skillid);
    BuildSkillFx(origin.position, origin.cell, skillType);
    co_await blast(targetObjs, origin.piece, skillid, {origin.cell});
}

Routine SkillManager::FlaySkillRemoveIE_LT(Origin origin, Cells targetObjs, AllSkillType skillType) {
    BuildSkillFx(origin.position, origin.cell, skillType);
    co_await blast(targetObjs, nullptr, newSkillId("LT"), {});
}

// The id is copied before the first wait, and the firing piece is removed a frame after its
// targets, so it is still in place while they are hit.
Routine SkillManager::Skill_TriggerIE2(Pieces targetObjs, Ref<Obj> obj) {
    const std::string skillid = obj->data.skillid;
    co_await seconds(kSelfRemovalDelay);
    for (const Ref<Obj>& target : targetObjs) RemoveObj(target, obj, SkillType::T_SKILL, skillid);
    co_await endOfFrame();
    removeUnfired(obj, SkillType::T_SKILL, skillid);
    co_await endOfFrame();
    TriggerSkillEnd();
}

}  // namespace ostrel
