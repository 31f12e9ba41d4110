/*
 * Lays a chain out along one line of cells and then shortens it hit by hit. InitSetKey fills the
 * list from the head outward and windIn takes from its end, so the list and ilen shrink at once,
 * while routines play the animation and remove the pieces later. The two kinds of head share all
 * of this; they differ in which pieces they claim and which hits they let through to windIn.
 */
#include "obstacles/chains.h"

#include "board/codes.h"
#include "board/piece.h"
#include "board/piece_board.h"
#include "data/level_counters.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "obstacles/breakage.h"
#include "resolution/gravity.h"
#include "resolution/removal.h"

namespace ostrel {

namespace {

constexpr int kReach = 9;  // cells
constexpr float kLinkSeconds = 0.5f;
constexpr float kWindSeconds = 0.6f;
constexpr float kEndSoundSeconds = 1;
// By the head's digit: up, down, left, right.
constexpr Cell kSteps[] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}};

Vec2 vectorOf(Cell step) {
    return {static_cast<float>(step.col), static_cast<float>(step.row)};
}

}  // namespace

void Chain::build(Picture base, Picture wheel) {
    addPart(base);
    wheel_ = addPart(wheel, {}, 0.92f).node();
}

void Chain::InitSetKey() {
    const std::string& key = piece().data.key;
    // The key must end in a digit from 1 to 4: '3' gives index 2, a step of one column to the
    // left.
    step_ = kSteps[key.back() - '1'];
    Cell next = cell();
    for (int i = 0; i < kReach; ++i) {
        next = next + step_;
        Obj* link = ObjGeneration::instance->pieceAt(next);
        if (link == nullptr) continue;
        // What lies beyond a head that points the same way is that head's.
        if (link->data.key == key) break;
        // A piece that is refused, like an empty cell, is passed over and does not end the chain.
        if (!claim(*link)) continue;
        layLink(*link);
        RemoveListObj_.emplace_back(link);
    }
    ilen = static_cast<int>(RemoveListObj_.size());
}

// The link's picture moves into the holder of attachments, which is emptied before the piece is used again.
void Chain::layLink(Obj& link) const {
    const Picture picture = std::exchange(link.img->picture, {});
    link.otherObj->addChild("Link").setRotation(step_.row == 0 ? 90 : 0).add<Sprite>(picture);
}

void Chain::windIn() {
    // Counted before the test, so that hits after the last link stop here and never call back() on
    // an empty list: with one link, the second hit makes ilen -1.
    --ilen;
    AudioManage::Play3DME("djzhuan");
    if (ilen < 0) return;
    flinch();
    tween::rotate(*wheel_, wheel_->rotation() + 360, kWindSeconds).ease(Ease::InOutSine);
    const Ref<Obj> farthest = RemoveListObj_.back();
    RemoveListObj_.pop_back();
    run(IERemove(farthest));
    // The head waits 0.6 seconds and the link 0.5, so the last link is gone before its head.
    if (ilen == 0) run(leave());
}

Routine Chain::IERemove(Ref<Obj> link) {
    if (!link) co_return;
    Node& look = link->otherObj->child(0);
    tween::move(look, vectorOf(step_) * (-DataManager::gridGap / 2), kLinkSeconds).ease(Ease::InSine);
    tween::scale(look, {0.6f, 0}, kLinkSeconds).ease(Ease::InSine);
    playChips(material::kGlass, look.worldPosition(), 0.7f);
    co_await seconds(kLinkSeconds);
    RemoveManager::instance->KillObj(link);
    DropManager::instance->StartDetectDrop();
}

Routine Chain::leave() {
    co_await seconds(kWindSeconds);
    playChips(piece()._Obj_DJ ? material::kWood : material::kSteel, position());
    RemoveManager::instance->DesObjGame(piece());
    DropManager::instance->StartDetectDrop();
}

void Obj_DJ::onAttach() {
    build("obstacles/winch_base", "obstacles/winch_wheel");
}

bool Obj_DJ::claim(Obj& piece) {
    if (piece.data.key != code::kChainBody || piece.MainDJ) return false;
    piece.MainDJ = this;
    return true;
}

void Obj_DJ::Remove() {
    if (!hits_.checktime()) return;
    windIn();
    ObjGeneration::instance->run(IERemoveSound(this));
}

// Run by the board, for the winch may have gone by the end of the wait.
Routine Obj_DJ::IERemoveSound(Ref<Obj_DJ> winch) {
    co_await seconds(kEndSoundSeconds);
    // After the last link the head goes within 0.6 seconds, so by now an empty reference also
    // means a finished chain.
    if (!winch || winch->PD_Count()) AudioManage::Play3DME("mu3");
}

void Obj_XDJ::onAttach() {
    build("obstacles/capstan_base", "obstacles/capstan_wheel");
}

bool Obj_XDJ::claim(Obj& piece) {
    if (piece.data.key != code::kToughChainBody || piece.MainXDJ) return false;
    piece.MainXDJ = this;
    return true;
}

void Obj_XDJ::Remove(const Hit& hit) {
    // A match is refused before the log is asked, so the log never hears of it.
    if (!hit.isMatch() && firings_.admits(hit)) windIn();
}

}  // namespace ostrel
