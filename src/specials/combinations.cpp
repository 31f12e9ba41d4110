// What two swapped special pieces do together. The pair itself is removed without firing.
#include <algorithm>
#include <array>

#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/draw_order.h"
#include "resolution/effects.h"
#include "resolution/flights.h"
#include "resolution/removal.h"
#include "specials/area_queries.h"
#include "specials/cell_lookups.h"
#include "specials/cell_marks.h"
#include "specials/hits.h"
#include "specials/special_pieces.h"
#include "specials/target_choice.h"

namespace ostrel {

namespace {

constexpr float kCrossDelay = 0.1f;

constexpr float kBigCrossMerge = 0.3f;
constexpr float kBigCrossPush = 0.2f;
constexpr float kBigCrossTail = 1;

constexpr float kDoubleBombCharge = 1.5f;
constexpr float kDoubleBombFuse = 0.1f;
constexpr float kDoubleBombTail = 0.3f;
constexpr float kHandOverSeconds = 0.12f;  // the pieces fade as the effect's own mines appear

constexpr int kFlockSize = 3;
constexpr float kTakeOffTail = 0.5f;
constexpr float kAirliftTail = 1;

constexpr float kDoubleColourCharge = 2.8f;
constexpr float kRingInterval = 0.1f;
constexpr float kRingsTail = 1;
constexpr float kBoardBlastTail = 0.15f;
// Empty rings in total, not in a row, that end the search in CC_SkillDesAllObj.
constexpr int kEmptyRingLimit = 3;

struct BigCrossLine {
    Cell offset;
    AllSkillType kind;
};
// Three neighbouring rows and three neighbouring columns. Around a centre at row 4, column 4 these
// are rows 3 to 5 and columns 3 to 5.
constexpr std::array<BigCrossLine, 6> kBigCross{{{{0, 0}, AllSkillType::H_SKILL},
                                                 {{0, 0}, AllSkillType::V_SKILL},
                                                 {{-1, 0}, AllSkillType::H_SKILL},
                                                 {{1, 0}, AllSkillType::H_SKILL},
                                                 {{0, -1}, AllSkillType::V_SKILL},
                                                 {{0, 1}, AllSkillType::V_SKILL}}};

// The hittable border of a square: top row, bottom row, left column, right column.
std::vector<Cell> ringAround(Cell centre, int radius) {
    // The rows take the corners and the columns leave them out, so no cell is listed twice. Radius
    // 1 tries 3 + 3 + 1 + 1 = 8 cells, radius 2 tries 5 + 5 + 3 + 3 = 16. Cells that fail the
    // check are left out, so a ring can be shorter or empty.
    std::vector<Cell> ring;
    const auto take = [&](int row, int col) {
        if (Ulti::CheckGroudHVT_Skill(centre + Cell{row, col})) ring.push_back(centre + Cell{row, col});
    };
    for (const int row : {radius, -radius}) {
        for (int col = -radius; col <= radius; ++col) take(row, col);
    }
    for (const int col : {-radius, radius}) {
        for (int row = 1 - radius; row < radius; ++row) take(row, col);
    }
    return ring;
}

void fadeLook(const Obj& piece) {
    for (const Ref<Node>& look : piece.otherObj->children()) tween::fade(*look, 0, kHandOverSeconds);
}

}  // namespace

// Where the second piece lies as seen from the first. Rows grow upwards: from row 3 to row 4 is
// Above. Columns count only when the rows are equal.
Side SkillManager::Pair::side() const {
    if (first.cell.row != second.cell.row)
        return first.cell.row < second.cell.row ? Side::Above : Side::Below;
    return first.cell.col < second.cell.col ? Side::Right : Side::Left;
}

// Both pieces are marked as waiting for removal at once, before any routine pauses. In the result,
// second.position is where the first piece is heading, while second.cell is the partner's own cell
// on the board. Effects start from that position and areas are measured from first.cell, so the
// two agree on the spot.
SkillManager::Pair SkillManager::holdPair(const Ref<Obj>& obj1, const Ref<Obj>& obj2) {
    obj1->data.objState = ObjState::WaitRemove;
    obj2->data.objState = ObjState::WaitRemove;
    // The swap has only just begun to play, so the partner still shows where the first piece is going.
    return {originOf(obj1), {obj2->node().worldPosition(), obj2->data.pos, obj2}};
}

void SkillManager::raisePair(const Pair& pair) {
    pair.first.piece->SetOrderLayer(true, draw_order::kRaisedPieces);
    pair.second.piece->SetOrderLayer(true, draw_order::kRaisedPieces);
}

void SkillManager::removePair(const Pair& pair, SkillType cause) {
    removeUnfired(pair.second.piece, cause);
    removeUnfired(pair.first.piece, cause);
}

// As in the other triggers that use holdPair, the pair is held while the argument is evaluated, so
// both pieces are marked before the routine starts.
void SkillManager::TriggerSkill_4(Ref<Obj> obj1, Ref<Obj> obj2) {
    launch(Skill_LittleHV(holdPair(obj1, obj2)));
}

void SkillManager::TriggerSkill_5(Ref<Obj> obj1, Ref<Obj> obj2) {
    launch(Skill_BigHV(holdPair(obj1, obj2)));
}

void SkillManager::TriggerSkill_6(Ref<Obj> obj1, Ref<Obj> obj2) {
    launch(Skill_Big_Tian(holdPair(obj1, obj2)));
}

void SkillManager::TriggerSkill_XX(Ref<Obj> obj1, Ref<Obj> obj2) {
    launch(Skill_XX(holdPair(obj1, obj2)));
}

void SkillManager::TriggerSkill_LX(Ref<Obj> obj1, Ref<Obj> obj2) {
    launch(Skill_LX(holdPair(obj1, obj2)));
}

void SkillManager::TriggerSkill_XH(Ref<Obj> obj1, Ref<Obj> obj2) {
    launch(Skill_XH(holdPair(obj1, obj2)));
}

void SkillManager::TriggerSkill_XV(Ref<Obj> obj1, Ref<Obj> obj2) {
    launch(Skill_XV(holdPair(obj1, obj2)));
}

// Takes both positions from the cells and does not hold the pair, because the routine kills both
// pieces before its first wait.
void SkillManager::AddBigC_Skill(Ref<Obj> obj1, Ref<Obj> obj2) {
    launch(IEAddBigC_Skill({originOf(obj1), originOf(obj2)}));
}

Routine SkillManager::Skill_LittleHV(Pair pair) {
    const std::string rowId = lineSkillId(*pair.first.piece);
    const std::string columnId = lineSkillId(*pair.first.piece);
    raisePair(pair);
    co_await seconds(kCrossDelay);
    removePair(pair, SkillType::H_SKILL);
    AudioManage::Play3DME("hvhit");
    using enum AllSkillType;
    // Row and column run side by side, both through the first piece's cell. This routine does not
    // wait for them; each counts as an activity of its own.
    launch(SkillRemoveIE_HV(pair.first, lineThrough(pair.first.cell, H_SKILL), H_SKILL, rowId));
    launch(SkillRemoveIE_HV(pair.first, lineThrough(pair.first.cell, V_SKILL), V_SKILL, columnId));
}

Routine SkillManager::Skill_BigHV(Pair pair) {
    // Decides only which way the effect lies. The hits are the same for both: three rows and three
    // columns.
    const bool hasRow = pair.first.piece->data.skillType == SkillType::H_SKILL ||
                        pair.second.piece->data.skillType == SkillType::H_SKILL;
    raisePair(pair);
    removePair(pair, SkillType::T_SKILL);
    BuildSkillFx(pair.second.position, pair.second.cell,
                 hasRow ? AllSkillType::TH_Skill : AllSkillType::TV_Skill, pair.side());
    AudioManage::Play3DME("tnt1");
    co_await seconds(kBigCrossMerge);
    ObjDeviationAnim(pair.second.position);
    co_await seconds(kBigCrossPush);

    AudioManage::PlayME("tnt3");
    const std::string skillid = newSkillId("THV");
    // All six lines start in the same frame and share one id.
    for (const auto& [offset, kind] : kBigCross) {
        const Cell cell = pair.first.cell + offset;
        launch(
            SkillRemoveIE_THVBIG({board_view::centreOf(cell), cell}, lineThrough(cell, kind), kind, skillid));
    }
    AudioManage::Play3DME("hvhit");
    co_await endOfFrame();
    co_await seconds(kBigCrossTail);
    TriggerSkillEnd();
}

Routine SkillManager::Skill_Big_Tian(Pair pair) {
    AudioManage::Play3DME("tnt_tnt_combo");
    raisePair(pair);
    fadeLook(*pair.first.piece);
    fadeLook(*pair.second.piece);
    FxGeneration::instance->play(FxGeneration::TTMAxAni, pair.second.position, kDoubleBombCharge);
    // The warning lasts 1.5 + 0.1 = 1.6 s, the charge and the fuse together, so the glow is
    // strongest just as the cells are hit. Change either wait and this sum must follow.
    marks_->warn(Ulti::GetObjBigGround_Tian9_9(pair.first.cell), kDoubleBombCharge + kDoubleBombFuse);
    co_await seconds(kDoubleBombCharge);

    removePair(pair, SkillType::T_SKILL);
    // Asked for again rather than kept from the warning, because the board may have changed during
    // the charge.
    const Cells area = Ulti::GetObjBigGround_Tian9_9(pair.first.cell);
    spreadTiles(area, {pair.first.cell, pair.second.cell});
    BuildSkillFx(pair.second.position, pair.second.cell, AllSkillType::TT_Skill);
    const std::string skillid = newSkillId("TT");
    co_await seconds(kDoubleBombFuse);
    // The pair is gone by now, so these hits reach only what else is in the area, and special
    // pieces there fire in their turn.
    for (const Cell cell : area) hitCell(cell, pair.first.piece, SkillType::L_SKILL, skillid);
    co_await endAfter(kDoubleBombTail);
}

Routine SkillManager::Skill_XX(Pair pair) {
    raisePair(pair);
    removePair(pair, SkillType::X_SKILL);
    SkillXplayNoFlay(pair.second, pair.first.cell);
    // Three planes leave from the same spot in the same frame, told apart by their index.
    for (int index = 0; index < kFlockSize; ++index) {
        AudioManage::PlayME("flyfly");
        movetoRemoveX(pair.second.position, index, kFlockGateMilliseconds);
    }
    co_await endAfter(kTakeOffTail);
}

Routine SkillManager::Skill_LX(Pair pair) {
    return airlift(pair, SkillType::L_SKILL, Ulti::GetObjGround_TANDL_SkillMax);
}

Routine SkillManager::Skill_XH(Pair pair) {
    return airlift(pair, SkillType::H_SKILL, Ulti::GetObjGround_H_SkillMax);
}

Routine SkillManager::Skill_XV(Pair pair) {
    return airlift(pair, SkillType::V_SKILL, Ulti::GetObjGround_V_SkillMax);
}

// Shared by the three pairings of a plane with a bomb, a row or a column. The cargo decides the
// look of the plane and what it is sent with, and chooseTarget picks the cell it flies to. The
// pair is removed before the target is chosen, so neither piece is on the board to be picked.
Routine SkillManager::airlift(Pair pair, SkillType cargo, Cell (*chooseTarget)()) {
    // A bomb as cargo is also given as the cause of the removal; for a row or a column the plane
    // is the cause.
    removePair(pair, cargo == SkillType::L_SKILL ? cargo : SkillType::X_SKILL);
    Node& plane = instantiate(FlyGeneration::flyfeiji2Prefab, *FlyGeneration::instance->flyParent);
    SkillXplayNoFlay(pair.second, pair.first.cell);
    plane.setPosition(pair.second.position)
        .require<Flyfeijiobj2obj>()
        .setPrite(cargo, static_cast<int>(pair.side()));
    movetoRemove2Obj(plane, chooseTarget(), cargo);
    co_await seconds(kTakeOffTail);
    co_await endOfFrame();
    // The waits are fixed at about 1.5 s in all and do not depend on how long the plane flies.
    co_await seconds(kAirliftTail);
    TriggerSkillEnd();
}

Routine SkillManager::IEAddBigC_Skill(Pair pair) {
    // Stays set beyond this routine: CC_Des clears it after the last ring.
    isCCSillIng = true;
    const Vec2 middle = (pair.first.position + pair.second.position) / 2;
    AudioManage::Play3DME("lightball_lightball_combo");
    RemoveManager::instance->KillObj(pair.second.piece);
    RemoveManager::instance->KillObj(pair.first.piece);
    // The cells are settled before the long charge, but clearRing looks up what stands on them
    // only when their turn comes.
    const Rings rings = CC_SkillDesAllObj(pair.first.cell);
    FxGeneration::instance->Fx_CC_Play2(middle);
    co_await seconds(kDoubleColourCharge);
    FxGeneration::instance->Fx_CC_Skill2(middle);
    // Launched while this routine still counts as an activity, so busy() does not turn false
    // between the two.
    launch(CC_Des(rings));
    FxGeneration::instance->Fx_CC_Skill3(middle);
}

Routine SkillManager::CC_Des(Rings rings) {
    SkillUse_FX();
    const std::string skillid = newSkillId("CC");
    for (const Cells& ring : rings) {
        // The wait comes before the ring, so the first goes after 0.1 s and the eighth after 0.8
        // s.
        co_await seconds(kRingInterval);
        clearRing(ring, skillid);
    }
    co_await seconds(kRingsTail);
    co_await endOfFrame();
    // Cleared before gravity and the refresh are asked for, so that neither runs under the flag.
    isCCSillIng = false;
    requestGravity();
    RemoveManager::instance->RefreshRemoveObj();
}

void SkillManager::skillall(int row, int col) {
    launch(DesAll(CC_SkillDesAllObj({row, col})));
}

// Clears the same rings as CC_Des but all in one frame, and leaves isCCSillIng alone. The centre
// cell itself belongs to no ring and is not hit.
Routine SkillManager::DesAll(Rings rings) {
    SkillUse_FX();
    const std::string skillid = newSkillId("CC");
    for (const Cells& ring : rings) clearRing(ring, skillid);
    co_await seconds(kBoardBlastTail);
    co_await endOfFrame();
    requestGravity();
    RemoveManager::instance->RefreshRemoveObj();
}

// Pieces are removed unfired, so special pieces caught in a ring start no chain. A cell without a
// piece passes the hit on to its tile.
void SkillManager::clearRing(const Cells& ring, const std::string& skillid) {
    for (const Cell cell : ring) {
        marks_->flash(cell);
        if (Obj* piece = board_view::pieceAt(cell)) {
            removeUnfired(piece, SkillType::CC_SKILL, skillid);
        } else {
            RemoveManager::instance->hitTile(cell);
        }
    }
}

SkillManager::Rings SkillManager::CC_SkillDesAllObj(Cell centre) {
    Rings rings;
    // The radius minus the rings found is one more than the empty rings so far. If radii 1 to 4
    // have cells and 5 to 7 have none, radius 7 is still tried, as 7 - 4 = 3, and radius 8 ends
    // the loop. Going on past an empty ring reaches cells that lie beyond a gap.
    for (int radius = 1; radius - std::ssize(rings) <= kEmptyRingLimit; ++radius) {
        Cells ring = ringAround(centre, radius);
        if (!ring.empty()) rings.push_back(std::move(ring));
    }
    return rings;
}

}  // namespace ostrel
