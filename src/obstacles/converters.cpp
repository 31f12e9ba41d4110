/*
 * Counts charges on pieces and sends off conversions when three are reached. obj_maozi keeps its
 * count in number and shows it on a Gauge; the other two share StagedConverter, whose index runs
 * from 1 to 3 and also picks the picture. The hat and the vent draw on allowances held in
 * LevelManager and not by the piece; the pod has none.
 */
#include "obstacles/converters.h"

#include "board/codes.h"
#include "board/level.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "obstacles/breakage.h"
#include "obstacles/conversion.h"

namespace ostrel {

namespace {

constexpr int kChargesToFire = 3;
constexpr int kItemsFired = 3;
// Cinders can be made a little beyond what the goal asks for, since some will be hard to reach.
constexpr int kLowestCinderAllowance = -4;

}  // namespace

void Gauge::build(Node& parent) {
    node_ = parent.addChild("Gauge", {0, -0.28f});
    node_->add<Sprite>("obstacles/gauge");
    for (const float x : {-0.11f, 0.f, 0.11f})
        node_->addChild("Charge", {x, 0}).add<Sprite>("obstacles/gauge_charge");
    show(0);
}

void Gauge::show(int charges) const {
    for (int i = 0; i < node_->childCount(); ++i) node_->child(i).setActive(i < charges);
}

void Gauge::hide() const {
    node_->setActive(false);
}

void obj_maozi::onAttach() {
    hat_ = addPart("obstacles/hat");
    badge_ = addPart(creatureOf(colourOf(code::kViolet)), {0, 6}, 0.38f).node();
    gauge_.build(node());
}

void obj_maozi::Add(int addcount) {
    if (close) return;
    flinch();
    AudioManage::Play3DME("charge_up");
    number += addcount;
    showIndex(number);
    if (number < kChargesToFire) return;
    // Any surplus is dropped: 2 charges and 2 more make 4, which fire once and leave none. The
    // lights stay on until the next charge, or until MaoziSKill has sent its items.
    number = 0;
    LevelManager::instance->iAddcolorZ -= kItemsFired;
    playChips(material::kSparkle, position());
    run(MaoziSKill());
}

Routine obj_maozi::MaoziSKill() {
    co_await sendConversions(Conversion::Violet, position(), kItemsFired);
    showIndex(number);
}

void obj_maozi::showIndex(int index) const {
    if (!close) gauge_.show(index);
}

void obj_maozi::closemz() {
    if (std::exchange(close, true)) return;
    flinch();
    hat_->picture = "obstacles/hat_spent";
    shed(*badge_);
    gauge_.hide();
}

void StagedConverter::wear(std::string_view pictureStem) {
    // Kept as a view, so the text must outlive the piece, as a literal does.
    pictureStem_ = pictureStem;
    ngimg_ = addPart({});
    showCharges();
}

bool StagedConverter::charge() {
    flinch();
    AudioManage::Play3DME("charge_up");
    // Goes 1, 2, 3, 1: the third charge brings it back to 1, which is what the caller is told.
    index = index % kChargesToFire + 1;
    return index == 1;
}

void StagedConverter::showCharges() {
    ngimg_->picture = std::string(pictureStem_) + std::to_string(index - 1);
}

void Obj_NG::open() {
    if (!openstate) return;
    LevelManager& level = *LevelManager::instance;
    if (charge()) {
        // An allowance of -4 still fires and becomes -7; from -5 down, a full charge shuts the
        // vent instead.
        if (level.iAddNG < kLowestCinderAllowance || !level.isNG) {
            forgiveGoal(code::kConverter);
            level.isNG = false;
            openstate = false;
        } else {
            playChips(material::kEmber, position());
            run(sendConversions(Conversion::Cinder, position(), kItemsFired));
            level.iAddNG -= kItemsFired;
        }
    }
    // While isNG is false, a vent that starts from 1 goes to 2 and is put back at each hit, so it
    // never fills.
    if (!level.isNG) index = 1;
    showCharges();
}

void Obj_YC::open() {
    if (charge()) {
        playChips(material::kLeaf, position());
        run(sendConversions(Conversion::Grass, position(), kItemsFired));
    }
    showCharges();
}

}  // namespace ostrel
