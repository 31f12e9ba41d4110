/*
 * Drives the fish tank through the running game: a test stores counts or keys, loads the home
 * screen, plays script commands and then reads the saved name list, the tank's items or the
 * buttons on offer. The name list is one string of entries such as "-Fish,2,1", which is kind 2,
 * copy 1. The tank and its fish belong to the loaded scene, so enterHome must come before anything
 * that touches them. Stored values survive from one enterHome to the next within a test.
 */
#include "data/user_data.h"
#include "frame/panel_manager.h"
#include "home/fish/shop.h"
#include "home/fish/tank.h"
#include "home/home_fixture.h"

namespace ostrel {
namespace {

class FishTest : public HomeScreenTest {
protected:
    // The reference belongs to the scene now loaded, so fetch it again after another enterHome.
    static FishItem& fish(int index) { return *Fish::instance->FishItems.at(index); }
    static std::string names() { return settings().getText("allfishname"); }

    // Taps the place where the fish is drawn instead of calling its handler, so whatever lies in
    // front of the fish can take the tap.
    void tapOn(const FishItem& tapped) {
        driver.tap(camera().toScreen(tapped.node().worldPosition()));
        drive("wait 0.5");
    }
    void buy(int kind) {
        MyUiManager::OpenUI<BuyFishWarnPanel>(Picture("fish/puffer"), 100, kind);
        drive("wait 0.5\n click BuyFishWarnPanel::ClickBuy\n wait 0.5");
    }
};

TEST_F(FishTest, CountedFishAreNamedOnceAndDamagedNamesArePassedOver) {
    // Cut at the dashes, this leaves a kind 12, an empty entry, a kind that is no number and a
    // bare word. None may become a fish, so the tank ends with just the two counted ones. The
    // second load must not append those two names again.
    settings().setText("allfishname", "-Fish,12,0--Fish,x,1-Fish");
    enterHome({{"FishCount2", 2}});
    enterHome();
    EXPECT_TRUE(names().ends_with("-Fish-Fish,2,0-Fish,2,1"));
    EXPECT_EQ(Fish::instance->FishItems.size(), 2U);
}

TEST_F(FishTest, APurchaseTakesTheLowestFreeCopyAndIsRefusedWhenNoneIsLeft) {
    // Copies 0 and 2 are marked as owned by their own keys, so the lowest free copy is 1.
    enterHome({{"Fish,3,0", 1}, {"Fish,3,2", 1}});
    buy(3);
    EXPECT_EQ(names(), "-Fish,3,1");

    for (int copy = 0; copy < OwnedFish::kCopiesPerKind; ++copy)
        settings().setInt(OwnedFish{3, copy}.name(), 1);
    buy(3);
    EXPECT_EQ(names(), "-Fish,3,1");
    // Read after the refusal, so a refused purchase that still took its 100 would show here as
    // 600.
    EXPECT_EQ(UserData::DB_FishCoin.get(), 700);
}

TEST_F(FishTest, TheShopFollowsTheLevelReachedThoughItOutlivesTheScene) {
    // Level 20 still offers one fish and 21 offers two, which pins the step between them. Later
    // rounds meet the shop as the earlier ones left it.
    for (const auto& [reached, onSale] : {std::pair{20, 1}, {21, 2}, {1001, 12}}) {
        enterHome({{"PassLevel", reached}, {"FishUIGuide", 1}});
        drive("click Fish::ClickShop\n wait 0.5");
        EXPECT_EQ(countIn("buttons", "FishBuyItem::Click"), onSale) << reached;
        drive("click BuyFishPanel::Close\n wait 0.5");
    }
}

TEST_F(FishTest, AFedFishIsHungryOnlyOnceItsTimeHasPassed) {
    const OwnedFish fed{};
    fed.feed();
    // Exactly 1000 seconds after feeding still counts as fed; second 1001 does not.
    drive("skip 1000");
    EXPECT_FALSE(fed.hungry());
    drive("skip 1");
    EXPECT_TRUE(fed.hungry());
}

TEST_F(FishTest, ATapOnAPanelDoesNotReachTheFishBehindIt) {
    enterHome({{"FishCount0", 1}});
    drive("click LevelSceneUI::ClickFishrenwu\n wait 0.5");
    // Without its swimming tween the fish stays where it is put, so both taps hit the same spot
    // and only the panel differs.
    tween::killAll(fish(0).node());
    fish(0).node().setPosition({-60, 0});
    tapOn(fish(0));
    EXPECT_FALSE(LevelSceneUI::instance->currentYuItem);

    drive("key Escape\n wait 0.5");
    tapOn(fish(0));
    EXPECT_TRUE(LevelSceneUI::instance->currentYuItem);
}

TEST_F(FishTest, OnlyOneFishIsAtTheFrontAndEachSwimsOnAfterwards) {
    enterHome({{"FishCount0", 2}});
    fish(0).Click();
    // The second click comes while the first fish is still on its way, and must not bring another
    // to the front.
    fish(1).Click();
    drive("wait 1");
    EXPECT_EQ(fish(0).node().scale().x, 2);
    EXPECT_LT(fish(1).node().scale().x, 1);

    fish(1).zheng();
    drive("wait 8");
    EXPECT_LT(fish(0).node().scale().x, 1);
    EXPECT_EQ(fish(1).node().scale().x, 2);

    drive("click fishmanager::ClickClose\n wait 8");
    const Vec2 before = fish(1).node().position();
    drive("wait 2");
    EXPECT_NE(fish(1).node().position(), before);
}

TEST_F(FishTest, ACloseUpHoldsTheScreenUntilTheBackKeyEndsIt) {
    enterHome({{"FishCount0", 1}});
    drive("click Fish::ClickFeed\n wait 1\n drag 600 500 100 500\n wait 1");
    EXPECT_TRUE(offers("fishmanager::clickweiyu"));
    EXPECT_FALSE(offers("LevelSceneUI::ClcikOpenPlayUI") || offers("MainBtn::OnClickBtn"));

    // The first Escape is used up by the close-up; only the next one, with nothing left to close,
    // asks about leaving the game.
    drive("key Escape\n wait 1\n expect /panels []\n expect-lacks /buttons fishmanager::clickweiyu");
    EXPECT_FALSE(LevelSceneUI::instance->currentYuItem);
    EXPECT_TRUE(offers("LevelSceneUI::ClcikOpenPlayUI")) << "the drag must not have turned the page";
    drive("key Escape\n wait 0.5\n expect-has /panels ExitGamePanel");
}

TEST_F(FishTest, TheShopLeadsToTheScenesAndTheTankComesBack) {
    enterHome({{"FishCount0", 1}, {"FishUIGuide", 1}});
    drive(R"(click Fish::ClickShop
             wait 0.5
             click FishBuyItem::Click
             wait 0.5
             key Escape
             wait 0.5
             expect /panels ["BuyFishPanel"]
             click BuyFishPanel::closemap
             wait 1
             expect-has /buttons MapOpenBtn::clickMapbtn)");
    turnTo(home_page::kMain);
    const Vec2 before = fish(0).node().position();
    drive("wait 2");
    EXPECT_TRUE(fish(0).live());
    EXPECT_NE(fish(0).node().position(), before);
}

TEST_F(FishTest, TheNextFishDoesNotStrandThePlayerOnAnotherPage) {
    enterHome({{"FishCount0", 2}});
    // The page is turned half a second into the change of fish, so the next fish must not arrive
    // in close-up on the wrong page.
    drive("click Fish::ClickFeed\n wait 1\n click fishmanager::clicknextadd\n wait 0.5");
    turnTo(home_page::kScenes);
    drive("wait 2");
    EXPECT_FALSE(LevelSceneUI::instance->currentYuItem);
}

TEST_F(FishTest, AClaimedTaskCountsDownToMidnightAndThenOpensAgain) {
    enterHome({{"fishrenwudb1", 1}, {"fishrenwudb10", 1}});
    drive("click LevelSceneUI::ClickFishrenwu\n wait 0.5\n expect-has /labels 1/10");
    drive("click fishrenwu::clickR\n wait 6");
    // Claiming used up the progress, so it is stored again for the button to return after
    // midnight.
    settings().setInt("fishrenwudb1", 1);
    drive("key Escape\n wait 0.5");
    constexpr int kDay = 24 * 60 * 60;
    // Lands 30 seconds before local midnight: at 10:00:00, 36000 seconds are gone and the skip is
    // 86400 - 30 - 36000 = 50370. It needs a start before 23:59:30, or the skip turns negative.
    drive(fmt::format("skip {}", kDay - 30 - localMilliseconds() / 1000 % kDay));
    LevelSceneUI::ClickFishrenwu();
    EXPECT_TRUE(shows("00:00:30"));
    EXPECT_FALSE(offers("fishrenwu::clickR"));
    // Crosses midnight with the panel open, so the button has to return without a reopening.
    drive("wait 32");
    EXPECT_TRUE(offers("fishrenwu::clickR"));
}

}  // namespace
}  // namespace ostrel
