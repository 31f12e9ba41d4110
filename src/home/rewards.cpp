/*
 * Shows a list of granted rewards. RewardShow takes the coins out of the list and sends them
 * through burst to the top bar, then hands a copy of the rest to showCards, which opens one card
 * after another over the mask. The cards and the mask are built on first use, by RewardShow or by
 * burst, and a new list stops the routines that the one before left running. The top bar's
 * counters read the stored totals when the last tokens leave, so a grant has to be stored by then.
 */
#include "home/rewards.h"

#include <algorithm>

#include "data/texts.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/draw_order.h"
#include "frame/kit/kit.h"
#include "frame/panel_manager.h"
#include "frame/resources.h"
#include "home/top_bar.h"
#include "platform/shop/booster_shop.h"
#include "play/level_display.h"

namespace ostrel {

namespace {

constexpr float kCardInterval = 0.3f;
constexpr float kMaskSecondsPerSlot = 0.35f;
constexpr float kBurstInterval = 0.1f;
constexpr float kWidestScatter = 200;
constexpr int kMinutesPerHour = 60;

// One for every ten, until that would be a swarm.
int copiesFor(int count) {
    // Whole division: 509 coins make 50 copies, 510 make 10, and fewer than 10 make none.
    constexpr int kWorthOfOne = 10;
    constexpr int kSwarm = 510;
    constexpr int kHandful = 10;
    return count < kSwarm ? count / kWorthOfOne : kHandful;
}

// Heading and distance are drawn separately, and the distance lies between 0.1 and 200.
Vec2 scatter() {
    const auto draw = [] { return static_cast<float>(randomInt(-10, 10)); };
    const Vec2 heading = Vec2{draw(), draw()}.normalised();
    return heading * randomFloat(0.1f, kWidestScatter);
}

}  // namespace

void RewardControl::Add(int type, int num) {
    const auto listed = std::ranges::find(ltype, type);
    if (listed != ltype.end()) {
        // Both lists share their index, so the place of the type gives its count.
        lnum.at(listed - ltype.begin()) += num;
        return;
    }
    ltype.push_back(type);
    lnum.push_back(num);
}

void RewardItem::start1() {
    Text->node().setActive(false);
    TimeObj->setActive(false);
}

void RewardItem::Clsoe() {
    clips_->play("RewardItemHide");
}

void RewardItem::Init(RewardType type, int count) {
    start1();
    // The card switches its own node off when the clip ends, so RewardShow has to activate it
    // again for the next list.
    clips_->play("RewardItemShow", {this, [this] { node().setActive(false); }});
    kit::sparkleBurst(node(), {});
    image->picture = MyResources::GetRewardSprite(type);

    const bool unlimitedLives = type == RewardType::Reward08 || type == RewardType::Reward09;
    unit_->setText(unlimitedLives ? kit::rewardAmount(type, 1) : "");
    // The counts of these types are minutes: 60 is still written in minutes, 120 becomes 2 hours.
    if (type >= RewardType::TimeSkill10 && type <= RewardType::TimeSkill12) {
        TimeObj->setActive(true);
        timeText->setText(count <= kMinutesPerHour ? translate("*m", count)
                                                   : translate("*h", count / kMinutesPerHour));
    } else {
        Text->node().setActive(true);
        Text->setText(count >= 1 ? fmt::format("+{}", count) : "");
    }
}

void RewardManager::addToScene() {
    createCanvas("Rewards", draw_order::kRewards).add<RewardManager>();
}

void RewardManager::onWake() {
    // The first one awake keeps the place, and a later one removes its own node.
    if (instance) {
        node().destroy();
        return;
    }
    instance = this;
}

void RewardManager::RewardShow(RewardControl& list) {
    // Most scenes never show a reward, so the cards wait for the first.
    if (!mask) layOut();

    const auto coins = std::ranges::find(list.ltype, static_cast<int>(RewardType::Reward00));
    if (coins != list.ltype.end()) {
        // Worked out before either list changes. Both erasures are needed to keep the lists at one
        // length.
        const auto amount = list.lnum.begin() + (coins - list.ltype.begin());
        FlyCoin(*amount);
        list.lnum.erase(amount);
        list.ltype.erase(coins);
    }

    // A routine left from the last list would go on opening cards with the old rewards.
    cards_.stop();
    for (int i = 0; i < kCardSlots; ++i) {
        RewardItem& card = *rewardItems[i];
        card.node().setActive(i < list.size());
        card.start1();
        card.Clsoe();
    }
    if (list.size() > 0) {
        MaskShow();
        maskClosing_.stop();
        // This is 2.1 seconds for any count. The sixth card opens at 1.8, so the mask starts to
        // fade 0.3 after it.
        maskClosing_ = run(MaskClose(kMaskSecondsPerSlot * kCardSlots));
        arrangeCards(std::min(list.size(), kCardSlots));
        cards_ = run(showCards(list));
    }
    if (GameUI::instance) GameUI::instance->RefreshPropsSkill();
}

// The list is taken by value because the routine runs on after RewardShow has returned. Rewards
// past the sixth get no card.
Routine RewardManager::showCards(RewardControl list) {
    for (int i = 0; i < std::min(list.size(), kCardSlots); ++i) {
        co_await seconds(kCardInterval);
        rewardItems[i]->Init(list.typeAt(i), list.lnum.at(i));
        AudioManage::Play3DME("ui_item_reward");
    }
}

void RewardManager::MaskShow() {
    constexpr float kFadeSeconds = 0.5f;
    // A fade-out still running from an earlier MaskClose would work against this fade-in.
    tween::killAll(*mask);
    tween::fade(mask->setActive(true).setAlpha(0), 1, kFadeSeconds);
}

Routine RewardManager::MaskClose(float delay) {
    constexpr float kFadeSeconds = 0.3f;
    co_await seconds(delay);
    tween::fade(*mask, 0, kFadeSeconds);
    co_await seconds(kFadeSeconds);
    mask->setActive(false);
}

void RewardManager::FlyCoin(int count) {
    run(burst(Token::Coin, copiesFor(count)));
}

void RewardManager::FlyFish(int count) {
    run(burst(Token::HomeStar, copiesFor(count)));
}

// They come out two at a time, and leave five at a time.
Routine RewardManager::burst(Token token, int copies) {
    // For 50 coins, five copies come out at 0.1, 0.1, 0.2, 0.2 and 0.3 seconds, hover for 0.5 and
    // leave together at 0.9. With no copies both loops are skipped, yet the counter still runs to
    // the stored total.
    constexpr float kScatterSeconds = 0.3f;
    constexpr float kHoverSeconds = 0.5f;
    if (!mask) layOut();
    std::vector<Ref<Node>> flock;
    for (int i = 0; i < copies; ++i) {
        if (i % 2 == 0) co_await seconds(kBurstInterval);
        AudioManage::Play3DME("ui_coin_out");
        flock.emplace_back(addToken(token));
        tween::move(*flock.back(), scatter(), kScatterSeconds);
    }
    co_await seconds(kHoverSeconds);

    for (int i = 0; i < copies; ++i) {
        if (i % 5 == 0) co_await seconds(kBurstInterval);
        sendToTopBar(token, *flock[i]);
    }
    if (const Ref<BuySkillPanel> shop = MyUiManager::GetUI<BuySkillPanel>()) shop->resjb();
    if (!TopUIPanel::instance) co_return;
    // The counting starts as the last group leaves, not when it lands: it lasts 1 second, the
    // flight 0.6.
    if (token == Token::Coin) {
        TopUIPanel::instance->RefreshAnim(1);
    } else {
        TopUIPanel::instance->RefreshYuAnim(1);
    }
}

void RewardManager::sendToTopBar(Token token, Node& copy) {
    constexpr float kFlightSeconds = 0.6f;
    const Ref<TopUIPanel> bar = TopUIPanel::instance;
    // Without a bar the tokens fly to the world's origin.
    const Vec2 target =
        bar ? (token == Token::Coin ? bar->coinTarget : bar->fishTarget)->worldPosition() : Vec2{};
    tween::scale(copy, 0.8f, kFlightSeconds);
    tween::moveWorld(copy, target, kFlightSeconds)
        .ease(Ease::InQuad)
        .onComplete({&copy, [&copy, bar, token] {
                         if (bar && token == Token::Coin) bar->FlyCoinEndShakeAnim();
                         copy.destroy();
                         AudioManage::Play3DME("ui_coin_reward");
                     }});
}

}  // namespace ostrel
