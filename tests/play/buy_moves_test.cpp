/*
 * Tests the panel that sells more moves during a level, for coins or for a watched video. offer()
 * opens it and waits, and the tests then buy, watch or decline and compare moves, coins and
 * panels. Prices rise with each purchase in a level, so the order of the offers matters, and the
 * video counter is static and has to be reset between players.
 */
#include "data/utilities.h"
#include "play/level_display.h"
#include "play/level_panels.h"
#include "support/panel_fixture.h"

namespace ostrel {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Empty panels under the names the tested code opens, registered by the tests that expect them, so
// that their presence can be checked without a working shop or offer.
class BuyGoldPanel final : public BlankPanel {};
class HotGift2Pane final : public BlankPanel {};

class BuyMovesTest : public PanelsTest {
protected:
    void offer() {
        level_panels::openBuyMoves();
        wait(0.4);
    }
};

TEST_F(BuyMovesTest, EachOfferInALevelCostsMore) {
    MyUiManager::registerPanel<BuyGoldPanel>();
    drive("set Coin 2699");
    enterLevel(3);
    // The first offer costs 800 and the second 900: 2699 falls to 1899 and then to 999, which does
    // not pay for a third.
    for (const int left : {1899, 999}) {
        offer();
        drive("click LoseBuyStepPanel::ClickBuyStep\n wait 0.5");
        EXPECT_EQ(coins(), left);
    }
    // Two purchases of five moves on top of the 20 at the start; each has also put a '+' piece on
    // the board.
    EXPECT_EQ(movesLeft(), 30);
    EXPECT_EQ(std::ranges::count(pieces(), '+'), 2);

    offer();
    drive("click LoseBuyStepPanel::ClickBuyStep");
    EXPECT_THAT(panels(), ElementsAre("LoseBuyStepPanel", "BuyGoldPanel"));
    EXPECT_EQ(movesLeft(), 30);
    // The balance changes while the coin shop covers the offer, so closing the shop must refresh
    // the label underneath.
    UserData::DB_Coin.set(1234);
    MyUiManager::CloseUI<BuyGoldPanel>();
    EXPECT_THAT(labels(), Contains("1234"));

    MyUiManager::CloseUI("LoseBuyStepPanel");
    drive("native setjiage pianyi");
    enterLevel(4);
    offer();
    // A new level starts again from the first price, now 400 instead of 800.
    EXPECT_THAT(labels(), Contains("400"));
}

TEST_F(BuyMovesTest, TheVideoIsWithdrawnFromThoseWhoHaveHadEnough) {
    struct Case {
        std::string key;
        int value;
        int videosAllowed;
    };
    const std::string today = "todayBuyMoveADs" + Ulti::GetNowTime_Day();
    enterLevel(3);
    // The first two cases sit on either side of a limit: 8000 coins still allow three videos, 8001
    // only one. The other cases each exceed a limit of their own.
    for (const Case& player : {Case{"Coin", 8000, 3}, Case{"Coin", 8001, 1}, Case{"PropsSkill1", 11, 1},
                               Case{"PassLevel", 201, 2}, Case{today, 31, 2}}) {
        settings().setInt(player.key, player.value);
        GameUI::lookads = 0;
        const int movesBefore = movesLeft();
        for (int i = 0; i < 3; ++i) {
            offer();
            // Uses execute() and not drive(), since the button may be gone on later rounds; the
            // moves gained show how many videos were granted.
            driver.execute("click LoseBuyStepPanel::ClickLookStepAds");
            wait(1);
            MyUiManager::CloseUI("LoseBuyStepPanel");
        }
        EXPECT_EQ(movesLeft() - movesBefore, 5 * player.videosAllowed) << player.key;
        // Each case must start without the previous player's wealth or progress.
        settings().erase(player.key);
    }
}

TEST_F(BuyMovesTest, AVideoPaysOnceAndOnlyWhileTheOfferShows) {
    drive("host answers manual");
    enterLevel(3);
    offer();
    drive("click LoseBuyStepPanel::ClickLookStepAds\n native VideoAdCallBack\n wait 0.5");
    offer();
    // No video was asked for in this second offer, so the answer must add nothing to the 25 moves.
    drive("native VideoAdCallBack\n wait 0.5");
    EXPECT_EQ(movesLeft(), 25);

    // The video is still pending when the purchase ends the offer. The purchase takes 25 moves to
    // 30, and the late answer must not make it 35.
    drive("click LoseBuyStepPanel::ClickLookStepAds\n click LoseBuyStepPanel::ClickBuyStep\n wait 0.5");
    drive("native VideoAdCallBack\n wait 0.5");
    EXPECT_EQ(movesLeft(), 30);
}

TEST_F(BuyMovesTest, DecliningShowsAHotOfferFirstOnlyPastLevelTwenty) {
    MyUiManager::registerPanel<HotGift2Pane>();
    for (const int level : {20, 21}) {
        enterLevel(level);
        UserData::StartHot2();
        offer();
        // The close button has to be there still after the back key, so that key alone does not
        // decline the offer.
        drive("key Escape\n wait 0.5\n click LoseBuyStepPanel::ClickClose\n wait 0.5");
        EXPECT_EQ(MyUiManager::isShown("HotGift2Pane"), level == 21);
        EXPECT_EQ(GameUI::instance->loseshowbuy, level == 21);
        MyUiManager::CloseUI("LosePanel");
    }
}

}  // namespace
}  // namespace ostrel
