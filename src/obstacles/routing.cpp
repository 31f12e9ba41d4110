// Brings a hit on any cell of an obstacle to the component that owns it, and clears away what it has ended.
#include "board/codes.h"
#include "board/level.h"
#include "board/piece.h"
#include "board/piece_board.h"
#include "data/utilities.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "obstacles/chains.h"
#include "obstacles/collecting_blocks.h"
#include "obstacles/converters.h"
#include "obstacles/emitters.h"
#include "obstacles/grass_block.h"
#include "obstacles/groups.h"
#include "obstacles/lamp.h"
#include "obstacles/lightning.h"
#include "obstacles/slot_blocks.h"
#include "play/level_display.h"
#include "resolution/gravity.h"

namespace ostrel {

namespace {

constexpr int kBlockSide = 2;
constexpr int kLampSide = 3;
// The time between the hit that ends a blast block and its blast.
constexpr float kFuseSeconds = 2;
constexpr float kFirstPopSeconds = 0.5f;
constexpr float kNextPopSeconds = 0.1f;

// An anchor up and to the left of the cell, and less than a side away, can only be that of the cell's block.
template <class Block>
Obj* findAnchor(Cell cell, Ref<Block> Obj::*field, int side = kBlockSide) {
    // Rows grow upward, so the anchor lies at a higher row and a lower column. From row 4, column
    // 6 with side 2, the cells tried are (4,6), (4,5), (5,6) and (5,5). The answer is null when
    // none carries the component, as when the block has already been cleared.
    for (int up = 0; up < side; ++up) {
        for (int left = 0; left < side; ++left) {
            Obj* piece = ObjGeneration::instance->pieceAt(cell + Cell{up, -left});
            if (piece != nullptr && piece->*field) return piece;
        }
    }
    return nullptr;
}

// Walks from the anchor to the right and down, the reverse of findAnchor. The anchor itself goes
// first, yet its position and type are read for the remaining cells, so dismantle must leave them
// unchanged.
void clearBlock(const Obj& anchor, int side = kBlockSide) {
    AudioManage::Play3DME("obj_berrybox");
    for (int down = 0; down < side; ++down) {
        for (int right = 0; right < side; ++right) {
            Obj* piece = ObjGeneration::instance->pieceAt(anchor.data.pos + Cell{-down, right});
            // A cell may be empty or hold a piece of another type by now, and that piece must
            // stay.
            if (piece != nullptr && piece->data.type == anchor.data.type) dismantle(*piece);
        }
    }
}

// What a block's PD_Count answers when the block has ended; the kinds differ.
enum class EndsOn { False, True };

// PD_Count is asked even when Remove ignored the hit, so it must report the block's state and not
// the effect of this hit. The end value has to fit the block: a grass bed answers false when it is
// bare, a lamp true when it is dark.
template <class Block>
void hitBlock(const Obj& piece, Ref<Block> Obj::*field, const Hit& hit, EndsOn end, int side = kBlockSide) {
    const Obj* anchor = findAnchor(piece.data.pos, field, side);
    if (anchor == nullptr) return;
    Block& block = *(anchor->*field);
    block.Remove(hit);
    if (block.PD_Count() == (end == EndsOn::True)) clearBlock(*anchor, side);
}

Obj_NT* spongeOf(const Obj& piece) {
    return piece._Obj_NT ? piece._Obj_NT.get() : piece._Obj_NT2.get();
}

}  // namespace

// True means that the code has a branch here, even if the hit then changed nothing. Several
// branches use a component without a test, so the piece must have been set up by attachObstacle
// under the same code.
bool Obj::routeHit(const Hit& hit) {
    const std::string_view key = data.key;
    if (data.type <= kColourBombType) return false;

    if (key == code::kStrawberryBox) {
        RemoveCM();
    } else if (key == code::kPlateBlock) {
        RemovePANZI(hit);
    } else if (key == code::kVault) {
        RemoveBQL(hit);
    } else if (key == code::kStrongbox) {
        RemoveTM(hit);
    } else if (key == code::kGrassBlock) {
        RemoveCX(hit);
    } else if (key == code::kLauncherBlock) {
        RemoveNW(hit);
    } else if (key == code::kBlastBlock) {
        RemoveBP(hit);
    } else if (key == code::kSlotBlock) {
        RemoveYS(hit);
    } else if (key == code::kStageBlock) {
        RemoveNTGH();
    } else if (key.starts_with(code::kLampFamily)) {
        RemoveDeng(hit);
    } else if (key.starts_with(code::kLayeredGroup)) {
        RemoveNT(hit);
    } else if (key.starts_with(code::kMarkedGroup)) {
        RemoveBZ();
    } else if (key.starts_with(code::kChainFamily)) {
        RemoveJD();
    } else if (key.starts_with(code::kToughChainFamily)) {
        RemoveXJD(hit);
    } else if (key == code::kBinnacle) {
        _feidie->open(hit.cause);
    } else if (key == code::kSower) {
        objYC->open();
    } else {
        return false;
    }
    return true;
}

Cell Obj::GetPanziObjPos() const {
    // The cells of a group stand alone, whatever the level says of them.
    if (spongeOf(*this) != nullptr || _Obj_BZ || _Obj_BZ2) return data.pos;
    // The level numbers a block's cells 2 for right, 3 for below and 4 for diagonal; a cell marked
    // 4 therefore finds its anchor one up and one left. Any other mark gives the cell itself.
    const std::string quadrant(LevelManager::GetObjKey_1(data.pos.row, data.pos.col));
    if (quadrant == "2") return data.pos.left();
    if (quadrant == "3") return data.pos.up();
    if (quadrant == "4") return data.pos.up().left();
    return data.pos;
}

void Obj::RemoveCM() {
    const Obj* anchor = findAnchor(data.pos, &Obj::strawberryObj);
    if (anchor == nullptr) return;
    anchor->strawberryObj->Remove();
    anchor->DP_RemoveCMCount();
}

// Works on the anchor only, since it uses strawberryObj without a test and clears the block
// starting from this piece.
void Obj::DP_RemoveCMCount() const {
    if (!strawberryObj->PD_Count()) clearBlock(*this);
}

void Obj::RemovePANZI(const Hit& hit) {
    hitBlock(*this, &Obj::_Obj_panzi, hit, EndsOn::False);
}

void Obj::RemoveBQL(const Hit& hit) {
    hitBlock(*this, &Obj::_Obj_blp, hit, EndsOn::False);
}

void Obj::RemoveTM(const Hit& hit) {
    hitBlock(*this, &Obj::_Obj_TM, hit, EndsOn::False);
}

void Obj::RemoveCX(const Hit& hit) {
    hitBlock(*this, &Obj::_Obj_CX, hit, EndsOn::False);
}

void Obj::RemoveNW(const Hit& hit) {
    hitBlock(*this, &Obj::_Obj_NW, hit, EndsOn::True);
}

void Obj::RemoveYS(const Hit& hit) {
    hitBlock(*this, &Obj::_Obj_YS, hit, EndsOn::True);
}

// Side 3 makes the search reach two cells up and two to the left, and the clearing cover all nine
// cells.
void Obj::RemoveDeng(const Hit& hit) {
    hitBlock(*this, &Obj::_obj_deng, hit, EndsOn::True, kLampSide);
}

void Obj::RemoveNTGH() {
    const Obj* anchor = findAnchor(data.pos, &Obj::_Obj_TGH);
    if (anchor == nullptr) return;
    obj_tgh& chest = *anchor->_Obj_TGH;
    chest.Remove();
    if (!chest.PD_Count()) return;
    // Sent off before the block is cleared, while the chest still stands at its full size.
    ObjGeneration::instance->tghfly(chest.node().worldPosition());
    clearBlock(*anchor);
}

void Obj::RemoveBP(const Hit& hit) {
    Obj* anchor = findAnchor(data.pos, &Obj::_Obj_BP);
    if (anchor == nullptr) return;
    anchor->_Obj_BP->Remove(hit);
    // Run on the anchor, whose bremove flag then covers hits on all four cells.
    if (anchor->_Obj_BP->PD_Count()) anchor->run(anchor->IERmoveBP());
}

Routine Obj::IERmoveBP() {
    // Hits during the two seconds of the fuse start this routine again, and all but the first end
    // here, so the block blasts once.
    if (std::exchange(bremove, true)) co_return;
    co_await seconds(kFuseSeconds);
    _Obj_BP->RemoveOK();
    clearBlock(*this);
    // The cells empty long after the hit that lit the fuse, so the fall has to be started here.
    DropManager::instance->StartDetectDrop();
}

void Obj::RemoveNT(const Hit& hit) {
    Obj_NT& sponge = *spongeOf(*this);
    // The order matters: a hit that changed nothing must not reach PD_Count, which would start the
    // swelling anew on a sponge that has already lost its bubbles.
    if (!sponge.Remove(hit) || sponge.PD_Count()) return;
    GameUI::instance->nttime = Ulti::gethaomiao();
    run(IERmoveNT());
}

Routine Obj::IERmoveNT() {
    co_await seconds(kFirstPopSeconds);
    // The pop of a neighbour can have taken this sponge during the wait.
    if (!isOnBoard()) co_return;
    AudioManage::Play3DME("obj_berrybox");
    popSponge();
}

// Pops the sponge whatever bubbles it still has, which is how one emptied sponge brings down its
// whole group. The time is stamped here and again at the pop, so nttime follows the latest step of
// the spread.
void Obj::RmoveNT(float delay) {
    GameUI::instance->nttime = Ulti::gethaomiao();
    run(IEremoveNT(delay));
}

Routine Obj::IEremoveNT(float delay) {
    co_await seconds(delay);
    // Several neighbours can have set this cell off.
    if (!isOnBoard()) co_return;
    GameUI::instance->nttime = Ulti::gethaomiao();
    popSponge();
}

void Obj::popSponge() {
    spongeOf(*this)->RemoveOK();
    // The cell is vacated before the neighbours are gathered, so the spread does not come back to
    // it.
    dismantle(*this);

    Pieces neighbours;
    ObjGeneration::instance->IsGroundNT(neighbours, data.pos.row, data.pos.col, data.key);
    float next = 0;
    // The delays add up: three neighbours pop after 0.1, 0.2 and 0.3 seconds, and each then sets
    // off its own neighbours in the same way.
    for (const Ref<Obj>& neighbour : neighbours) neighbour->RmoveNT(next += kNextPopSeconds);
    DropManager::instance->StartDetectDrop();
}

void Obj::RemoveBZ() {
    (_Obj_BZ ? _Obj_BZ : _Obj_BZ2)->Remove();
}

void Obj::RemoveJD() {
    // A cell without a component of its own passes the hit to the head it is linked to; with
    // neither, nothing happens.
    if (const Ref<Obj_DJ>& head = _Obj_DJ ? _Obj_DJ : MainDJ) head->Remove();
}

void Obj::RemoveXJD(const Hit& hit) {
    if (const Ref<Obj_XDJ>& head = _Obj_XDJ ? _Obj_XDJ : MainXDJ) head->Remove(hit);
    // Asked only where this cell carries the component, so a hit on a body cell plays no sound
    // here.
    if (_Obj_XDJ && _Obj_XDJ->PD_Count()) AudioManage::Play3DME("obj_berrybox");
}

// Does nothing on a piece that is no eel, so it can be called on any piece; RemoveMaozi below
// keeps the same rule.
void Obj::RemoveMQ() {
    if (obj_MQ) obj_MQ->Add();
}

void Obj::RemoveMaozi(int addcount) {
    if (_obj_maozi) _obj_maozi->Add(addcount);
}

}  // namespace ostrel
