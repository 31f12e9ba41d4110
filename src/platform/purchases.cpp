/*
 * Takes a purchase from the tap to the reward. Pay remembers the key and asks the store; the grant
 * waits until ResultPay is called with the key of the completed purchase. From there the shop row
 * becomes a list in GetRewardList, and Reward grants it, saves it and only then shows it. The
 * piggy bank alone pays out a stored amount instead of a row. Screens that may not exist at that
 * moment are tested before use.
 */
#include "platform/purchases.h"

#include "data/tables.h"
#include "data/user_data.h"
#include "engine/engine.h"
#include "frame/panel_manager.h"
#include "frame/panel_names.h"
#include "home/home_screen.h"
#include "home/rewards.h"
#include "home/top_bar.h"
#include "platform/bridge.h"
#include "platform/shop/banks.h"
#include "platform/shop/offers.h"
#include "play/panels/start_panel.h"

namespace ostrel {

namespace {

constexpr int kHalfHour = 1800;
constexpr int kHour = 3600;

// Adds one entry of a reward list to the player's data. The count means coins, items or lives, but
// for Reward08 and Reward09 it is a number of half hours or hours, turned into seconds: 3 of
// Reward08 give 5400, 2 of Reward09 give 7200. A type without a case is passed over silently.
void grant(RewardType type, int count) {
    switch (type) {
        case RewardType::Reward00: UserData::DB_Coin.add(count); break;
        case RewardType::Reward01:
        case RewardType::Reward02:
        case RewardType::Reward03:
        case RewardType::Reward044:
            UserData::DB_PropsSkill(Ulti::RewardTypeToProps(type), true, count);
            break;
        case RewardType::Reward04:
        case RewardType::Reward05:
        case RewardType::Reward06:
            UserData::DB_PlayPropsSkill(Ulti::RewardTypeToPlayProps(type), true, count);
            break;
        case RewardType::Reward07: UserData::AddLoveCount(count); break;
        case RewardType::Reward08: UserData::AddLoveInfinite(count * kHalfHour); break;
        case RewardType::Reward09: UserData::AddLoveInfinite(count * kHour); break;
        case RewardType::TimeSkill10:
        case RewardType::TimeSkill11:
        case RewardType::TimeSkill12: UserData::addTimeSkill(static_cast<int>(type), count); break;
    }
}

void closeIfShown(std::string_view panel) {
    // The test comes first, so that the pointer is followed only for a panel that is on screen.
    if (MyUiManager::isShown(panel)) MyUiManager::GetUI(panel)->Close();
}

// Either hot offer ends both. The stored offer is cleared before the home screen refreshes, so
// that it redraws from the new state.
void endHotOffer() {
    UserData::ClearHot();
    closeIfShown(panel_name::kHotOffer1);
    closeIfShown(panel_name::kHotOffer2);
    if (LevelSceneUI::instance) LevelSceneUI::instance->RefreshBox();
}

void withdrawNoAdsOffer() {
    closeIfShown(panel_name::kNoAdsOffer);
    if (PlayPanel::instance) PlayPanel::instance->checkdownbtn();
}

void payOutPiggyBank() {
    RewardControl savings;
    // The amount is the player's own savings, not a column of the shop row, and it is read before
    // the panel's Reward runs.
    savings.Add(RewardType::Reward00, UserData::DB_pigbkCoinCount.get());
    PayManager::Reward(savings, true);
    pigbkPanel::Reward();
    // With a popup, PayManager::Reward leaves the top bar alone, so it is refreshed here.
    if (TopUIPanel::instance) TopUIPanel::instance->Refresh();
}

}  // namespace

bool PayManager::Pay(std::string_view payKey) {
    TarviSDK::clog("clickpay", payKey);
    // The key is kept before any check, so that a refused purchase can be retried too. When repay
    // calls, payKey may be a view of this very string: the copy is made first, and the lines below
    // read lastPayKey instead of payKey.
    lastPayKey = std::string(payKey);
    if (!DataShop::has(*lastPayKey)) return false;
    const std::string& product = DataShop::GetKeyAndType(*lastPayKey, DataShopType::GooglePay);
    // The purchase is started only if the store reports the product as ready; otherwise the second
    // call is skipped and the result is false.
    return TarviSDK::checkpaystate(product) && TarviSDK::Pay(*lastPayKey, product);
}

void PayManager::repay() {
    TarviSDK::clog("clickRepay", *lastPayKey);
    Pay(*lastPayKey);
}

void PayManager::ResultPay(std::string_view payKey) {
    logInfo("ResultPay={}", payKey);
    UserData::DB_WubPayIsSuccess.set(true);
    // After a retry, its button would only buy the same thing twice.
    runContained([] { closeIfShown("PayErrorPanel"); });
    if (payKey == pigbkPanel::kPayKey) {
        payOutPiggyBank();
        // Returning here keeps the row's rewards from being granted on top of the savings.
        return;
    }
    // The grant comes first, so that no fault in a panel can cost the player what has been paid for.
    SendReward_ShopKey(payKey, true);
    if (payKey == HotGift1Pane::kPayKey || payKey == HotGift2Pane::kPayKey) {
        endHotOffer();
    } else if (payKey == PayNoadsPanel::kPayKey) {
        withdrawNoAdsOffer();
    } else if (payKey == BuyJingZhuPanel::kPayKey) {
        BuyJingZhuPanel::emptyBank();
    }
}

std::string PayManager::GetPrice(std::string_view productId) {
    return TarviSDK::GetPayPrice(productId);
}

std::string PayManager::priceOfRow(std::string_view payKey) {
    return GetPrice(DataShop::GetKeyAndType(payKey, DataShopType::GooglePay));
}

bool PayManager::storeIsOpen() {
    return TarviSDK::checkpaystate(kProbeProduct);
}

RewardControl PayManager::GetRewardList(std::string_view rowKey) {
    RewardControl list;
    if (!DataShop::has(rowKey)) return list;
    for (int type = 0; type < kRewardTypeCount; ++type) {
        // Reward columns start at 1, so type 0 is read from column 1 and type 5 from column 6.
        // Counts of zero or less are left out of the list.
        const int count = DataShop::GetKeyAndType_Int(rowKey, static_cast<DataShopType>(type + 1));
        if (count > 0) list.Add(type, count);
    }
    return list;
}

void PayManager::Reward(const RewardControl& list, bool withPopup) {
    for (int i = 0; i < list.size(); ++i) grant(list.typeAt(i), list.lnum.at(i));
    // Whatever was paid for or claimed must not vanish with the power, nor be shown while only in memory.
    settings().syncThisFrame();
    // The popup shows the whole list; without it, only the top bar moves, if there is one.
    if (withPopup) {
        RewardAnim(list);
    } else if (TopUIPanel::instance) {
        TopUIPanel::instance->RefreshAnim(1);
    }
}

void PayManager::SendReward_ShopKey(std::string_view rowKey, bool withPopup) {
    Reward(GetRewardList(rowKey), withPopup);
}

void PayManager::RewardAnim(RewardControl list) {
    // Without a RewardManager nothing is shown, but the grant has already been made and saved.
    if (RewardManager::instance) RewardManager::instance->RewardShow(list);
}

}  // namespace ostrel
