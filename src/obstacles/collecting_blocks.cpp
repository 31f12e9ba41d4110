/*
 * Takes blocks apart hit by hit. Except for obj_tgh, which counts hits and changes its picture,
 * each block lists its parts in onAttach and sheds them from the end of the list, so those added
 * last go first. Remove decides whether a hit counts, and PD_Count then tells whether the block is
 * finished. In LiddedBlock, Obj_TM and Obj_NW that question also sets off the block's end, and
 * does so again if it is asked again.
 */
#include "obstacles/collecting_blocks.h"

#include "board/codes.h"
#include "board/level.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "obstacles/breakage.h"
#include "resolution/flights.h"
#include "specials/special_pieces.h"

namespace ostrel {

namespace {

constexpr float kBlockSize = 2;  // cells
constexpr float kItemSize = 0.7f;

}  // namespace

void Obj_Strawberry::onAttach() {
    addPart("obstacles/basket");
    for (const float y : {-36.f, 2.f, 40.f}) {
        for (const float x : {38.f, 0.f, -38.f}) {
            strawberryObjs_.emplace_back(addPart("obstacles/berry", {x, y}, 0.58f).node());
        }
    }
}

void Obj_Strawberry::Remove() {
    if (strawberryObjs_.empty()) return;
    flinch();
    const Vec2 from = shedLast(strawberryObjs_);
    playChips(material::kLeaf, from, kItemSize);
    FlyGeneration::instance->NewFlyObj(LevelsType::Strawberries, from);
    if (strawberryObjs_.empty()) playChips(material::kWood, position(), kBlockSize);
}

bool LiddedBlock::PD_Count() const {
    if (!entries_.empty()) return true;
    playBreak(contents_.frameMaterial, position(), kBlockSize);
    return false;
}

void LiddedBlock::takeOne() {
    if (entries_.empty()) return;
    flinch();
    const Vec2 from = shedLast(entries_);
    // The lid is the last entry and so the first shed; each entry after it is credited to the
    // goal. The vault's seven entries thus take seven calls and earn six.
    if (std::exchange(first_, false)) {
        playChips(contents_.lidMaterial, from, kBlockSize);
    } else {
        creditGoal(contents_.goal, from);
        playBreak(contents_.itemMaterial, from, kItemSize);
    }
}

void Obj_panzi::onAttach() {
    contents_ = {code::kPlateBlock, material::kTeal, material::kShell, material::kWood};
    addPart("obstacles/cabinet");
    for (const float y : {-28.f, 28.f}) {
        for (const float x : {-35.f, -17.5f, 0.f, 17.5f, 35.f}) {
            entries_.emplace_back(addPart("obstacles/plate", {x, y}, 0.68f).node());
        }
    }
    entries_.emplace_back(addPart("obstacles/cabinet_doors").node());
}

void Obj_panzi::Remove(const Hit& hit) {
    if (entries_.empty()) return;
    // Chosen before takeOne, which clears first_.
    AudioManage::Play3DME(first_ ? "crate_break" : "pot_break");
    // A cannon shot at a full cabinet goes round eleven times, for the doors and ten plates;
    // another hit goes round once.
    do {
        takeOne();
    } while (hit.isCannonShot() && !entries_.empty());
}

void obj_blq::onAttach() {
    contents_ = {code::kVault, material::kSteel, material::kBrass, material::kPlum};
    addPart("obstacles/vault");
    for (const float y : {-36.f, 0.f, 36.f}) {
        for (const float x : {28.f, -28.f})
            entries_.emplace_back(addPart("obstacles/ingot", {x, y}, 0.78f).node());
    }
    entries_.emplace_back(addPart("obstacles/vault_grate").node());
}

void obj_blq::Remove(const Hit& hit) {
    if (hit.isMatch() && first_) return;
    // For causes above X_SKILL, a hit with the same skillid as the last accepted one is dropped;
    // for the rest the id is not compared.
    if (hit.cause > SkillType::X_SKILL && hit.skillid == lastskill_) return;
    lastskill_ = hit.skillid;
    AudioManage::Play3DME(first_ ? "metal_clang" : "coin_clink");
    takeOne();
}

void Obj_TM::onAttach() {
    addPart("obstacles/strongbox");
    for (const float y : {-32.f, 2.f, 36.f})
        bolts_.emplace_back(addPart("obstacles/strongbox_bolt", {44, y}).node());
}

void Obj_TM::Remove(const Hit& hit) {
    if (hit.isCannonShot()) {
        WJJRemoveTM();
        return;
    }
    if (hit.isMatch() || !firings_.admits(hit) || bolts_.empty()) return;
    AudioManage::Play3DME("piggy_break2");
    flinch();
    const Vec2 from = shedLast(bolts_);
    playChips(material::kRedPaint, from);
    if (bolts_.empty()) creditGoal(code::kStrongbox, from);
}

// Takes all the bolts at once, and credits the goal from the middle of the box, for no bolt is
// shed to start from.
void Obj_TM::WJJRemoveTM() {
    bolts_.clear();
    AudioManage::Play3DME("piggy_break2");
    creditGoal(code::kStrongbox, position());
}

bool Obj_TM::PD_Count() const {
    if (!bolts_.empty()) return true;
    playBreak(material::kSteel, position(), kBlockSize);
    return false;
}

void Obj_NW::onAttach() {
    addPart("obstacles/igloo");
    for (const float y : {-40.f, -6.f}) {
        for (const float x : {16.f, -16.f})
            posSPR_.emplace_back(addPart("obstacles/igloo_brick", {x, y}).node());
    }
}

void Obj_NW::Remove(const Hit& hit) {
    if (!firings_.admits(hit) || max <= 0) return;
    // checktime is asked on every hit that gets this far, but only a match is turned away by its
    // answer.
    if (!matches_.checktime() && hit.isMatch()) return;
    --max;
    playClink();
    flinch();
    // Five hits, but four bricks: the first four leave max at 4 to 1 and shed one each, and the
    // fifth brings it to 0 with none left to shed.
    if (max > 0) playChips(material::kTeal, shedLast(posSPR_), kItemSize);
}

bool Obj_NW::PD_Count() const {
    if (max > 0) return false;
    playChips(material::kShell, position(), kBlockSize);
    SkillManager::insance->XNFlyTOp(position());
    AudioManage::Play3DME("guizipotion_container_break");
    return true;
}

void obj_tgh::onAttach() {
    ngimg_ = addPart("obstacles/chest_0");
}

void obj_tgh::Remove() {
    if (!hits_.checktime()) return;
    // Counted first, so that PD_Count below includes this hit: the first three show chest_1 to
    // chest_3, and the fourth makes index_ 4 and returns before a picture is asked for.
    ++index_;
    flinch();
    playChips(material::kWood, position(), PD_Count() ? kBlockSize : 1);
    if (PD_Count()) return;
    AudioManage::Play3DME("crate_break");
    ngimg_->picture = "obstacles/chest_" + std::to_string(index_);
}

}  // namespace ostrel
