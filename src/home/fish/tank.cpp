/*
 * Keeps the fish swimming, brings one to the front and lets hungry ones beg. Anim() starts one leg
 * of a swim, and the end of that leg calls Anim() again, so a fish moves on until Click() stops
 * its tweens. A fish at the front stays there until Anim() is called again. The tank wakes with
 * the saved fish, adds bought ones, and picks the fish to feed.
 */
#include "home/fish/tank.h"

#include <algorithm>

#include "engine/engine.h"
#include "frame/kit/kit.h"
#include "frame/panel_manager.h"
#include "frame/puppets.h"
#include "home/fish/close_up.h"
#include "home/fish/shop.h"
#include "home/home_screen.h"
#include "home/pager.h"

namespace ostrel {

namespace {

// The tank's unit in design pixels. It is narrow, so that the fish turn in view, between the side buttons.
constexpr Vec2 kUnit{39, 50};
// Heights and turns are in tank units: a turn at 6 lies 234 pixels from the middle, and heights
// run from -400 to 200.
constexpr float kLowest = -8;
constexpr float kHighest = 4;
constexpr float kNearestTurn = 5.5f;
constexpr float kFurthestTurn = 6.5f;
constexpr Vec2 kFront{0, -2 * kUnit.y};

constexpr float kSwimmingScale = 0.7f;
constexpr float kFrontScale = 2;
constexpr float kSettleSeconds = 3;

// The skeleton's tracks above the first, which swims.
constexpr int kTurnTrack = 1;
constexpr int kBegTrack = 2;

}  // namespace

FishItem& FishItem::addTo(Node& tank, OwnedFish saved) {
    Node& node = tank.addChild(saved.name()).setSize({190, 140}).setOrder(1).setScale(kSwimmingScale);
    auto& fish = node.add<FishItem>(saved);
    node.add<Button>(ON_CLICK_OF(fish, FishItem::Click));
    fish.halo_ = kit::icon(node, "ui/halo", {-12, 0}, 400).node().setAlpha(0).setActive(false);
    fish.skeletonAnimation = AnimPuppet::AddToGameObject(node.addChild("Body"), "tank_fish");
    fish.skeletonAnimation->setSkin(kFishKinds.at(saved.kind).look);
    // So that a shoal does not beat its tails in step.
    fish.skeletonAnimation->setSpeed(randomFloat(0.88f, 1.12f));
    return fish;
}

void FishItem::Anim() {
    // Lies between a new fish's 1.4 and the front's 2, so only a fish that has grown at the front
    // takes swimAway().
    constexpr float kAtTheFront = 1.5f;
    tween::killAll(node());
    if (halo_->active()) light(false);
    const float pace = randomFloat(4, 10) / 10;
    if (node().scale().x >= kAtTheFront) {
        swimAway(pace);
    } else {
        swimAcross(pace);
    }
}

void FishItem::swimAway(float pace) {
    skeletonAnimation->play("fan", true);
    // The scale ends at 0.7, below kAtTheFront, so the next Anim() sends the fish across.
    tween::scale(node(), kSwimmingScale, randomFloat(4, 7) * pace).onComplete({this, &FishItem::Anim});
    tween::depth(node(), 0, kSettleSeconds);
}

void FishItem::swimAcross(float pace) {
    const bool right = node().position().x <= 0;
    const float x = randomFloat(kNearestTurn, kFurthestTurn);
    const Vec2 target{right ? x : -x, randomFloat(kLowest, kHighest)};
    face(right);
    skeletonAnimation->play(right ? "ce_1" : "ce_2", true);
    tween::scale(node().setDepth(0), kSwimmingScale, kSettleSeconds);
    // The length is taken in units, before scaling: a target of {6, -8} has length 10 and gives 6
    // to 19 seconds, times the pace.
    tween::move(node(), target * kUnit, randomFloat(6, 9 + target.length()) * pace)
        .ease(Ease::InOutSine)
        .onComplete({this, &FishItem::Anim});
}

// Head-on a fish still has some width, so it is mirrored before it gets any thinner than that.
void FishItem::face(bool right) {
    constexpr float kHeadOnWidth = 0.42f;
    constexpr float kSeconds = 0.5f;
    // Stores the new heading and leaves if it equals the old one, so a fish does not turn without
    // need.
    if (std::exchange(facesRight_, right) == right) return;
    Node& body = skeletonAnimation->node();
    const float side = right ? 1 : -1;
    tween::killAll(body);
    // The heading runs through 0, where the width is 0.42 and the sign flips; at a heading of 0.5
    // the width is 0.71.
    tween::value(body, -side, side, kSeconds, [&body](float heading) {
        body.setScale({std::copysign(mix(kHeadOnWidth, 1.0f, std::abs(heading)), heading), 1});
    }).ease(Ease::InOutSine);
    skeletonAnimation->play("turn", false, {}, kTurnTrack);
}

// The halo lifts the fish at the front off the scenery.
void FishItem::light(bool on) {
    constexpr float kSeconds = 0.5f;
    tween::killAll(*halo_);
    const auto settle = [this, on] { halo_->setActive(on); };
    tween::fade(halo_->setActive(true), on ? 0.85f : 0, kSeconds).onComplete({this, settle});
}

void FishItem::Click() {
    constexpr float kGrowSeconds = 0.45f;
    if (!LevelSceneUI::instance->ClickYu(*this)) return;
    footstate();
    // Ends the swim, whose completion would call Anim() and take the fish away again.
    tween::killAll(node());
    face(true);
    light(true);
    skeletonAnimation->play("zheng", true);
    tween::scale(node(), kFrontScale, kGrowSeconds);
    tween::move(node().setDepth(-1), kFront, kSettleSeconds).ease(Ease::OutQuart);
    fishmanager::action->initFishmanager(*this);
}

void FishItem::zheng() {
    // The current fish is cleared before Click(), which asks ClickYu() for leave to come forward.
    // If it is this same fish, Click() stops the swim that Anim() has just begun.
    const Ref<FishItem> displaced = std::exchange(LevelSceneUI::instance->currentYuItem, nullptr);
    if (displaced) displaced->Anim();
    Click();
}

bool FishItem::footstate() {
    constexpr float kBubbleSeconds = 3;
    // The result is true only when a new bubble goes up, which begInTurn() uses to space out the
    // begging.
    if (elemeobjSkeleton || !footstateCheck()) return false;
    elemeobjSkeleton = node().addChild("elemobj", {0, 2 * kUnit.y}).setScale(1.5f).setDepth(-0.5f);
    AnimPuppet::AddToGameObject(*elemeobjSkeleton, "weiyu").play("xiangchi");
    elemeobjSkeleton->destroy(kBubbleSeconds);
    skeletonAnimation->play("beg", false, {}, kBegTrack);
    return true;
}

void FishItem::eat() {
    if (elemeobjSkeleton) tween::scale(*elemeobjSkeleton, 0, 0.2f);
    // Plays on the begging track, so it takes over from that animation while the meal plays on the
    // first track.
    skeletonAnimation->play("content", false, {}, kBegTrack);
    skeletonAnimation->play("foodfish");
    skeletonAnimation->queue("zheng", true);
}

// The fish are let in as the tank wakes, because the home screen asks about them as it starts.
void Fish::onWake() {
    instance = this;
    // Must come before all(), which reads the list of names that this fills.
    OwnedFish::nameCountedFish();
    for (const OwnedFish& saved : OwnedFish::all()) {
        FishItem& fish = FishItem::addTo(node(), saved);
        const float x = randomFloat(-kNearestTurn, kNearestTurn);
        fish.node().setPosition(Vec2{x, randomFloat(kLowest, kHighest)} * kUnit);
        fish.Anim();
        FishItems.emplace_back(fish);
    }
}

void Fish::onEnable() {
    run(begInTurn());
}

Routine Fish::begInTurn() {
    constexpr float kBetweenFish = 2;
    constexpr float kBetweenRounds = 10;
    co_await seconds(1);
    // A copy, since Add() may grow FishItems while the routine waits, which would upset the loop.
    const std::vector<Ref<FishItem>> shoal = FishItems;
    while (!shoal.empty()) {
        for (const Ref<FishItem>& fish : shoal) {
            if (!fish->footstate()) continue;
            LevelSceneUI::instance->resweiyubtn();
            co_await seconds(kBetweenFish);
        }
        co_await seconds(kBetweenRounds);
    }
}

void Fish::Add(int kind, int copy) {
    const OwnedFish saved{kind, copy};
    saved.enrol();
    FishItem& fish = FishItem::addTo(node(), saved);
    FishItems.emplace_back(fish);
    // Below kAtTheFront, so Anim() takes swimAcross(), which brings the fish down to 0.7.
    fish.node().setScale(1.4f);
    fish.Anim();
    kit::sparkleBurst(fish.node(), {});
}

void Fish::goweiyu() {
    if (FishItems.empty()) return;
    // Takes the first hungry fish in the list, or the first of all when none is hungry.
    const auto hungry =
        std::ranges::find_if(FishItems, [](const auto& fish) { return fish->footstateCheck(); });
    (hungry != FishItems.end() ? *hungry : FishItems.front())->zheng();
}

// A close-up hides the bottom bar, so on any other page it would leave the player stranded.
void Fish::gonextadd() {
    const bool inView = LevelSceneUI::instance->levelScrollView->GetPageNum() == home_page::kMain;
    if (inView && MyUiManager::GetUICount() == 0) goweiyu();
}

bool Fish::getweiyuyoumeiyou() const {
    return std::ranges::any_of(FishItems, [](const auto& fish) { return fish->footstateCheck(); });
}

void Fish::ClickShop() {
    MyUiManager::OpenUI<BuyFishPanel>();
}

void Fish::ClickFeed() {
    if (FishItems.empty()) {
        ClickShop();
    } else {
        goweiyu();
    }
}

}  // namespace ostrel
