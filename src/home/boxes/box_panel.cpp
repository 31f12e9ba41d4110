/*
 * Runs a reward box panel from its showing to its close. Show lets the derived class pick the
 * filling page or the opening page. Opening draws the prizes, pays them out and empties the box in
 * one go, and a coroutine then brings out the cards one by one. After the first draw a second may
 * be offered for a video; otherwise the panel closes. isOpenRewardIng is set from the payout until
 * the last card has been admired, and Close does nothing in that time.
 */
#include "home/boxes/box_panel.h"

#include "data/tables.h"
#include "data/user_data.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/kit/kit.h"
#include "home/rewards.h"
#include "home/top_bar.h"
#include "platform/purchases.h"

namespace ostrel {

namespace {

constexpr int kLidTrack = 1;
// With three prizes the whole show lasts 0.1 + 3 * 0.7 + 0.23 + 0.1 + 1.5 = 4.03 seconds.
constexpr float kSecondsBeforeLid = 0.1f;
constexpr float kSecondsPerCard = 0.7f;
constexpr float kRiseSeconds = 0.23f;
constexpr float kSlideSeconds = 0.1f;
constexpr float kAdmiringSeconds = 1.5f;

}  // namespace

void BoxPanelBase::Show(const PanelArgs& objs) {
    // Starting over would offer the box again in mid-draw.
    if (isOpenIng) return;
    openCount = 0;
    isOpenRewardIng = false;
    MyUIBase::Show(objs);
    clearCards();
    showPage();
}

void BoxPanelBase::showFillingPage(std::string hint, int count, int goal) {
    panel1->setActive(true);
    panel2->setActive(false);
    night_->setActive(false);
    text->setText(std::move(hint));
    count_->setText(fmt::format("{}/{}", count, goal));
    // The goal is the divisor here, so it must not be zero.
    fill_->fillAmount = static_cast<float>(count) / static_cast<float>(goal);
}

void BoxPanelBase::ShowOpenPanel() {
    panel1->setActive(false);
    panel2->setActive(true);
    night_->setActive(true);
    btObj->setActive(true);
    for (const Ref<Node>& button : {claimBtObj, freeAdsObj, closeObj}) button->setActive(false);
    dropBox();
}

void BoxPanelBase::dropBox() {
    AudioManage::PlayME("ui_item_reward");
    AudioManage::PlayME("winskill");
    tween::killAll(skeleton->node());
    skeleton->node().setScale(1);
    skeleton->reset();
    skeleton->play("down");
    skeleton->queue("idle2", true);
}

void BoxPanelBase::ClickOpenBox() {
    if (!btObj->active()) return;
    AudioManage::Bt();
    btObj->setActive(false);
    // In one frame, so that the save never has the box empty and its prizes not yet granted.
    RewardRefreshData();
    emptyBox();
}

void BoxPanelBase::RewardRefreshData() {
    AudioManage::PlayME("ui_unlocking");
    Reward();
}

std::vector<BoxPanelBase::Prize> BoxPanelBase::drawPrizes() const {
    const Table& table = kind_.prizes();
    std::vector<Prize> prizes;
    for (int group = 1; group <= kPrizes; ++group) {
        const std::string row = drawBoxRow(table, boxRowsAt(table, std::to_string(group)));
        if (row.empty()) {
            logError("{} has nothing to draw in slot {}", kind_.title, group);
            // A slot without a row is skipped, so the list may hold fewer than three prizes.
            continue;
        }
        const auto number = [&](BoxColumn column) { return table.integer(row, static_cast<int>(column)); };
        prizes.push_back({static_cast<RewardType>(number(BoxColumn::Reward)), number(BoxColumn::Number),
                          table.text(row, static_cast<int>(BoxColumn::Name))});
    }
    return prizes;
}

void BoxPanelBase::Reward() {
    std::vector<Prize> prizes = drawPrizes();
    RewardControl list;
    for (const Prize& prize : prizes) list.Add(prize.type, prize.count);
    // Must be read before the payout, as the top bar goes on showing this old balance until
    // RefreshAnim.
    const int coinsBefore = UserData::DB_Coin.get();
    PayManager::Reward(list, false);
    // The top bar keeps the secret until the last card is out.
    if (TopUIPanel::instance) TopUIPanel::instance->Refresh(coinsBefore);

    isOpenRewardIng = true;
    clearCards();
    run(GetRewardAnim(std::move(prizes)));
}

// Takes the prizes by value because the coroutine outlives the vector in Reward. Slots count the
// cards shown, so a skipped draw leaves no gap in the numbering.
Routine BoxPanelBase::GetRewardAnim(std::vector<Prize> prizes) {
    co_await seconds(kSecondsBeforeLid);
    // On a track of its own, so that the openbox animation of each card does not replace it.
    skeleton->play("lift_lid", false, {}, kLidTrack);
    int slot = 0;
    for (const Prize& prize : prizes) {
        skeleton->play("openbox");
        co_await seconds(kSecondsPerCard);
        BuildObj(slot++, prize);
    }
    skeleton->queue("shine", true);
    kit::popIn(boxFx->setActive(true));
    if (TopUIPanel::instance) TopUIPanel::instance->RefreshAnim(1);
    co_await seconds(kRiseSeconds + kSlideSeconds + kAdmiringSeconds);
    GetEnd();
}

void BoxPanelBase::BuildObj(int slot, const Prize& prize) {
    constexpr Vec2 kAboveTheBox{0, 150};
    constexpr float kGlintDelay = 0.5f;
    AudioManage::PlayME("ui_sign7");
    const Vec2 rest = poss.at(slot)->position();
    Node& card = addCard(prize).setPosition(skeleton->node().position() + kAboveTheBox);
    cards_.emplace_back(card);
    kit::popIn(card);
    kit::sparkleBurst(*panel2, skeleton->node().position(), 220);
    // Up the middle first, then sideways to its place. The third card rests at x 0, so the second
    // move leaves it where it is.
    Sequence()
        .then(tween::move(card, {0, rest.y}, kRiseSeconds))
        .then(tween::move(card, rest, kSlideSeconds))
        .then(tween::timer(card, kGlintDelay))
        .last()
        .onComplete({&card, [&card] {
                         kit::twinkles(card, {0, 60}, {190, 140});
                     }});
}

void BoxPanelBase::GetEnd() {
    // Must be cleared before CloseButton, whose Close is refused while it is set.
    isOpenRewardIng = false;
    CloseButton();
}

void BoxPanelBase::CloseButton() {
    // The first draw finds 0 and may offer a video; the second finds 1 and closes, so one showing
    // gives two draws at most.
    if (openCount++ == 0 && PayManager::PD_CanShowVideoAd("box")) {
        kit::popIn(claimBtObj->setActive(true));
    } else {
        Close();
    }
}

void BoxPanelBase::ClickClaim() {
    logInfo("ClickClaim");
    AudioManage::Bt();
    claimBtObj->setActive(false);
    kit::popIn(freeAdsObj->setActive(true));
    kit::popIn(closeObj->setActive(true));
    clearCards();
    run(replaceBox());
}

Routine BoxPanelBase::replaceBox() {
    constexpr float kShrinkSeconds = 0.3f;
    tween::scale(skeleton->node(), 0, kShrinkSeconds);
    // dropBox kills the box's tweens and restores its scale, so it has to wait until the shrink is
    // over.
    co_await seconds(kShrinkSeconds);
    dropBox();
}

// NOLINTNEXTLINE(readability-make-member-function-const): bound like the other handlers
void BoxPanelBase::ClickOpenBox_Free() {
    AudioManage::Bt();
    PayManager::ShowVideoAd(kind_.placement);
}

// A watched video counts only while the free button is in the scene, and hiding the button lets
// each offer pay once. emptyBox is not called, as the first draw has already taken its price from
// the save.
void BoxPanelBase::FreeReward() {
    if (!freeAdsObj->activeInScene()) return;
    freeAdsObj->setActive(false);
    closeObj->setActive(false);
    RewardRefreshData();
}

void BoxPanelBase::clearCards() {
    constexpr float kShrinkSeconds = 0.15f;
    // The list is emptied before the loop, so a second call cannot shrink and destroy the same
    // cards.
    for (const Ref<Node>& card : std::exchange(cards_, {})) {
        tween::scale(*card, 0, kShrinkSeconds);
        card->destroy(kShrinkSeconds);
    }
    boxFx->setActive(false);
}

void BoxPanelBase::Close() {
    if (isOpenRewardIng || !isOpenIng || closing()) return;
    clearCards();
    MyUIBase::Close();
    if (TopUIPanel::instance) TopUIPanel::instance->Refresh();
    afterClose();
}

}  // namespace ostrel
