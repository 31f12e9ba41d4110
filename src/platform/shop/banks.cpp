/*
 * Turns two stored coin counts into button texts, fill bars and purchase panels. Every view reads
 * through the two Bank constants, so the rule for opening and the fractions stay the same
 * everywhere. A click on a button opens its panel, and the panel's buy click only starts the
 * payment. The count drops to zero in emptyBank or Reward, which then redraw the button and close
 * the panel.
 */
#include "platform/shop/banks.h"

#include "data/texts.h"
#include "data/user_data.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/kit/flourishes.h"
#include "frame/panel_manager.h"
#include "platform/purchases.h"

namespace ostrel {

namespace {

// Holds a reference to the stored count, not a copy, so even a constexpr Bank reads the present
// number at each call.
struct Bank {
    const StoredCount& coins;
    int capacity;

    bool canBeBought() const { return coins.get() >= kBankOpensAt; }
    std::string countText() const { return fmt::format("{}/{}", coins.get(), capacity); }
    // The casts keep the fraction: with integers, 1500 of 6000 would give 0 and not 0.25.
    float share() const { return static_cast<float>(coins.get()) / static_cast<float>(capacity); }
};

constexpr Bank kGoldBank{UserData::DB_JingZhuCoinCount, UserData::kGoldBankCapacity};
constexpr Bank kPiggyBank{UserData::DB_pigbkCoinCount, UserData::kPiggyBankCapacity};

}  // namespace

void JingZhuIcon::onStart() {
    instance = this;
    refresh();
}

void JingZhuIcon::refresh() {
    text->setText(kGoldBank.countText());
    node().setActive(UserData::DB_PassLevel.get() >= UserData::JingZhuOpenLevel());
}

void JingZhuIcon::PlayPar() {
    kit::sparkleBurst(node(), {}, 90);
    refresh();
}

void JingZhuIcon::Click() {
    AudioManage::Bt();
    MyUiManager::OpenUI<BuyJingZhuPanel>();
}

void BuyJingZhuPanel::Show(const PanelArgs& objs) {
    MyUIBase::Show(objs);
    // Full here means the 4500 coins of kBankOpensAt, while the bar below is measured against the
    // capacity.
    const bool full = kGoldBank.canBeBought();
    coinText->setText(kGoldBank.countText());
    fill_->fillAmount = kGoldBank.share();
    contenttext->setText(full ? translate("Piggy Bank is full. Open it to collect your earnings!")
                              : translate("Save at least * coins to open your piggy bank.", kBankOpensAt));
    buyButton_->setActive(full);
    unlockObj->setActive(!full);
    anim->play(full ? "jinzhu_appear_full" : "jinzhu_appear");
    anim->queue(full ? "jinzhu_stand_full" : "jinzhu_stand", true);
}

void BuyJingZhuPanel::ClickBuy() {
    AudioManage::Bt();
    PayManager::Pay(kPayKey);
}

void BuyJingZhuPanel::ClickUnlock() {
    AudioManage::Bt();
}

// Static, so it works with the button or the panel absent. The count must be zero before PlayPar,
// which redraws the text from it.
void BuyJingZhuPanel::emptyBank() {
    kGoldBank.coins.set(0);
    if (JingZhuIcon::instance) JingZhuIcon::instance->PlayPar();
    if (const Ref<BuyJingZhuPanel> panel = MyUiManager::GetUI<BuyJingZhuPanel>()) panel->Close();
}

void bk::onStart() {
    action = this;
    refresh();
}

void bk::refresh() {
    // The mark waits for the whole capacity, but the animation changes as soon as the bank can be
    // bought.
    const bool full = kPiggyBank.coins.get() >= kPiggyBank.capacity;
    zhufull->setActive(full);
    count_->setText(full ? translate("Full") : std::to_string(kPiggyBank.coins.get()));
    zhuicon->play(kPiggyBank.canBeBought() ? "zhuicon1Animation" : "zhunofull");
}

void bk::clickbk() {
    AudioManage::Bt();
    MyUiManager::OpenUI<pigbkPanel>();
}

void pigbkPanel::Show(const PanelArgs& objs) {
    MyUIBase::Show(objs);
    initdata();
}

void pigbkPanel::initdata() {
    const bool forSale = kPiggyBank.canBeBought();
    text6000->setText(kPiggyBank.countText());
    countFill_->fillAmount = kPiggyBank.share();
    imgline->fillAmount = forSale ? 1 : kPiggyBank.share();
    // Whole percents, rounded down: with a capacity of 6000, 1530 coins give 1530 / 60 = 25. The
    // capacity must be at least 100, or the divisor is zero.
    baifenbi->setText(fmt::format("{}%", kPiggyBank.coins.get() / (kPiggyBank.capacity / 100)));
    baifenbi->node().setActive(!forSale);
    nopaytext->setActive(!forSale);
    jiage->node().setActive(forSale);
    paytext->setActive(forSale);
}

void pigbkPanel::clickbuypig() {
    AudioManage::Bt();
    // The button stays in place while it fills, so the click itself has to check the count.
    if (kPiggyBank.canBeBought()) PayManager::Pay(kPayKey);
}

void pigbkPanel::Reward() {
    kPiggyBank.coins.set(0);
    if (bk::action) bk::action->refresh();
    if (const Ref<pigbkPanel> panel = MyUiManager::GetUI<pigbkPanel>()) panel->Close();
}

}  // namespace ostrel
