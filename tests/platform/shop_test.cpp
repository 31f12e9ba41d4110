/*
 * Drives the shop side of the game: timed offers, the rating prompt, the two coin banks, booster
 * prices, and the panels for lives and coins. The tests put stored values or the host into a known
 * state, open panels directly or by clicks, and then check labels, buttons and the panels left
 * over. Several tests open the same panel more than once, because a panel that is shown again must
 * reflect the values of that moment and not those of its first opening.
 */
#include "data/utilities.h"
#include "platform/settings/prompts.h"
#include "platform/shop/banks.h"
#include "platform/shop/booster_shop.h"
#include "platform/shop/offers.h"
#include "play/level_display.h"
#include "play/panels/start_panel.h"
#include "support/panel_fixture.h"

namespace ostrel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

using ShopTest = PanelsTest;

TEST_F(ShopTest, TheOfferCountsDownAndItsButtonGoesWithIt) {
    UserData::StartHot1();
    goHome(5);
    // The hour has no leading zero, and no time left gives an empty text instead of 0:00:00. The
    // order matters: the last case leaves 2700 seconds on the offer, which are the seconds skipped
    // below to make it run out.
    for (const auto& [left, text] :
         {std::pair{3600, "1:00:00"}, {3599, "0:59:59"}, {0, ""}, {2700, "0:45:00"}}) {
        UserData::DB_HotPackLastTime.set(Ulti::GetCurrentSecond() + left);
        EXPECT_EQ(hotOfferCountdown(), text);
    }
    EXPECT_THAT(buttons(), Contains("HotIcon::Click").Times(1));
    drive("skip 2700\n wait 1.1\n expect-stored Hot1_OpenState 0");
    EXPECT_THAT(buttons(), Not(Contains("HotIcon::Click")));
    EXPECT_EQ(UserData::DB_HotPackLastTime.get(), 0);
}

TEST_F(ShopTest, HoweverAnOfferEndsOnTheWayToALossTheLevelIsLost) {
    for (const char* way : {"key Escape", "click HotGift2Pane::Close", "click HotGift2Pane::ClickBuy"}) {
        enterLevel(3);
        // With this flag set, the end of the offer has to lead on to the loss. The back key, the
        // close button and a purchase are all tried, and each must leave LosePanel as the sole
        // panel.
        GameUI::instance->loseshowbuy = true;
        MyUiManager::OpenUI<HotGift2Pane>();
        drive(fmt::format("wait 0.5\n {}\n wait 4", way));
        EXPECT_THAT(panels(), ElementsAre("LosePanel")) << way;
    }
}

TEST_F(ShopTest, AnOfferAfterAWinLiesOverTheStartPanelAndLeavesItThere) {
    enterLevel(3);
    MyUiManager::OpenUI<PlayPanel>();
    MyUiManager::OpenUI<HotGift1Pane>();
    // The script itself is the check: the last click needs a start panel that is still open and no
    // longer covered once the offer has closed.
    drive("wait 0.5\n click HotGift1Pane::Close\n wait 0.5\n click PlayPanel::ClickPlay");
}

TEST_F(ShopTest, HoweverTheRatingPromptEndsTheStartPanelFollowsOnce) {
    enterLevel(3);
    for (const char* way : {"key Escape", "click HaoPing1Pane::Close", "click HaoPing1Pane::Click"}) {
        auto& prompt = MyUiManager::OpenUI<HaoPing1Pane>();
        drive(fmt::format("wait 0.5\n {}\n wait 0.5", way));
        EXPECT_THAT(panels(), ElementsAre("PlayPanel")) << way;
        MyUiManager::CloseUI<PlayPanel>();
        // Ends the prompt a second time after the start panel has been closed. If Des() opened the
        // start panel again, the empty list expected below would fail.
        prompt.Des();
        wait(0.5);
        EXPECT_THAT(panels(), IsEmpty()) << way;
    }
    // The click in the loop has not set this flag yet. The click on the prompt opened next does,
    // and it also makes the gphaop call and stores a count of 1 for the day.
    EXPECT_FALSE(UserData::DB_wubHaoPing1Pane2.get());
    MyUiManager::OpenUI<HaoPing1Pane>();
    drive(R"(wait 0.5
             click HaoPing1Pane::Click
             expect-has /calls ["gphaop"]
             expect-stored todayHaoping20260302 1)");
    EXPECT_TRUE(UserData::DB_wubHaoPing1Pane2.get());
}

TEST_F(ShopTest, TheBanksOpenAt4500) {
    goHome();
    // One coin short of the limit. The label cuts the percentage off instead of rounding it: 4499
    // of 10000 is 44.99, shown as 44%.
    drive("set pigbk 4499\n set JingZhuCoinCount 4499");
    MyUiManager::OpenUI<pigbkPanel>();
    MyUiManager::OpenUI<BuyJingZhuPanel>();
    EXPECT_THAT(labels(), Contains("44%"));
    EXPECT_THAT(labels(), Contains("Save at least 4500 coins to open your piggy bank."));
    EXPECT_THAT(buttons(), Not(Contains("BuyJingZhuPanel::ClickBuy")));

    drive("set pigbk 4500\n set JingZhuCoinCount 4500");
    // Neither panel was closed in between, so opening them again has to refresh what they show. At
    // 4500 the price and the buy button appear, and no 45% is shown.
    MyUiManager::OpenUI<pigbkPanel>();
    MyUiManager::OpenUI<BuyJingZhuPanel>();
    EXPECT_THAT(labels(), Not(Contains("45%")));
    EXPECT_THAT(labels(), Contains("$3.99"));
    EXPECT_THAT(buttons(), Contains("BuyJingZhuPanel::ClickBuy"));

    // 0.29 * 100 falls short of 29.
    drive("set pigbk 2900");
    // Plain truncation of that product would show 28%, so the expected label guards the whole
    // percentages that binary fractions miss by a hair.
    MyUiManager::OpenUI<pigbkPanel>();
    EXPECT_THAT(labels(), Contains("29%"));
}

TEST_F(ShopTest, EveryBoosterHasPricesAndTheCheapLineHalvesThem) {
    using enum RewardType;
    goHome();
    for (const RewardType booster : {Reward01, Reward02, Reward03, Reward04, Reward05, Reward06, Reward044}) {
        MyUiManager::OpenUI<BuySkillPanel>(booster);
        // Refilled on every pass, so each purchase is affordable and the comparison below concerns
        // this booster alone.
        UserData::DB_Coin.set(5000);
        drive("wait 0.5\n click BuyPropsSkillItem::ClickBuy 2\n wait 0.5");
        EXPECT_LT(coins(), 5000) << nameOf(booster);
    }
    // Seven boosters were bought once each, and seven separate stocks must now stand at 6. A
    // purchase booked to the wrong stock would leave one too low and another too high.
    for (const char* stock : {"PropsSkill0", "PropsSkill1", "PropsSkill2", "PropsSkill12", "PlayPropsSkill0",
                              "PlayPropsSkill1", "PlayPropsSkill2"}) {
        EXPECT_EQ(settings().getInt(stock), 6) << stock;
    }
    drive("native setjiage pianyi");
    MyUiManager::OpenUI<BuySkillPanel>(Reward04);
    EXPECT_THAT(labels(), Contains("225"));
}

TEST_F(ShopTest, ReusedPanelsCatchUpWithVideosAndPrices) {
    // With manual answers a video ends when the script sends VideoAdCallBack, which lets the test
    // decide when the reward comes.
    drive("host answers manual\n host video none\n start");
    goHome();
    UserData::DelLoveCount(3);
    drive("click TopUIPanel::ClickAddLove\n wait 0.5");
    EXPECT_THAT(buttons(), Not(Contains("BuyLovePanel::ClickBuyLive3")));
    // The lives panel was first opened without a video and must now show the button it lacked. The
    // coin shop begins with $... for a price and has to take over 2 EUR while it stays open.
    drive(R"(click BuyLovePanelUI::Close
             wait 0.5
             host video ready
             click TopUIPanel::ClickAddLove
             wait 0.5
             click BuyLovePanel::ClickBuyLive3
             native VideoAdCallBack
             wait 0.5
             expect-lacks /panels BuyLovePanelUI
             click TopUIPanel::ClickAddCoin
             expect-has /labels $...
             native GoogleReadPrices veltmark.libao1#2 EUR
             wait 1
             expect-has /labels "2 EUR")");
    EXPECT_EQ(lives(), 5);
}

TEST_F(ShopTest, TheCoinShopComesToTheFrontWhenItIsOpenAlready) {
    goHome();
    UserData::DelLoveCount(1);
    // Without coins, buying a life asks for the coin shop, which already lies open beneath the
    // lives panel. The final click on its Buy button works only if the shop has been brought to
    // the front.
    drive(R"(set Coin 0
             click TopUIPanel::ClickAddCoin
             click TopUIPanel::ClickAddLove
             wait 0.5
             click BuyLovePanel::ClickBuyLive1
             click BuyGoldPanel_Manager::Buy)");
}

}  // namespace
}  // namespace ostrel
