// Pieces whose removal reaches beyond their own cell.
#include "board/codes.h"
#include "data/utilities.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "play/level_display.h"
#include "resolution/board_view.h"
#include "resolution/effects.h"
#include "resolution/gravity.h"
#include "resolution/removal.h"
#include "specials/area_queries.h"

namespace ostrel {

using namespace board_view;

namespace {

constexpr float kFamilyStep = 0.02f;
constexpr float kCrossStep = 0.05f;

}  // namespace

// Every cell of the patch gets its tile in the same call, and only the first is passed true for
// the animation. The goal counter is told the size of the patch, so 5 cells report 5.
void RemoveManager::DesNZHUA1Obj(Cell cell) {
    AudioManage::Play3DME("caocreate1");
    const std::vector<Cell> patch = Ulti::CreateZHDown(cell);
    for (const Cell sown : patch) {
        DownGeneration::instance->initDown(sown.row, sown.col, code::kPetals, Ulti::gethaomiao())
            .createdownani(sown == patch.front());
    }
    GameUI::instance->TargetAdd(code::kPetals, static_cast<int>(patch.size()));
}

void RemoveManager::clearFamily(Obj& piece) {
    const Pieces family = board().GetGroundObjs_SJ(piece);
    // Without their codes they set nothing off again. The first has had its credit, and waits for its turn.
    for (const Ref<Obj>& member : family) member->data.key.clear();
    piece.data.clearkey.clear();
    // From here on isClaimed answers true for it.
    piece.data.objState = ObjState::WaitRemove;
    run(SjRemoveIE(family));
}

// Takes the list by value, since it must last while the coroutine waits. Each member is checked
// after its wait, as something else may have removed it meanwhile, and falling is looked for once
// the last is done.
Routine RemoveManager::SjRemoveIE(Pieces family) {
    for (const Ref<Obj>& member : family) {
        co_await seconds(kFamilyStep);
        if (!isOnBoard(member)) continue;
        FxGeneration::instance->PottingFx(centreOf(member->data.pos));
        DesObjGame(member);
    }
    DropManager::instance->StartDetectDrop();
}

// The first cell of each list is taken to be the centre and left out of the arms, so both lists
// must hold at least one cell. The pieces go one by one, while the tiles along the row and the
// column change in two runs alongside.
void RemoveManager::clearCross(Cell centre) {
    const std::vector<Cell> row = Ulti::GetObjLittleH_Skill_Pos(centre);
    const std::vector<Cell> column = Ulti::GetObjLittleV_Skill_Pos(centre);
    std::vector<Cell> arms(row.begin() + 1, row.end());
    arms.insert(arms.end(), column.begin() + 1, column.end());

    const Pieces pieces = Ulti::RemoveState(Ulti::getObjforList(arms));
    SetDownAffect(pieces);
    run(RemoveMFGIE(pieces));
    run(AffectIE(row));
    run(AffectIE(column));
}

Routine RemoveManager::RemoveMFGIE(Pieces pieces) {
    for (const Ref<Obj>& piece : pieces) {
        // A piece already gone costs no wait.
        if (!isOnBoard(piece)) continue;
        piece->data.objState = ObjState::ReMoveIng;
        Remove(piece, SkillType::None, true, "0");
        co_await seconds(kCrossStep);
    }
    DropManager::instance->StartDetectDrop();
}

Routine RemoveManager::AffectIE(std::vector<Cell> cells) {
    for (const Cell cell : cells) {
        // Waits even where there is no floor, so the change travels at an even pace: the third
        // cell is reached after 0.15 seconds.
        co_await seconds(kCrossStep);
        if (!hasFloor(cell)) continue;
        DownGeneration::instance->Affect(cell.row, cell.col, code::kSpreadTile, true);
        collectIfFreed(cell);
    }
}

}  // namespace ostrel
