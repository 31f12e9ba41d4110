/*
 * Shows one goal's picture and count, and answers each change of the count. Init or initListed
 * fills the item in, and from then on RefreshCount takes the new numbers, moves the picture, and
 * swaps the number for a tick at 0 or less. A listed goal that is met also clears its flags on the
 * level and starts a sweep for each piece code of its family.
 */
#include "play/goal_counter.h"

#include <algorithm>
#include <array>

#include "board/codes.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/draw_order.h"
#include "frame/puppets.h"
#include "resolution/board_view.h"
#include "resolution/gravity.h"
#include "resolution/removal.h"

namespace ostrel {

using namespace board_view;

namespace {

constexpr float kPulseStep = 0.2f;
constexpr float kSweepDelay = 0.1f;
constexpr float kSweepStep = 0.01f;
constexpr float kSweepPause = 5;
constexpr int kSweeps = 2;  // the second catches what has fallen in since the first

using Codes = std::array<std::string_view, 3>;

// Obstacles that would only be in the way once their goal is met.
constexpr Codes kSweptFamilies[] = {
    {code::kEgg},
    {code::kHelmet},
    {code::kGem1, code::kGem2},
    {code::kOysterShut, code::kOysterOpen},
    {code::kFlapOpen, code::kFlapShut},
    {code::kAmphora1, code::kAmphora2},
    {code::kAnemone2, code::kAnemone1},
    {code::kBarrel1, code::kBarrel2, code::kBarrel3},
    {code::kBringDown},
};

// Either state of an obstacle finds the whole family: kGem2 gives kGem1 and kGem2. Unused places
// of the array stay empty, and ClearNow skips them. The converter is a case of its own, as the
// pieces swept for it do not include its own code.
Codes sweptBy(std::string_view goal) {
    if (goal == code::kConverter) return {code::kConverted1, code::kConverted2};
    for (const Codes& family : kSweptFamilies) {
        if (std::ranges::find(family, goal) != family.end()) return family;
    }
    return {};
}

}  // namespace

Skeleton* addGoalPuppet(Node& host, int kind) {
    const auto goalKind = static_cast<LevelsType>(kind);
    if (goalKind != LevelsType::Collect && goalKind != LevelsType::FallingFish) return nullptr;
    Skeleton& puppet =
        AnimPuppet::AddToGameObject(host, goalKind == LevelsType::FallingFish ? "diaoluoyu" : "heiqie");
    puppet.play("fish1", true);
    return &puppet;
}

void TargetItem::Init(int kind, int number, Picture picture) {
    MyKey = kind;
    image->picture = picture;
    initPuppet();
    showCount(number);
}

// Puppet and still picture exclude each other. Whether renwuani_ is set also decides how
// RefreshCount answers an item.
void TargetItem::initPuppet() {
    renwuani_ = addGoalPuppet(*puppetrenwu, MyKey);
    image->node().setActive(!renwuani_);
}

void TargetItem::initListed(std::string_view goalKey, int number, Picture picture) {
    key = goalKey;
    image->picture = picture;
    showCount(number);
}

void TargetItem::showCount(int number) {
    numberint = number;
    numberText->setText(std::to_string(number));
}

void TargetItem::RefreshCount(int number) {
    if (renwuani_) {
        puppetok();
    } else {
        pulse();
    }
    showCount(number);
    const bool done = number <= 0;
    numObj->setActive(!done);
    yesObj->setActive(done);
    openani->setBool("over", done);
    if (done) yesok();
}

// A single goal has no key, so it gets the sound but no sweep.
void TargetItem::yesok() {
    AudioManage::Play3DME("renwuok");
    if (!key.empty()) ClearNow();
}

void TargetItem::puppetok() {
    AudioManage::Play3DME("rw1");
    if (static_cast<LevelsType>(MyKey) != LevelsType::FallingFish) return;
    renwuani_->play("zorvex");
    renwuani_->play("fish1", true, {}, 1);
}

void TargetItem::pulse() {
    Node& picture = image->node();
    // A pulse lasts 0.6 seconds, and the next item may arrive sooner. Two running pulses would
    // pull the scale in different directions.
    tween::killAll(picture);
    Sequence()
        .then(tween::scale(picture, 0.7f, kPulseStep))
        .then(tween::scale(picture, 1.2f, kPulseStep))
        .then(tween::scale(picture, 1, kPulseStep));
}

// CalcDown passes over a kind of piece whose flag is off, so the flags for flaps and oysters
// cleared here also end the recount of their allowance.
void TargetItem::ClearNow() {
    LevelManager& running = level();
    if (key == code::kBalloon) running.isNQW = false;
    if (key == code::kLamp1) running.isdeng = false;
    if (key == code::kFlapOpen) running.isHDJ = false;
    if (key == code::kOysterShut) running.isDL = false;
    for (const std::string_view swept : sweptBy(key)) {
        // The code is passed as a string of its own, since the routine goes on long after this
        // loop has ended.
        if (!swept.empty()) run(RemoveClear(std::string(swept)));
    }
    if (key == code::kViolet && running.isNMAOZI) board().closeMaoziAll();
}

Routine TargetItem::RemoveClear(std::string sweptCode) {
    co_await seconds(kSweepDelay);
    for (int sweep = 0; sweep < kSweeps; ++sweep) {
        for (const Ref<Obj>& piece : board().objArray) {
            // Cells can be empty, and a piece's key is read only when its turn comes, after the
            // waits for those before it.
            if (!piece || piece->data.key != sweptCode) continue;
            RemoveManager::instance->KillObj(piece);
            // One piece at a time: 20 of them take at least 0.2 seconds.
            co_await seconds(kSweepStep);
        }
        // Falling starts only after the whole pass, and the pause gives it time before the next
        // pass looks again.
        DropManager::instance->StartDetectDrop();
        co_await seconds(kSweepPause);
    }
}

void TargetItem::SetHightLayer() {
    node().setOrder(draw_order::kTutorialFocus);
}

void TargetItem::ClearHightLayer() {
    node().clearOrder();
}

}  // namespace ostrel
