/*
 * Shows what a won level earned, pays it out and moves on to the next level. Show settles the
 * amount in gameEndData, and collect, reached from Claim or from Reward after a video, pays it and
 * starts the flights. The balances are changed before the coins and stars land, so the animations
 * only catch up with them. Two seconds later the screen goes on by itself through Close, unless
 * the star box is full, in which case it waits for the player. collected_ and continued_ keep
 * these two steps from running twice, whichever timer or button comes first.
 */
#include "play/panels/win_screen.h"

#include <algorithm>
#include <optional>

#include "board/level.h"
#include "data/level_counters.h"
#include "data/user_data.h"
#include "data/utilities.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/draw_order.h"
#include "frame/kit/kit.h"
#include "frame/panel_manager.h"
#include "frame/panel_names.h"
#include "home/boxes/box_buttons.h"
#include "home/cat/cat.h"
#include "platform/bridge.h"
#include "platform/placements.h"
#include "platform/purchases.h"
#include "play/level_display.h"
#include "play/level_play.h"
#include "play/panels/hot_offers.h"
#include "play/panels/start_panel.h"
#include "play/panels/timed_win_panel.h"

namespace ostrel {

namespace {

constexpr int kReplayCoins = 25;
constexpr int kFishCoins = 50;
constexpr int kPiggyBankCoins = 100;
constexpr int kFewestWinsPerOffer = 20;
constexpr int kMostWinsPerOffer = 29;
constexpr float kCatVoiceDelay = 5;
constexpr float kBannerExitSeconds = 0.2f;
constexpr float kCollectingSeconds = 2;
constexpr float kFlyerInterval = 0.2f;
constexpr float kFlyerStepSeconds = 0.2f;

std::string gain(int coins) {
    return fmt::format("+{}", coins);
}

// A coin or a star springs up, hangs for a moment and flies off. This ends as it arrives and starts to
// shrink.
Routine hop(Ref<Node> flyer, Ref<Node> target) {
    constexpr float kFlightSeconds = 0.5f;
    flyer->setActive(true).setScale({1, 0});
    Sequence()
        .then(tween::scale(*flyer, {1.8f, 2}, kFlyerStepSeconds))
        .then(tween::scale(*flyer, 1.7f, kFlyerStepSeconds))
        .then(tween::moveWorld(*flyer, target->worldPosition(), kFlightSeconds).ease(Ease::InQuad))
        .then(tween::scale(*flyer, 0, kFlyerStepSeconds));
    // Waits 2 * 0.2 + 0.5 = 0.9 seconds, leaving out the last shrink of 0.2, so that the caller's
    // next step falls on the arrival. A caller that destroys the flyer must wait out that shrink
    // first, as flyOneCoin does.
    co_await seconds(2 * kFlyerStepSeconds + kFlightSeconds);
    kit::bump(*target);
}

bool starBoxIsFull() {
    return UserData::DB_WubStarBoxCount.get() >= StarBox::openStarCount;
}

std::optional<PropsSkillType> boosterToAnnounce() {
    using enum PropsSkillType;
    // The order here decides which booster is announced first when several are due; the others are
    // left for later wins.
    for (const PropsSkillType booster : {PropsSkill_0, PropsSkill_2, PropsSkill_1, PropsSkill_3}) {
        if (UserData::DB_PassLevel.get() >= UserData::GetPropsOpenLevel(booster) &&
            !UserData::DB_PropsSkill_OpenState_UI(booster)) {
            return booster;
        }
    }
    return std::nullopt;
}

bool ratingIsDue() {
    constexpr int kFirstAsking = 20;
    constexpr int kSecondAsking = 58;
    constexpr int kLevelsBetweenLaterAskings = 100;
    constexpr int kFirstLevelForAnyDay = 31;
    const int reached = UserData::DB_PassLevel.get();
    // At 20, 58 and multiples of 100 the two saved records are not consulted; at other levels from
    // 31 on, both must still be unset.
    if (reached == kFirstAsking || reached == kSecondAsking || reached % kLevelsBetweenLaterAskings == 0)
        return true;
    return reached >= kFirstLevelForAnyDay && !UserData::DB_wubHaoPing1Pane.get() &&
           settings().getInt("todayHaoping" + Ulti::GetNowTime_Day()) == 0;
}

}  // namespace

wubWinPanel& wubWinPanel::showOn(Node& canvas) {
    auto& screen = instantiate("wubWinPanel", buildPanel<wubWinPanel>, canvas).require<wubWinPanel>();
    screen.node().setOrder(draw_order::kLevelOverlay);
    screen.Show({});
    return screen;
}

void wubWinPanel::Show(const PanelArgs& objs) {
    AudioManage::PlayME("winok");
    winCount += 1;
    int& coins = GameManager::gameEndData->coin;
    if (*LevelManager::levelsType == LevelsType::Timed) coins = TimewinPanel::kCoins;
    // Comes after the timed case so as to override it: a timed level that ends as Win2 pays 25,
    // not 200.
    if (*GameManager::gameEndState == GameEndState::Win2) coins = kReplayCoins;
    addCoinText->setText(gain(coins));
    addaddCoinText->setText(gain(2 * coins));
    kit::showNumber(*coinText, UserData::DB_Coin.get());

    instance = this;
    AudioManage::PlayME("cheer");
    MyUIBase::Show(objs);

    for (int i = 0; i < starCount; ++i) run(landStar(i));
    scoreText->setText(std::to_string(DataManager::score));
    Sequence()
        .then(tween::scale(scoreText->node(), 1.3f, 0.3f))
        .then(tween::scale(scoreText->node(), 1, 0.2f));
    Sequence().then(tween::scale(coinObj->setScale(0), 1.2f, 0.3f)).then(tween::scale(*coinObj, 1, 0.2f));
    btAdObj->setActive(UserData::DB_PassLevel.get() >= placement::kFirstLevelWithVideos &&
                       PayManager::PD_CanShowVideoAd("win"));
    after(kCatVoiceDelay, MySkin::zysound);
}

Routine wubWinPanel::landStar(int index) {
    constexpr float kInterval = 0.5f;
    constexpr float kFallSeconds = 0.2f;
    co_await seconds(kInterval * static_cast<float>(index));
    AudioManage::PlayME(fmt::format("ui_winStar_{}", index + 1));
    const Ref<Node> star = stars[index];
    tween::scale(star->setActive(true).setScale(2), 1, kFallSeconds).ease(Ease::InQuad);
    co_await seconds(kFallSeconds);
    kit::bump(*star);
    kit::sparkleBurst(*star->parent(), {}, 170);
}

void wubWinPanel::Click() {
    collect(false);
}

void wubWinPanel::ClickAds() {
    PayManager::ShowVideoAd(placement::kWin);
}

void wubWinPanel::Reward() {
    collect(true);
}

void wubWinPanel::collect(bool doubled) {
    // A video may end after the coins have been claimed as they were.
    if (std::exchange(collected_, true)) return;
    GameEndData& won = *GameManager::gameEndData;
    if (doubled) {
        won.coin *= 2;
        addCoinText->setText(gain(won.coin));
        kit::bump(*coinObj);
    }
    TarviSDK::wincoins(won.coin, doubled);
    FlyCoin(won.coin);
    // Saved with the coins, and shown one by one as they land.
    const int starsInBox = UserData::DB_WubStarBoxCount.get();
    // Shows the count from before this win. With 7 in the box, the three stars then turn it to 8,
    // 9 and 10 as they land, while the saved count is 10 at once.
    starBox_->Refresh(starsInBox);
    UserData::DB_WubStarBoxCount.add(starCount);
    for (int i = 0; i < starCount; ++i) run(FlyStar(i, saturatingAdd(starsInBox, i + 1)));
    if (UserData::WubIsInKeyBoxActiveIng()) UserData::DB_WubKeyBoxCount.add(won.key);
    // Cleared once all has been paid, so that nothing reading gameEndData later can pay it again.
    won.coin = won.star = won.key = 0;
    feedPiggyBank();
}

void wubWinPanel::feedPiggyBank() {
    // Picked by the count before this win is added, so the win that reaches the capacity still
    // plays the first animation.
    zhuani->play(UserData::DB_pigbkCoinCount.get() < UserData::kPiggyBankCapacity ? "zhubk" : "zhuwinnoadd");
    UserData::DB_pigbkCoinCount.add(kPiggyBankCoins);
}

void wubWinPanel::FlyCoin(int coins) {
    constexpr int kFewestFlyers = 3;
    constexpr int kWorthOfOne = 10;
    kit::popIn(boxObj->setActive(true));
    kit::popIn(topCoinObj->setActive(true));
    btAdObj->setActive(false);
    btObj->setActive(false);

    UserData::DB_Coin.add(coins);
    UserData::DB_FishCoin.add(kFishCoins);
    UserData::DB_NewStar.add(1);
    // collect adds the stars, keys and piggy bank coins after this call but in the same frame, so
    // they are saved along with the coins.
    settings().syncThisFrame();

    // One coin flies for every ten earned, but at least three: 25 gives 3 and 200 gives 20.
    const int flyers = std::max(kFewestFlyers, coins / kWorthOfOne);
    for (int i = 0; i < flyers; ++i) run(flyOneCoin(i, i == flyers - 1));
    run(goOnUnlessBoxIsFull());
}

Routine wubWinPanel::flyOneCoin(int index, bool last) {
    constexpr int kHighestNote = 3;
    co_await seconds(0.5f + kFlyerInterval * static_cast<float>(index));
    AudioManage::Play3DME(fmt::format("ui_star_fly{}", std::min(index, kHighestNote)));
    const Ref<Node> coin = addFlyingCoin(index);
    co_await hop(coin, coinTargetObj);
    // The whole sum is in DB_Coin already, so the first coin to land sets the balance counting to
    // its final value.
    kit::countTo(*coinText, UserData::DB_Coin.get(), 0.5f);
    AudioManage::Play3DME("ui_coin_reward");

    co_await seconds(kFlyerStepSeconds);
    coin->destroy();
    // The last coin brings up Continue, and only if a full box kept the screen open. With 200
    // coins that is 0.5 + 19 * 0.2 + 0.9 + 0.2 = 5.4 seconds after collecting.
    if (!last || !starBoxIsFull() || continued_) co_return;
    kit::popIn(closeBtObj->setActive(true));
    kit::popIn(hand->setActive(true));
}

Routine wubWinPanel::FlyStar(int index, int starsInBox) {
    co_await seconds(kFlyerInterval * static_cast<float>(index));
    AudioManage::PlayME(fmt::format("ui_star_{}", index + 1));
    co_await hop(flyStars[index], starBox_->GetPosTr());
    starBox_->Refresh(starsInBox);
    AudioManage::Play3DME("ui_card_end");
}

Routine wubWinPanel::goOnUnlessBoxIsFull() {
    // The last star lands after 0.4 + 0.9 = 1.3 seconds, so the box shows its new count before
    // this decides.
    co_await seconds(kCollectingSeconds);
    if (starBoxIsFull()) {
        boxButton_->setActive(true);
    } else {
        Close();
    }
}

void wubWinPanel::ClickStarBox() {
    MyUiManager::DesUI(*this);
}

void wubWinPanel::Close() {
    if (std::exchange(continued_, true)) return;
    // The base Close is not called and the screen stays behind the next panel, so its controls
    // have to be hidden here.
    for (const Ref<Node>& control : {hand, closeBtObj, boxButton_}) control->setActive(false);
    tween::fade(*banner_, 0, kBannerExitSeconds);  // it would show around the next panel's title
    // Must be set before the start panel opens, as PlayPanel reads it in Show.
    UserData::DB_SelectLevel.set(saturatingAdd(GameUI::instance->nowplaylevel, 1));

    // Each of these two opens the start panel as it closes.
    if (const std::optional<PropsSkillType> booster = boosterToAnnounce()) {
        AudioManage::PlayME("ui_sign7");
        MyUiManager::OpenUIWindow(panel_name::kBoosterUnlocked, PanelArgs::of(*booster));
        return;
    }
    if (ratingIsDue()) {
        MyUiManager::OpenUIWindow(panel_name::kRating);
        return;
    }

    MyUiManager::OpenUI<PlayPanel>();
    // A new limit is drawn each time: below 20 wins no draw lets an offer through, and from there
    // the chance grows. The count returns to 0 only when an offer is on sale; otherwise a later
    // win tries again.
    if (winCount < Ulti::RandomInt(kFewestWinsPerOffer, kMostWinsPerOffer + 1)) return;
    if (const std::string_view offer = hotOfferOnSale(); !offer.empty()) {
        winCount = 0;
        MyUiManager::OpenUIWindow(offer);
    }
}

}  // namespace ostrel
