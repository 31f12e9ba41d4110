/*
 * Names firings and hands struck pieces to the removal pipeline, with the balloon, tile and
 * gravity requests that go with a hit. The functions keep no state of their own but one counter,
 * which numbers the ids.
 */
#include "specials/hits.h"

#include <cstdint>

#include "board/level.h"
#include "data/utilities.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "resolution/gravity.h"
#include "resolution/removal.h"
#include "specials/area_queries.h"
#include "specials/cell_lookups.h"
#include "specials/special_pieces.h"

namespace ostrel {

namespace {

Global<std::uint64_t> firings;

}  // namespace

std::string newSkillId(std::string_view tag) {
    // The counter rises before it is printed. If it stands at 7, two "HV" ids made at clock
    // reading 5000 are "HV5000-8" and "HV5000-9".
    return fmt::format("{}{:.0f}-{}", tag, Ulti::gethaomiao(), ++*firings);
}

std::string lineSkillId(const Obj& piece) {
    const std::string& own = piece.data.skillid;
    return own.empty() || own == kNoSkillId ? newSkillId("HV") : own;
}

void removeUnfired(const Ref<Obj>& piece, SkillType cause, const std::string& skillid) {
    if (!board_view::canBeHit(piece)) return;
    // Set before the call, so that whatever Remove sets off already finds the piece leaving.
    piece->data.objState = ObjState::ReMoveIng;
    RemoveManager::instance->Remove(piece, cause, true, skillid);
}

void disarmBalloons(const std::vector<Cell>& cells) {
    if (!LevelManager::instance->isNQW) return;
    for (const Cell cell : cells) RemoveManager::ClearQW(cell.row, cell.col);
}

void spreadTiles(const std::vector<Cell>& cells, const std::vector<Cell>& sources) {
    if (LevelManager::_affect) SkillManager::SetDownAffect(Ulti::getObjforList(cells), sources);
}

void requestGravity() {
    DropManager::instance->StartDetectDrop(false);
}

}  // namespace ostrel
