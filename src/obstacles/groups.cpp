/*
 * Holds two kinds of one-cell obstacle that end as a group, each in its own way. A sponge only
 * counts down its own bubbles; its owner asks PD_Count after a hit that told, and later calls
 * RemoveOK on each cell as the pop spreads. A bed settles the matter itself: once its dollar is
 * taken it gathers its group and breaks all of it if no dollar remains.
 */
#include "obstacles/groups.h"

#include <algorithm>

#include "board/codes.h"
#include "board/piece.h"
#include "board/piece_board.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "obstacles/breakage.h"

namespace ostrel {

namespace {

// The piece must carry one of the two, since the second field is used without a test.
Obj_BZ& bedOf(const Obj& piece) {
    return piece._Obj_BZ ? *piece._Obj_BZ : *piece._Obj_BZ2;
}

}  // namespace

void Obj_NT::onAttach() {
    addPart(piece().data.key == code::kLayeredGroup ? "obstacles/sponge" : "obstacles/sponge_green");
    // Two rows of two make the four that max starts from; the numbers must agree, as each step of
    // max sheds one bubble.
    for (const float y : {-14.f, 16.f}) {
        for (const float x : {15.f, -15.f})
            removesprite_.emplace_back(addPart("obstacles/sponge_bubble", {x, y}).node());
    }
}

bool Obj_NT::Remove(const Hit& hit) {
    if (max <= 0 || !firings_.admits(hit)) return false;
    flinch();
    // A cannon shot with 3 bubbles left goes round three times and leaves 0, while another hit
    // leaves 2.
    do {
        playChips(material::kGlass, shedLast(removesprite_), 0.6f);
    } while (--max > 0 && hit.isCannonShot());
    if (max > 0) playRustle();
    return true;
}

bool Obj_NT::PD_Count() const {
    if (max > 0) return true;
    tween::scale(node(), node().scale() * 1.25f, 0.45f).ease(Ease::InQuad);
    return false;
}

void Obj_NT::RemoveOK() const {
    AudioManage::Play3DME("guizipotion_container_break");
    // Both colours of sponge count toward the one goal.
    countGoal(code::kLayeredGroup, position());
    playBreak(piece().data.key == code::kLayeredGroup ? material::kCoral : material::kMoss, position());
}

void Obj_BZ::onAttach() {
    addPart(piece().data.key == code::kMarkedGroup ? "obstacles/dollar_bed" : "obstacles/dollar_bed_clay");
    yyq_ = addPart("obstacles/sand_dollar").node();
}

void Obj_BZ::Remove() {
    if (std::exchange(removestate, true)) return;
    playChips(material::kShell, shed(*yyq_), 0.8f);
    countGoal(code::kMarkedGroup, position());
    playRustle();
    ddall();
}

void Obj_BZ::ddall() const {
    AudioManage::Play3DME("obj_berrybox");
    Pieces group{piece()};
    ObjGeneration::instance->IsGroundBZ(group, cell().row, cell().col, piece().data.key);
    for (const Ref<Obj>& member : group) bedOf(*member).dd();
    // With three beds and one dollar left, the beds only flinch; taking that dollar makes every
    // removestate true, and all three break together.
    if (!std::ranges::all_of(group, [](const Ref<Obj>& member) { return bedOf(*member).removestate; }))
        return;

    AudioManage::Play3DME("guizipotion_container_break");
    for (const Ref<Obj>& member : group) bedOf(*member).RemoveMe();
}

void Obj_BZ::RemoveMe() const {
    playBreak(piece().data.key == code::kMarkedGroup ? material::kPlum : material::kClay, position());
    dismantle(piece());
}

}  // namespace ostrel
