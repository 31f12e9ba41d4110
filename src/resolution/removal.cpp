/*
 * Carries out the hits on marked pieces and ends those that do not survive. AddRemobeDes starts
 * sweeps of the board; each hands its cells to Remove, which lets a cover or the surroundings take
 * the hit first and then passes the piece to DesObjGame for credit, side effects and leaving the
 * board. The state in objState steers all this: ReMoveIng asks for a hit, WaitRemove holds a piece
 * back, None makes it idle and RemoveOK means it is gone. Since a hit can set off further hits,
 * the code checks again and again whether a piece is still on the board.
 */
#include "resolution/removal.h"

#include "board/codes.h"
#include "board/piece_pool.h"
#include "data/tables.h"
#include "data/utilities.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "home/cat/cat_tasks.h"
#include "play/level_display.h"
#include "resolution/board_view.h"
#include "resolution/effects.h"
#include "resolution/gravity.h"

namespace ostrel {

using namespace board_view;

namespace {

constexpr float kShrinkSeconds = 0.4f;
constexpr int kHatChargesPerShot = 3;

// Judged by the key alone, so a special piece that keeps its colour key still counts. Under a
// piece with another key the tile is stamped in hitSurroundings.
bool wearsTiles(const Obj& piece) {
    return code::isAnyOf(piece.data.key, code::kRed, code::kYellow, code::kBlue, code::kGreen, code::kViolet);
}

// None is the cause that RemoveDes passes for its sweeps. With C_SKILL the covers around are hit
// too, but not the obstacles around, which hitSurroundings keeps for None.
bool reachesCoversAround(SkillType cause) {
    return cause == SkillType::None || cause == SkillType::C_SKILL;
}

// The piece is set idle first: if the cover breaks, the piece may at once be part of a new match.
void hitOwnCover(Obj& piece) {
    piece.data.objState = ObjState::None;
    piece.Close_Shake();
    const Obj::Data& data = piece.data;
    TopGeneration::instance->DesTopObj(data.pos.row, data.pos.col, data.removeStr);
}

void burst(const Obj& piece) {
    FxGeneration::instance->Fx_ObjRemove(piece.node().worldPosition(),
                                         static_cast<SkillColor>(piece.data.type));
}

// The letters A to E fix the kind; with other text, or none, the kind is drawn from the lottery.
// L_SKILL can come only from that draw.
SkillType giftKind(std::string_view letter) {
    if (letter == "A") return SkillType::H_SKILL;
    if (letter == "B") return SkillType::V_SKILL;
    if (letter == "C") return SkillType::X_SKILL;
    if (letter == "D") return SkillType::T_SKILL;
    if (letter == "E") return SkillType::C_SKILL;
    constexpr SkillType kLottery[] = {SkillType::V_SKILL, SkillType::H_SKILL, SkillType::X_SKILL,
                                      SkillType::L_SKILL, SkillType::C_SKILL};
    constexpr int kTicketsEach = 20;
    return kLottery[Ulti::RandomInt(1, kTicketsEach * std::ssize(kLottery)) / kTicketsEach];
}

// The gift is not removed but turned in place into a red special piece, so its cell stays filled.
// Clearing b_ByGroundRemove matters later: while it is set, hitObstaclesAround does nothing for
// the piece.
void openGift(Obj& gift) {
    gift.data.key = code::kRed;
    gift.data.b_ByGroundRemove = false;
    gift.data.b_Change = true;
    const SkillType kind = giftKind(gift.fdconfig);
    gift.ChangeToSkill(kind);
    gift.SkillTime = Ulti::gethaomiao();
    if (kind != SkillType::C_SKILL) FxGeneration::instance->RangeChangeSkillFx_Skill(centreOf(gift.data.pos));
}

}  // namespace

void RemoveManager::AddRemobeDes() {
    passWanted_ = true;
    passes_.start(*this, [this] { return RemoveDes(); });
}

Routine RemoveManager::RemoveDes() {
    while (passWanted_ && !GameUI::instance->isSkip) {
        // Cleared before the sweep, so that a request raised by one of its hits, or during the two
        // waits, leads to another round and is not lost.
        passWanted_ = false;
        for (int col = 0; col < cols(); ++col) {
            for (int row = 0; row < rows(); ++row) Remove(pieceAt({row, col}), SkillType::None, true, "0");
        }
        co_await endOfFrame();
        DropManager::instance->StartDetectDrop();
        co_await endOfFrame();
    }
}

bool RemoveManager::Remove(Ref<Obj> mObj, SkillType isSkill, bool playfx, const std::string& skillid,
                           int crushindex) {
    if (!isOnBoard(mObj)) return false;
    Obj& piece = *mObj;
    Obj::Data& data = piece.data;
    const bool marked = data.objState == ObjState::ReMoveIng;

    // Items are never destroyed here. A marked one passes its hit to its own cover, or else to the
    // covers around it, and is idle again afterwards.
    if (isItem(piece)) {
        data.objState = ObjState::None;
        if (marked && piece.isCovered()) {
            hitOwnCover(piece);
        } else if (marked && reachesCoversAround(isSkill)) {
            hitCoversAround(piece);
        }
        return false;
    }
    if (!marked || !hitSurroundings(piece, isSkill, playfx)) return false;

    // A refusal leaves the piece on the board, so its mark is taken off, or the next sweep would
    // hit it again.
    if (!board().DesObjObj(data.key, piece, data.removeStr, isSkill, skillid)) {
        data.objState = ObjState::None;
        return false;
    }
    if (levelIs(LevelsType::Bottles) && data.key == code::kBottle4) {
        DesS4Obj(data.pos.row, data.pos.col);
        return false;
    }
    // The sound is looked up before DesObjGame, which can change the key: an opened gift becomes
    // kRed.
    const std::string& sound = DataGameObj::GetKeyAndType(data.key, DataGameObjType::s_SoundName);
    if (!sound.empty()) AudioManage::Play3DME(sound);
    DesObjGame(piece, crushindex, isSkill);
    return true;
}

bool RemoveManager::hitSurroundings(Obj& piece, SkillType cause, bool playfx) {
    const Cell cell = piece.data.pos;
    if (level().isNQW) ClearQW(cell.row, cell.col);
    // A fresh stamp makes the tile ignore this hit, and others for a moment.
    if (DownObj* tile = tileAt(cell); tile != nullptr && !wearsTiles(piece)) {
        tile->down.crushtime = Ulti::gethaomiao();
    }
    // A cover absorbs the whole hit: the tile, the neighbours and the piece itself are spared, and
    // Remove answers false.
    if (piece.isCovered()) {
        hitOwnCover(piece);
        return false;
    }

    // Held meanwhile: a neighbour that breaks may start a removal pass, which must not take this piece too.
    piece.data.objState = ObjState::WaitRemove;
    if (reachesCoversAround(cause)) hitCoversAround(piece);
    hitTile(cell);
    if (playfx) burst(piece);
    if (cause == SkillType::None) hitObstaclesAround(piece);
    // The mark is restored after the hold, but one of the hits above may have taken the piece away
    // meanwhile, hence the last check.
    piece.data.objState = ObjState::ReMoveIng;
    return piece.isOnBoard();
}

void RemoveManager::hitCoversAround(const Obj& piece) {
    TopGeneration& covers = *TopGeneration::instance;
    const auto around = covers.IsTopGround(piece.data.pos.row, piece.data.pos.col);
    if (!around.empty()) covers.DesTopObj(around, piece.data.removeStr);
}

void RemoveManager::hitObstaclesAround(const Obj& piece) {
    const Obj::Data& data = piece.data;
    if (data.b_ByGroundRemove) return;
    const Pieces around = board().IsObjGround(data.pos.row, data.pos.col, data.key, SkillType::None);
    if (!around.empty()) board().DesGroundObjObj(data.key, around, data.removeStr, SkillType::None, {});
}

void RemoveManager::hitTile(Cell cell) {
    // An empty cell or one without a tile is still offered to collectIfFreed.
    if (tileAt(cell) != nullptr) DownGeneration::instance->DesDownObj(cell.row, cell.col);
    collectIfFreed(cell);
}

void RemoveManager::DesObjGame(Ref<Obj> target, int crushindex, SkillType skilltype) {
    if (!isOnBoard(target)) return;
    Obj& piece = *target;
    const Cell cell = piece.data.pos;
    // A copy, not a reference, because openGift overwrites the key while the test for kSpreader1
    // at the end needs the old one.
    const std::string key = piece.data.key;

    if (level().isNQW) ClearQW(cell.row, cell.col);
    if (key == code::kAnemone1 || (key == code::kAnemone2 && skilltype == SkillType::WJJ_SKILL)) {
        DesNZHUA1Obj(cell);
    }
    // The credit is offered before it is known whether the piece goes, so one with can_Des unset
    // is offered as well and then stays, idle.
    RenwuNewFly(piece, crushindex);
    if (!runCodeEffect(piece, skilltype)) return;

    if (!piece.data.can_Des) {
        piece.data.objState = ObjState::None;
    } else if (key == code::kGiftOpen) {
        openGift(piece);
    } else {
        CatTaskManager::RemoveObj(key);
        takeOffBoard(piece);
        if (piece.isSpecial()) {
            // Special pieces go back to the pool at once, while plain ones shrink for 0.4 seconds
            // and are then destroyed. Both have already left the board, so gravity need not wait
            // for the shrinking.
            PoolManager::instance->AddObjStack(piece.node());
        } else {
            tween::scale(piece.node(), 0, kShrinkSeconds);
            piece.node().destroy(kShrinkSeconds);
        }
    }
    // Only now, or the first piece of the cross would hit this one again as its neighbour.
    if (key == code::kSpreader1) clearCross(cell);
}

// At most one branch runs per piece. The collecting branches may empty the cell themselves, so the
// closing check stops DesObjGame from taking the same piece off twice.
bool RemoveManager::runCodeEffect(Obj& piece, SkillType cause) {
    const std::string& key = piece.data.key;
    const auto [row, col] = piece.data.pos;
    if (key == code::kSandcastle && levelIs(LevelsType::Sandcastles)) {
        DesMBObj(row, col);
    } else if (key == code::kShoal1 && levelIs(LevelsType::Shoal)) {
        DesYUObj(row, col);
    } else if (key == code::kBottle4 && levelIs(LevelsType::Bottles)) {
        DesS4Obj(row, col);  // broken by a match beside it, which does not come through Remove
    } else if (key == code::kLightning) {
        burst(piece);
        piece.RemoveMQ();
    } else if (key == code::kHat) {
        // One WJJ_SKILL hit takes three charges from a hat, and a hit of another cause takes one.
        piece.RemoveMaozi(cause == SkillType::WJJ_SKILL ? kHatChargesPerShot : 1);
    } else if (code::isAnyOf(key, code::kCoral5, code::kCoral10)) {
        clearFamily(piece);
        return false;
    }
    return piece.isOnBoard();
}

void RemoveManager::KillObj(Ref<Obj> piece) {
    if (!isOnBoard(piece)) return;
    takeOffBoard(*piece);
    // The scale is set back to 1 first, so that a piece caught in mid-shrink or growth does not
    // enter the pool at the wrong size.
    PoolManager::instance->AddObjStack(piece->node().setScale(1));
}

void RemoveManager::takeOffBoard(Obj& piece) {
    board().vacate(piece);
    piece.data.objState = ObjState::RemoveOK;
}

// Row x itself is included: with nine rows and x = 6, rows 6, 7 and 8 are visited. Pieces without
// qw are passed over and do not end the walk.
void RemoveManager::ClearQW(int x, int y) {
    for (int row = x; row < rows(); ++row) {
        if (Obj* piece = pieceAt({row, y}); piece != nullptr && piece->data.qw) piece->data.qwTiao = false;
    }
}

}  // namespace ostrel
