// A piece's side of its animations: what starts them, and what their ends do to its state.
#include <utility>

#include "board/level.h"
#include "board/piece.h"
#include "board/piece_animator.h"
#include "engine/engine.h"
#include "frame/draw_order.h"
#include "resolution/gravity.h"
#include "resolution/removal.h"

namespace ostrel {

// The end of an animation must not undo a mark or a hold that came while it played.
void Obj::leaveState(ObjState state) {
    if (data.objState == state) data.objState = ObjState::None;
}

void Obj::MoveTo(Vec2 position) {
    data.portalEnds.clear();
    animManager->MoveTo(position);
}

void Obj::MoveToqw2(Vec2 position) {
    data.portalEnds.clear();
    animManager->MoveToqw2(position);
}

void Obj::MoveToQW(Vec2 position) {
    data.portalEnds.clear();
    animManager->MoveToQw(position);
}

void Obj::MoveEnd() {
    if (data.objState == ObjState::WaitRemove) return;
    leaveState(ObjState::MoveIng);
    SetOrderLayer(true, draw_order::kPieces);
}

void Obj::SetBackAnimation(const Obj& other) {
    if (data.objState == ObjState::MoveIng) return;
    data.objState = ObjState::MoveIng;
    missedGravity_ = false;
    animManager->Exchange(positionOf(other.data.pos));
}

void Obj::SwithOutEnd() {
    leaveState(ObjState::MoveIng);
    // A cascade may have gone on around the bounce, and passed this piece over.
    if (std::exchange(missedGravity_, false)) RemoveManager::instance->CheckObj(this);
}

void Obj::ChangeSkillMove(Vec2 position) {
    data.changeSkillMove = true;
    animManager->ChangeSkillMove(position);
}

void Obj::ChangeSkillMoveEnd() {
    data.changeSkillMove = false;
    data.objState = ObjState::ReMoveIng;
    RemoveManager::instance->Remove(this, SkillType::None, false, "", RemoveManager::kNoCredit);
    DropManager::instance->StartDetectDrop();
}

void Obj::ObjDeviationAnim(Vec2 centre) {
    if (data.drop && !isCovered()) animManager->ObjDeviationAnim(centre);
}

void Obj::ObjDeviationAnim_HV(Vec2 direction, int i) {
    if (data.drop && !isCovered()) animManager->ObjDeviationAnim_hv(direction, static_cast<float>(i));
}

void Obj::CloseShuffleAnim(Vec2 position) {
    animManager->CloseShuffleAnim(position);
}

void Obj::CloseShuffleAnimEnd() {
    SetOrderLayer(true, draw_order::kPieces);
}

void Obj::Center() {
    node().setScale(LevelManager::candysize);
    animManager->glideHome();
}

void Obj::PlaySkillC_ShakcAnim() {
    animManager->shake("Shake_C");
}

void Obj::nudgeToward(Cell neighbour) {
    if (neighbour.row != data.pos.row) {
        animManager->shake(neighbour.row > data.pos.row ? "U" : "D");
    } else {
        animManager->shake(neighbour.col > data.pos.col ? "R" : "L");
    }
}

void Obj::pulse() {
    animManager->shake("Size");
}

void Obj::Close_Shake() {
    animManager->Close_Shake();
}

void Obj::ClearSize() {
    animManager->ClearSize();
}

}  // namespace ostrel
