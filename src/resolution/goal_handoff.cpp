// Where the credit for a removed piece goes, and how each kind of goal item is collected.
#include "board/codes.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "obstacles/converters.h"
#include "obstacles/emitters.h"
#include "play/goal_counter.h"
#include "play/level_display.h"
#include "resolution/board_view.h"
#include "resolution/effects.h"
#include "resolution/flights.h"
#include "resolution/gravity.h"
#include "resolution/removal.h"

namespace ostrel {

using namespace board_view;

namespace {

// An emitter or a converter answers a hit in its own way. False for any other piece.
bool openActivePiece(Obj& piece, std::string_view key) {
    // A branch needs both the key and the matching component. A piece with the key alone falls
    // through to false, and its credit flies like that of a plain piece.
    if (key == code::kPostBuoy && piece.objscr) {
        piece.objscr->open();
    } else if (key == code::kWhale && piece.objGt) {
        piece.objGt->open();
    } else if (key == code::kConverter && piece.objNG) {
        piece.objNG->open();
    } else if (code::isAnyOf(key, code::kFlapOpen, code::kFlapShut) && piece.objHdj) {
        // A flap piece that is not in its open state ignores the hit but still counts as handled,
        // so no credit flies for it.
        if (piece.objHdj->openstate) piece.objHdj->open();
    } else {
        return false;
    }
    return true;
}

CollectObj* collectObjectAt(Cell cell) {
    const auto& objects = GridGeneration::instance->collectArray;
    // Null both for a cell outside the array and for one without an object, so callers need a
    // single test.
    return objects.contains(cell) ? objects[cell].get() : nullptr;
}

void celebrate(Vec2 position) {
    FxGeneration::instance->decorate(FxGeneration::collectedItem, position);
}

// Items are collected in the middle of other work, which must not find the board shifting under it.
Routine askForGravity() {
    co_await endOfFrame();
    DropManager::instance->StartDetectDrop();
}

}  // namespace

void RemoveManager::RenwuNewFly(Ref<Obj> piece, int crushindex) {
    if (!isOnBoard(piece)) return;
    FlyGeneration& flights = *FlyGeneration::instance;
    const LevelsType kind = LevelManager::levelsType;
    // While the bonus is paid, every removed piece on the board sends a coin, even one marked
    // kNoCredit, and goals are not looked at.
    if (GameUI::instance->paysBonus()) {
        flights.NewFlyObj(kind, piece->GetImgPostion(), {}, {}, {}, piece, crushindex);
        return;
    }
    if (crushindex == kNoCredit || !LevelManager::checkNew()) return;

    // Key and cell are read once before anything is opened, so the loop compares the same key even
    // if open() changes the piece.
    const std::string key = piece->data.clearkey;
    const auto [row, col] = piece->data.pos;
    // A cannon has first claim on the key. The locks are tried only when the level has no cannons
    // or WJJfly turns the piece down. Either way the goals below are still served.
    if (!level().isWJJ || !board().WJJfly(key, row, col)) TopGeneration::instance->topflytop(key, row, col);

    for (const Ref<TargetItem>& goal : GameUI::instance->newtargetObjList) {
        // The coins' counter counts up from 0, and so never has enough.
        if (goal->key != key || (goal->numberint <= 0 && key != code::kCoin)) continue;
        // Opening the piece for an earlier goal may have taken it off the board, and then the
        // remaining goals get nothing from it.
        if (!piece->isOnBoard()) return;
        if (!openActivePiece(*piece, key)) {
            flights.NewFlyObj(kind, piece->GetImgPostion(), {}, key, goal, piece, crushindex);
        }
    }
}

void RemoveManager::collectIfFreed(Cell cell) {
    const CollectObj* object = collectObjectAt(cell);
    if (object != nullptr && object->PD_IsClear()) DesCollectObj(cell.row, cell.col);
}

// Does not ask PD_IsClear itself. collectIfFreed makes that test, so a direct call collects the
// object whether or not it is free.
void RemoveManager::DesCollectObj(int row, int col) {
    CollectObj* object = collectObjectAt({row, col});
    if (object == nullptr) return;
    const Vec2 position = object->node().worldPosition() + object->GetImgPostion();
    AudioManage::Play3DME("obj_animal_out");
    celebrate(position);
    // Position and picture are read before leaveBoard, while the object is still in place.
    FlyGeneration::instance->NewFlyObj(LevelsType::Collect, position, object->img->picture);
    object->leaveBoard();
}

// The common part of collecting a piece: sound, sparkle, removal and a request for gravity. It
// returns where the piece stood, or nothing for an empty cell, in which case callers give no
// credit. An empty sound name means silence.
std::optional<Vec2> RemoveManager::collectPiece(Cell cell, std::string_view sound) {
    Obj* piece = pieceAt(cell);
    if (piece == nullptr) return std::nullopt;
    const Vec2 position = piece->GetImgPostion();
    if (!sound.empty()) AudioManage::Play3DME(sound);
    celebrate(position);
    // The board lets go of the piece before its node is destroyed, so no cell is left pointing at
    // it. The position was taken earlier for the same reason.
    takeOffBoard(*piece);
    piece->node().destroy();
    run(askForGravity());
    return position;
}

void RemoveManager::DesS4Obj(int row, int col) {
    if (const auto position = collectPiece({row, col}, {})) {
        FlyGeneration::instance->NewFlyObj(LevelsType::Bottles, *position);
    }
}

void RemoveManager::DesJObj(int row, int col) {
    if (const auto position = collectPiece({row, col}, "obj_cherry_out")) {
        FlyGeneration::instance->NewFlyObj(LevelsType::Pearls, *position);
    }
}

void RemoveManager::DesHObj(int row, int col) {
    if (const auto position = collectPiece({row, col}, "obj_waffle_collect")) {
        FlyGeneration& flights = *FlyGeneration::instance;
        // Run on the flights component, which owns the waiting count. The credit leaves half a
        // second after the piece has gone.
        flights.run(flights.Wait(LevelsType::FallingFish, *position));
    }
}

void RemoveManager::DesYUObj(int row, int col) {
    if (const auto position = collectPiece({row, col}, "obj_fish_out")) {
        FlyGeneration::instance->NewFlyObj(LevelsType::Shoal, *position);
    }
}

void RemoveManager::DesMBObj(int row, int col) {
    // Unlike its neighbours, this only sends the credit. The piece stays on the board, and neither
    // sparkle nor gravity follows.
    if (const Obj* piece = pieceAt({row, col})) {
        FlyGeneration::instance->NewFlyObj(LevelsType::Sandcastles, piece->GetImgPostion());
    }
}

void RemoveManager::DesXNObj(int row, int col, std::string_view NXNkey) {
    // Copied first, because the view may point into the piece that collectPiece is about to
    // destroy.
    const std::string key(NXNkey);
    const auto position = collectPiece({row, col}, "qecrush");
    if (!position) return;
    // The piece is gone by now even if no goal wants it. Each unfinished goal with this key gets a
    // flight, and passing the running level's kind satisfies the check in NewFlyObj.
    for (const Ref<TargetItem>& goal : GameUI::instance->newtargetObjList) {
        if (goal->key != key || goal->numberint <= 0) continue;
        FlyGeneration::instance->NewFlyObj(LevelManager::levelsType, *position, {}, key, goal);
    }
}

}  // namespace ostrel
