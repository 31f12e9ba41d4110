/*
 * Sells packs of one booster for coins. Show takes the booster from the panel's argument and
 * prices each pack through Init; a click then pays, grants and closes, in that order. Without
 * enough coins, payCoins opens the coin shop and this panel stays open.
 */
#include "platform/shop/booster_shop.h"

#include "data/tables.h"
#include "data/user_data.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/resources.h"
#include "home/rewards.h"
#include "platform/bridge.h"
#include "platform/purchases.h"
#include "platform/shop/till.h"
#include "play/level_display.h"

namespace ostrel {

namespace {

constexpr int kSmallestPack = 3;
constexpr std::string_view kCheapPriceLine = "pianyi";

}  // namespace

int BuyPropsSkillItem::count() const {
    // Index 0, 1 and 2 give 3, 6 and 9 boosters.
    return (index + 1) * kSmallestPack;
}

void BuyPropsSkillItem::Init(BuySkillPanel& panel, int packIndex, RewardType rewardType) {
    buySkillPanel = panel;
    index = packIndex;
    // The table's pack types count from 1, the index from 0.
    neetCoin =
        DataPropsCoin::GetKeyAndType_Int(nameOf(rewardType), static_cast<DataPropsCoinType>(index + 1));
    // Integer halving, so an odd price rounds down: 375 becomes 187.
    if (*TarviSDK::myjiage == kCheapPriceLine) neetCoin /= 2;
    texts->setText(std::to_string(neetCoin));
    countText->setText(fmt::format("+{}", count()));
    image->picture = MyResources::GetRewardSprite(rewardType);
}

void BuyPropsSkillItem::ClickBuy() {
    AudioManage::Bt();
    if (!payCoins(neetCoin)) return;
    // Granted before closing, because Close makes a running level redraw its boosters.
    buySkillPanel->Buy(count());
    buySkillPanel->Close();
}

void BuySkillPanel::Show(const PanelArgs& objs) {
    rewardType = objs.get<RewardType>(0);
    picture_->picture = MyResources::GetRewardSprite(rewardType);
    for (int i = 0; i < kPacks; ++i) buyPropsSkillItems[i]->Init(*this, i, rewardType);
    MyUIBase::Show(objs);
    resjb();
}

void BuySkillPanel::Close() {
    MyUIBase::Close();
    if (GameUI::instance) GameUI::instance->RefreshPropsSkill();
}

void BuySkillPanel::Buy(int count) const {
    RewardControl pack;
    pack.Add(rewardType, count);
    PayManager::Reward(pack, false);
}

void BuySkillPanel::resjb() {
    jb->setText(std::to_string(UserData::DB_Coin.get()));
}

}  // namespace ostrel
