/*
 * Turns a piece's code into a working obstacle: it picks a component class, adds it to a new child
 * of the piece's otherObj and keeps the reference in the piece's field for that kind.
 * attachObstacle asks three matchers in turn, for blocks, for chains and groups, and for single
 * pieces, and the first that knows the code ends the search. A block's code counts as known on
 * each of its cells, although only the anchor receives a component. Several kinds also raise a
 * flag on the level or join a shared list, so the manager instances must exist before a piece is
 * set up.
 */
#include "obstacles/factory.h"

#include "board/codes.h"
#include "board/level.h"
#include "board/piece.h"
#include "board/piece_board.h"
#include "data/level_counters.h"
#include "engine/engine.h"
#include "obstacles/cannon.h"
#include "obstacles/chains.h"
#include "obstacles/collecting_blocks.h"
#include "obstacles/converters.h"
#include "obstacles/emitters.h"
#include "obstacles/grass_block.h"
#include "obstacles/groups.h"
#include "obstacles/lamp.h"
#include "obstacles/lightning.h"
#include "obstacles/slot_blocks.h"
#include "play/level_play.h"

namespace ostrel {

namespace {

constexpr int kDefaultCannonCharges = 10;
constexpr float kGroupScale = 1.12f;  // the cells of a group all but touch

// The scale goes on the new child, so the piece's own node keeps its size. What comes back is the
// component, already bound to the piece that carries it.
template <class T>
Ref<T> attach(Obj& piece, float scale = 1) {
    return piece.otherObj->addChild("Obstacle").setScale(scale).template add<T>(piece);
}

// Read from the level's data at the piece's position, so data.pos must be set before this is
// asked.
bool isAnchor(const Obj& piece) {
    return LevelManager::GetObjKey_1(piece.data.pos.row, piece.data.pos.col) == code::kAnchor;
}

// In the middle of a square of that many cells a side, and at the board's own scale rather than the piece's.
// Absent on every cell but the anchor.
template <class T>
Ref<T> attachBlock(Obj& piece, int side = 2) {
    // The other cells get an empty reference, which a caller must test before it uses the block.
    if (!isAnchor(piece)) return {};
    piece.node().setScale(LevelManager::candysize);
    // The inverse cancels the scale just given to the piece. The offset is multiplied by it too,
    // because it is measured inside the scaled piece. For side 2 the block sits half a grid gap
    // right of and below the anchor, for side 3 a whole gap, and for side 1 it stays put.
    const float scale = 1 / LevelManager::candysize;
    const float reach = DataManager::gridGap * static_cast<float>(side - 1) / 2 * scale;
    const Ref<T> block = attach<T>(piece, scale);
    block->node().setPosition({reach, -reach});
    return block;
}

// Slots are numbered along the rows: anchor 0, right 1, below 2, diagonal 3. The colour of each is
// read from its own cell, so a number 3 on the right-hand cell gives slot 1 the colour 3, while
// text that is no number there gives it 1.
void attachShrine(Obj& piece) {
    piece._Obj_YS = attachBlock<Obj_YS>(piece);
    if (!piece._Obj_YS) return;
    const Cell anchor = piece.data.pos;
    int slot = 0;
    for (const Cell cell : {anchor, anchor.right(), anchor.down(), anchor.down().right()}) {
        // A slot that the level leaves open takes the colour of its place.
        piece._Obj_YS->InitSetKey(slot,
                                  parseInt(LevelManager::GetObjKey_3(cell.row, cell.col)).value_or(slot));
        ++slot;
    }
}

// A side of 1 leaves the cannon in the middle of its cell, but the level must still mark that cell
// as an anchor, or no cannon is made or listed.
void attachCannon(Obj& piece, std::string_view key) {
    const Ref<Obj_WJJ> cannon = piece._Obj_WJJ = attachBlock<Obj_WJJ>(piece, 1);
    if (!cannon) return;
    const auto [row, col] = piece.data.pos;
    // A count that does not parse becomes 0, and 0 or less then becomes the default: a level's 3
    // stays 3, while 0 and -2 both give 10.
    const int charges = parseInt(LevelManager::GetObjKey_2(row, col)).value_or(0);
    cannon->initKey(key);
    cannon->initnumber(charges > 0 ? charges : kDefaultCannonCharges);
    cannon->order = parseInt(LevelManager::GetObjKey_3(row, col)).value_or(1);
    LevelManager::instance->isWJJ = true;
    GameManager::instance->allwjj.push_back(cannon);
}

// The flag is raised by every lamp cell, before the tests that may leave the cell without a
// component. A kLamp5 cell never gets one, yet attachLarge still claims its code.
void attachLamp(Obj& piece, std::string_view key) {
    LevelManager::instance->isdeng = true;
    if (key == code::kLamp5) return;
    piece._obj_deng = attachBlock<obj_deng>(piece, 3);
    if (!piece._obj_deng) return;
    piece._obj_deng->initData(key);
    GameManager::instance->alldeng.push_back(piece._obj_deng);
}

// The answer tells whether the code is a block's, not whether a component was made, so the cells
// beside an anchor also answer true and show no picture of their own.
bool attachLarge(Obj& piece, std::string_view key) {
    if (key == code::kStrawberryBox) {
        piece.strawberryObj = attachBlock<Obj_Strawberry>(piece);
    } else if (key == code::kPlateBlock) {
        piece._Obj_panzi = attachBlock<Obj_panzi>(piece);
    } else if (key == code::kVault) {
        piece._Obj_blp = attachBlock<obj_blq>(piece);
    } else if (key == code::kStrongbox) {
        piece._Obj_TM = attachBlock<Obj_TM>(piece);
    } else if (key == code::kLauncherBlock) {
        piece._Obj_NW = attachBlock<Obj_NW>(piece);
    } else if (key == code::kGrassBlock) {
        piece._Obj_CX = attachBlock<Obj_CX>(piece);
    } else if (key == code::kStageBlock) {
        piece._Obj_TGH = attachBlock<obj_tgh>(piece);
    } else if (key == code::kBlastBlock) {
        piece._Obj_BP = attachBlock<Obj_BP>(piece);
        // The reference is empty on three of the four cells, hence the test before the call.
        if (piece._Obj_BP) piece._Obj_BP->IntiFishBp();
    } else if (key == code::kSlotBlock) {
        attachShrine(piece);
    } else if (key.starts_with(code::kCannonFamily)) {
        attachCannon(piece, key);
    } else if (key.starts_with(code::kLampFamily)) {
        attachLamp(piece, key);
    } else {
        return false;
    }
    return true;
}

// A chain's body code is kept out of its family's branch, so a body cell has no chain component of
// its own. The two codes of a group share a class but fill different fields, and whoever reads
// them must look in both.
bool attachLinked(Obj& piece, std::string_view key) {
    if (key.starts_with(code::kChainFamily) && key != code::kChainBody) {
        piece._Obj_DJ = attach<Obj_DJ>(piece);
    } else if (key.starts_with(code::kToughChainFamily) && key != code::kToughChainBody) {
        piece._Obj_XDJ = attach<Obj_XDJ>(piece);
    } else if (code::isAnyOf(key, code::kLayeredGroup, code::kLayeredGroup2)) {
        (key == code::kLayeredGroup ? piece._Obj_NT : piece._Obj_NT2) = attach<Obj_NT>(piece, kGroupScale);
    } else if (code::isAnyOf(key, code::kMarkedGroup, code::kMarkedGroup2)) {
        (key == code::kMarkedGroup ? piece._Obj_BZ : piece._Obj_BZ2) = attach<Obj_BZ>(piece, kGroupScale);
        LevelManager::instance->isBz = true;
    } else {
        return false;
    }
    return true;
}

bool attachActive(Obj& piece, std::string_view key) {
    LevelManager& level = *LevelManager::instance;
    if (key == code::kPostBuoy) {
        piece.objscr = attach<Obj_EScript>(piece);
    } else if (key == code::kBinnacle) {
        piece._feidie = attach<ob_feid>(piece);
    } else if (key == code::kWhale) {
        piece.objGt = attach<obj_GT>(piece);
    } else if (code::isAnyOf(key, code::kFlapOpen, code::kFlapShut)) {
        piece.objHdj = attach<Obj_HDJ>(piece);
        // The component alone does not know which of the two codes it came from, so its first
        // state is handed over here.
        piece.objHdj->SetInit(key == code::kFlapOpen);
        level.isHDJ = true;
    } else if (key == code::kConverter) {
        piece.objNG = attach<Obj_NG>(piece);
        level.isNG = true;
    } else if (key == code::kSower) {
        piece.objYC = attach<Obj_YC>(piece);
    } else if (key == code::kHat) {
        piece._obj_maozi = attach<obj_maozi>(piece);
        ObjGeneration::instance->AllMaozi.push_back(piece._obj_maozi);
    } else if (key == code::kLightning) {
        piece.obj_MQ = attach<Obj_MQ>(piece);
    } else {
        return false;
    }
    return true;
}

}  // namespace

// Types up to kColourBombType leave before any code is compared. routeHit turns back the same
// types, and the two limits must stay equal, or a piece could have a component that no hit
// reaches.
bool attachObstacle(Obj& piece) {
    const std::string_view key = piece.data.key;
    if (piece.data.type <= kColourBombType) return false;
    return attachLarge(piece, key) || attachLinked(piece, key) || attachActive(piece, key);
}

}  // namespace ostrel
