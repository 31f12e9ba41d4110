/*
 * Builds a grid of covers from the level's codes and decides what a hit does to each. A hit on a
 * curtain goes to its head, a hit on a lock's counting cell lowers the count, and any other cover
 * loses a layer. When the last layer goes, the cell is emptied first and its piece is released
 * after that. The log of hits lasts until Clear, so that one id cannot strike the same cover twice
 * in a move.
 */
#include "board/cover_layer.h"

#include <algorithm>

#include "board/codes.h"
#include "board/floor_layer.h"
#include "board/level.h"
#include "board/piece.h"
#include "board/piece_board.h"
#include "data/level_counters.h"
#include "data/tables.h"
#include "data/utilities.h"
#include "engine/scene/node.h"
#include "frame/audio.h"
#include "frame/resources.h"
#include "obstacles/breakage.h"
#include "play/level_display.h"
#include "resolution/effects.h"
#include "resolution/flights.h"
#include "resolution/removal.h"

namespace ostrel {

namespace {

bool isCurtain(const TopObj* cover) {
    return cover != nullptr && code::contains(cover->top.Key, code::kCurtainFamily);
}

bool isLock(const TopObj& cover) {
    return code::contains(cover.top.Key, code::kLockFamily);
}

// A single goal would fall whatever the code, and the net shares its code with the yellow pieces' goal.
void credit(const TopObj& cover) {
    if (!LevelManager::checkNew() || cover.top.Key == code::kCage) return;
    GameUI::instance->RefreshTargetNumber_FlyEnd(cover.node().worldPosition(), cover.top.Key);
}

// Reads the cover's present code, so it must run before RefreshKeyImg moves on to the next layer.
void playBreakEffect(const TopObj& cover, bool isLastLayer) {
    const std::string& code = cover.top.Key;
    if (DataGameTop::GetKeyAndType(code, DataGameTopType::s_Anim).empty()) return;
    const std::string_view effect =
        MyResources::top_Anims[DataGameTop::GetKeyAndType_Int(code, DataGameTopType::type)];
    // The board counts as settled only after these.
    if (isLastLayer && code::isAnyOf(code, code::kCage, code::kDoubleCage, code::kFoam)) {
        FxGeneration::instance->play(effect, cover.node().position(), kBreakSeconds);
    } else {
        FxGeneration::instance->decorate(effect, cover.node().position(), kBreakSeconds);
    }
}

}  // namespace

void TopGeneration::Init() {
    const LevelManager& level = *LevelManager::instance;
    ListNSUOXA.clear();
    TopObjArray = {level.GribVisibleSize.height, level.GribVisibleSize.width};
    for (const Cell cell : level.cells()) {
        const std::string code = LevelManager::GetTopKey_0(cell.row, cell.col);
        // Asks the floor layer, which therefore has to be built first. A cover without a floor is
        // dropped.
        if (code == code::kNone || !GridGeneration::instance->hasFloor(cell)) continue;
        auto& cover = node().addChild(code).add<TopObj>();
        TopObjArray[cell] = cover;
        cover.InitTopObj(cell.row, cell.col, code);
        if (code::contains(code, code::kColourLockFamily)) ListNSUOXA.emplace_back(cover);
        if (code != code::kCurtainHead) continue;

        // The rows below have been built already.
        Covers body;
        // Collects the cells downward until the curtain ends or another head begins. A head in row
        // 5 with cloth in rows 4 and 3 gets those two, row 4 first.
        for (TopObj* below = coverAt(cell.down()); isCurtain(below) && below->top.Key != code::kCurtainHead;
             below = coverAt(below->top.Position.down())) {
            body.emplace_back(below);
        }
        cover.InitChuangLian(std::move(body));
    }
}

// The log holds the cover itself, not its code. An id that has turned a double net into a single
// one therefore cannot break the single one too. The empty id is never logged, so it never counts
// as a repeat.
bool TopGeneration::logHit(TopObj& cover, std::string_view hitId) {
    const bool isRepeat = std::any_of(removeStr_List.begin(), removeStr_List.end(), [&](const auto& hit) {
        return hit.first.get() == &cover && hit.second == hitId;
    });
    if (!isRepeat && !hitId.empty()) removeStr_List.emplace_back(cover, hitId);
    return !isRepeat;
}

void TopGeneration::DesTopObj(int row, int col, std::string_view hitId) {
    TopObj* cover = coverAt({row, col});
    if (cover == nullptr) return;
    if (Obj* piece = ObjGeneration::instance->pieceAt({row, col});
        piece != nullptr && piece->data.key == code::kEgg) {
        // Stamped before the log is asked, so even a repeated hit renews the time.
        piece->data.jdremovetime = Ulti::gethaomiao();
    }
    // A curtain always gives way from its lower end, or it would be left with a gap.
    if (isCurtain(cover)) {
        RemoveChuangLian({row, col}, hitId);
        return;
    }
    if (!logHit(*cover, hitId)) return;
    if (!isLock(*cover)) {
        // A lock part with an empty clearkey falls through both branches: it takes the hit and
        // nothing happens.
        breakLayer(*cover);
    } else if (!cover->clearkey.empty()) {
        credit(*cover);
        cover->show();
    }
}

// Locks are left out, so a clear beside one does not lower its count. Each hit looks the cover up
// again by its cell, so one that has gone in the meantime is not hit.
void TopGeneration::DesTopObj(const Covers& covers, std::string_view hitId) {
    for (const Ref<TopObj>& cover : covers) {
        if (cover && !isLock(*cover)) DesTopObj(cover->top.Position.row, cover->top.Position.col, hitId);
    }
}

// Climbs from the cell that was hit to the head and logs the hit there. A clear that strikes three
// cells of one curtain with the same id thus pulls it up by one cell, not three.
void TopGeneration::RemoveChuangLian(Cell cell, std::string_view hitId) {
    TopObj* head = coverAt(cell);
    while (head != nullptr && head->top.Key != code::kCurtainHead) head = coverAt(head->top.Position.up());
    if (head != nullptr && logHit(*head, hitId)) head->SubChuangLian();
}

// Credit, sound and effect belong to the layer that breaks, so all come before the code changes.
// With a next layer the piece stays held; without one the cover goes and the piece is released.
void TopGeneration::breakLayer(TopObj& cover) {
    const std::string& sound = DataGameTop::GetKeyAndType(cover.top.Key, DataGameTopType::s_SoundName);
    const std::string& next = DataGameTop::GetKeyAndType(cover.top.Key, DataGameTopType::s_NextLevel);
    credit(cover);
    if (!sound.empty()) AudioManage::Play3DME(sound);
    playBreakEffect(cover, next.empty());
    if (!next.empty()) {
        cover.RefreshKeyImg(next);
        return;
    }
    AudioManage::Play3DME("obj_jelly");
    takeOff(cover);
    releasePiece(cover.top.Position);
}

// Empties the grid before the node is gone, so coverAt finds nothing here even while the picture
// lingers.
void TopGeneration::takeOff(TopObj& cover, float linger) {
    TopObjArray[cover.top.Position] = nullptr;
    cover.node().destroy(linger);
}

void TopGeneration::releasePiece(Cell cell) {
    Obj* piece = ObjGeneration::instance->pieceAt(cell);
    if (piece == nullptr) return;
    // In a pearl level an uncovered pearl is removed at once instead of being checked for a match.
    if (*LevelManager::levelsType == LevelsType::Pearls && piece->data.key == code::kPearl) {
        RemoveManager::instance->DesJObj(cell.row, cell.col);
        return;
    }
    piece->restoreDrop();
    // Pieces fall under foam and ink; such a one is checked when it lands.
    if (piece->data.objState == ObjState::Drop) return;
    piece->data.objState = ObjState::None;
    RemoveManager::instance->CheckObj(piece);
}

Covers TopGeneration::IsTopGround(int row, int col) const {
    const Cell cell{row, col};
    Covers covers;
    // A clear on a covered cell does not reach the neighbours.
    if (coverAt(cell) != nullptr) return covers;
    for (const Cell neighbour : {cell.left(), cell.right(), cell.up(), cell.down()}) {
        TopObj* cover = coverAt(neighbour);
        if (cover != nullptr && cover->b_RemoveByGroundSkill) covers.emplace_back(cover);
    }
    return covers;
}

void TopGeneration::topflytop(std::string_view key, int row, int col) const {
    if (const Ref<TopObj> lock = clearTopSuo(key)) {
        FlyGeneration::instance->topflytop(DataManager::GetPositionByRowCol(row, col), key, lock);
    }
}

// Gives the first lock in board order that still wants this colour. The count falls in show, not
// here, so several pieces can be sent for the same last place.
Ref<TopObj> TopGeneration::clearTopSuo(std::string_view key) const {
    for (const Ref<TopObj>& lock : ListNSUOXA) {
        if (lock && lock->clearkey == key && lock->clearcount > 0) return lock;
    }
    return {};
}

}  // namespace ostrel
