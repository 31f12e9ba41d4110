/*
 * Prices the offer of more moves, decides whether a video may pay for it, and carries out the
 * answer. Show sets the price and picks one of two button groups; coins and a watched video both
 * end in Reward, which adds the moves and lets play go on. Declining leads to the loss at once, or
 * to a hot offer first. `showCount` and `lookads` outlive a single showing, so earlier offers and
 * videos affect the next one.
 */
#include "play/panels/buy_moves_panel.h"

#include "board/level.h"
#include "board/piece_board.h"
#include "data/level_counters.h"
#include "data/user_data.h"
#include "data/utilities.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/panel_manager.h"
#include "frame/panel_names.h"
#include "platform/bridge.h"
#include "platform/purchases.h"
#include "play/level_display.h"
#include "play/level_play.h"
#include "play/panels/hot_offers.h"

namespace ostrel {

namespace {

constexpr int kBasePrice = 700;
constexpr int kCheapBasePrice = 300;
constexpr int kPriceRise = 100;
constexpr int kLastLevelWithoutOffers = 20;

// The day is part of the key, so each day starts a count of its own and nothing has to be reset.
std::string videosTodayKey() {
    return "todayBuyMoveADs" + Ulti::GetNowTime_Day();
}

// Videos are for players who have no other way on, and not without end.
bool hasHadEnoughVideos() {
    constexpr int kManyCoins = 8000;
    constexpr int kManyBoosters = 10;
    constexpr int kManyVideosInADay = 30;
    constexpr int kSeasonedLevel = 200;

    // Summed in 64 bits, so that three large stocks cannot overflow an int.
    const std::int64_t boosters = std::int64_t{UserData::DB_PropsSkill(PropsSkillType::PropsSkill_0)} +
                                  UserData::DB_PropsSkill(PropsSkillType::PropsSkill_1) +
                                  UserData::DB_PropsSkill(PropsSkillType::PropsSkill_2);
    const bool wellOff = UserData::DB_Coin.get() > kManyCoins || boosters > kManyBoosters;
    const std::string videosKey = videosTodayKey();
    const bool regular =
        StoredCount(videosKey).get() > kManyVideosInADay || UserData::DB_PassLevel.get() > kSeasonedLevel;
    // With 8001 coins or 11 boosters, one video is enough; with 31 videos today or level 201
    // passed, two are. Other players meet no limit here.
    return (wellOff && GameUI::lookads >= 1) || (regular && GameUI::lookads >= 2);
}

}  // namespace

void LoseBuyStepPanel::Show(const PanelArgs& objs) {
    MyUIBase::Show(objs);
    AudioManage::PlayME("nomove");
    showCount += 1;
    // `showCount` has already gone up, so the first offer costs 100 + 700 = 800 and the second
    // 900, or 400 and 500 at the cheap base.
    coin = kPriceRise * showCount + (*TarviSDK::myjiage == "pianyi" ? kCheapBasePrice : kBasePrice);

    const bool withVideo = PayManager::PD_CanShowVideoAd("buystep") && !hasHadEnoughVideos();
    bt1->setActive(withVideo);
    bt2->setActive(!withVideo);
    for (const Ref<Label>& price : coinTexts) price->setText(std::to_string(coin));
    ResetUI();
}

// The player may be back from the coin shop.
void LoseBuyStepPanel::ResetUI() {
    MycoinTexts->setText(std::to_string(UserData::DB_Coin.get()));
}

void LoseBuyStepPanel::ClickBuyStep() {
    // Having exactly the price is enough. Otherwise the panel stays open behind the shop, and
    // nothing is taken.
    if (UserData::DB_Coin.get() < coin) {
        MyUiManager::OpenUIWindow(panel_name::kCoinShop);
        return;
    }
    UserData::DB_Coin.add(-coin);
    Reward();
}

void LoseBuyStepPanel::ClickLookStepAds() {
    // Both counts rise on the click, whether or not the video is watched to its end. The moves
    // come only through onVideoWatched.
    GameUI::lookads += 1;
    const std::string key = videosTodayKey();
    StoredCount(key).add(1);
    PayManager::ShowVideoAd(placement::kBuyMoves);
}

void LoseBuyStepPanel::Reward() {
    // The moves must be added before RefreshMoveStep, which would otherwise show the old count.
    DataManager::setMoveStep(DataManager::moveStep() + kMoves);
    Close();
    GameManager::instance->gamePaused = false;
    GameUI::instance->RefreshMoveStep();
    ObjGeneration::instance->RangeChangeSkill(SkillType::X_SKILL);
}

void LoseBuyStepPanel::ClickClose() {
    GameManager::gameEndState = GameEndState::Lose;
    Close();
    GameUI& display = *GameUI::instance;
    // Level 21 is the first that may bring a hot offer before the loss; the side event never does.
    const bool mayOffer = !LevelManager::hd100 && LevelManager::level() > kLastLevelWithoutOffers;
    const std::string_view offer = mayOffer ? hotOfferOnSale() : "";
    if (offer.empty()) {
        display.Lose();
        return;
    }
    display.loseshowbuy = true;
    MyUiManager::OpenUIWindow(offer);
}

}  // namespace ostrel
