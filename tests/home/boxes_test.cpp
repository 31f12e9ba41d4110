/*
 * Tests the star, key and level boxes of the home screen: when they open, what they pay, and what
 * happens if the player leaves, taps or watches a video at an awkward moment. Most tests first
 * write a prize table with a certain outcome, then enter the home screen with a prepared save,
 * click through the panels and compare the stored balances. A new save holds 2000 coins, and one
 * opening with the fixed prizes adds 130 coins and two hammers.
 */
#include "data/tables.h"
#include "data/texts.h"
#include "data/user_data.h"
#include "home/home_fixture.h"

namespace ostrel {
namespace {

class BoxesTest : public HomeScreenTest {
protected:
    // 130 coins in two slots, and two hammers.
    void fixPrizes(std::string_view table) {
        // Row a shares slot 1 with row b but has 0 in its last column, and the tests count on b
        // being drawn: 100 coins and not 999. Slots 2 and 3 have one row each, so the whole draw
        // is known.
        writeTable(table, "a|1|Never|0|999|0\nb|1|Coins|0|100|5\nc|2|Coins|0|30|1\nd|3|Hammer|1|2|1");
    }
    static int hammers() { return UserData::DB_PropsSkill(PropsSkillType::PropsSkill_0); }
};

TEST_F(BoxesTest, EveryTableCanFillEverySlotWithSomethingThatHasAName) {
    for (const Table* table : {&DataStarBox::table(), &DataKeyBox::table(), &DataLevelBox::table()}) {
        // An empty string means that no row was drawn for the slot.
        for (const char* slot : {"1", "2", "3"}) EXPECT_NE(drawBoxRow(*table, boxRowsAt(*table, slot)), "");
        for (const std::string& row : table->keys()) {
            EXPECT_TRUE(DataMathLangauge::has(table->text(row, static_cast<int>(BoxColumn::Name)))) << row;
            // The number in the column has to be one of the reward types, which count from 0.
            EXPECT_LT(table->integer(row, static_cast<int>(BoxColumn::Reward)), kRewardTypeCount);
        }
    }
}

TEST_F(BoxesTest, ABoxThatIsNotFullSaysWhatIsMissing) {
    // One star short of 20, and ten levels short of the level box's mark.
    enterHome({{"StarBoxCount", 19}, {"PassLevel", 10}, {"LevelBoxPassNumber", 20}});
    EXPECT_TRUE(shows("19/20"));
    EXPECT_TRUE(shows("Lv 10/20"));
    drive("click StarBox::ClickStarReward\n wait 0.5\n expect-lacks /buttons StarBoxPanel::ClickOpenBox");
    EXPECT_TRUE(shows("Collect 1 stars to open!"));
    drive("click StarBoxPanel::Close\n wait 0.5\n click PlayPanel::ClickBack\n wait 0.5");
    drive("click LevelBox::Click\n wait 0.5");
    EXPECT_TRUE(shows("Reach level 20 to open!"));
}

TEST_F(BoxesTest, QuittingWhileThePrizesFlyLosesNothing) {
    fixPrizes("DataStarBox");
    enterHome({{"StarBoxCount", 21}});
    drive("click StarBox::ClickStarReward\n wait 1\n click StarBoxPanel::ClickOpenBox\n wait 1.2");
    EXPECT_TRUE(shows("2000")) << "the top bar waits for the last card";
    // Starting again in mid-flight shows that the prizes are stored before the cards land: 2000 +
    // 100 + 30 = 2130. The count goes from 21 to 0, so the star above 20 is not carried over.
    drive("start\n expect-stored StarBoxCount 0\n expect-stored Coin 2130");
    EXPECT_EQ(hammers(), 2);
}

TEST_F(BoxesTest, AVideoOpensItOnceMoreAndNoCloseIsTakenInMidDraw) {
    fixPrizes("DataStarBox");
    enterHome({{"StarBoxCount", 20}});
    // Escape comes while the cards are being drawn. Three seconds later the panel must still be
    // open without a claim button; the button is wanted only after the further wait.
    drive(R"(click StarBox::ClickStarReward
             wait 1
             click StarBoxPanel::ClickOpenBox
             key Escape
             wait 3
             expect /panels ["StarBoxPanel"]
             expect-lacks /buttons BoxPanelBase::ClickClaim
             wait 1.5)");
    for (const char* label : {"x100", "x30", "x2", "Hammer", "2130"}) EXPECT_TRUE(shows(label)) << label;
    // The count is set to 3 so that a free opening which cleared or charged it would show. The
    // second draw pays the same again: 2130 + 130 = 2260 coins, and four hammers.
    drive(R"(click BoxPanelBase::ClickClaim
             wait 1
             set StarBoxCount 3
             click StarBoxPanel::ClickOpenBox_Free
             wait 6
             expect /panels ["PlayPanel"]
             expect-stored Coin 2260
             expect-stored StarBoxCount 3)");
    EXPECT_EQ(hammers(), 4);
}

TEST_F(BoxesTest, AVideoThatEndsAfterTheCloseOpensNothing) {
    fixPrizes("DataStarBox");
    enterHome({{"StarBoxCount", 20}});
    // With manual answers the video stays open until the callback is sent by hand. By then the
    // panel that asked for it has been closed and a new one opened, which must not take the answer
    // as its own. The coins stay at 2130, from the first draw.
    drive(R"(click StarBox::ClickStarReward
             wait 1
             click StarBoxPanel::ClickOpenBox
             wait 4.5
             click BoxPanelBase::ClickClaim
             host answers manual
             click StarBoxPanel::ClickOpenBox_Free
             click StarBoxPanel::Close
             wait 0.5
             click PlayPanel::ClickBack
             wait 0.5
             click StarBox::ClickStarReward
             native VideoAdCallBack
             wait 5
             expect-stored Coin 2130)");
}

TEST_F(BoxesTest, TheKeyBoxTakesATapOnlyWhenFullAndEndsTheHunt) {
    fixPrizes("DataKeyBox");
    drive("host video none");
    enterHome({{"PassLevel", 25}});
    // Starting the hunt gives the first key at once, so the box shows 1 of 10 and takes no tap
    // yet.
    drive("click LevelSceneUI::OpenKeyActive\n wait 0.5\n expect-lacks /buttons KeyBox::Click");
    EXPECT_TRUE(shows("1/10"));

    enterHome({{"KeyBoxCount", 10}});
    // With no video to offer, the panel has to go away by itself, without a click on claim. The
    // count returns to 0 and the button that starts a hunt is back.
    drive(R"(click KeyBox::Click
             wait 1
             click KeyBoxPanel::ClickOpenBox
             wait 5
             expect /panels []
             expect-stored Coin 2130
             expect-stored KeyBoxCount 0
             expect-has /buttons LevelSceneUI::OpenKeyActive)");
}

TEST_F(BoxesTest, TheLastLevelBoxPaysOnce) {
    fixPrizes("DataLevelBox");
    drive("host video none");
    enterHome({{"PassLevel", 5000}, {"LevelBoxPassNumber", 4990}});
    // The first opening moves the mark from 4990 to 5000. The second pays for 5000 itself, and the
    // mark stays there, as there is no further box.
    for (int box = 0; box < 2; ++box) {
        drive("click LevelBox::Click\n wait 1\n click LevelBoxPanel::ClickOpenBox\n wait 5");
        drive("click PlayPanel::ClickBack\n wait 0.5\n expect-stored LevelBoxPassNumber 5000");
    }
    drive("click LevelBox::Click\n wait 1\n expect-lacks /buttons LevelBoxPanel::ClickOpenBox");
    // Two openings and no third: 2000 + 2 * 130 = 2260.
    drive("expect-stored Coin 2260");
}

}  // namespace
}  // namespace ostrel
