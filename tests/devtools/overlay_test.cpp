/*
 * Checks the developer overlay that lies over a level, and the DebugPanel that it opens. The tests
 * press the buttons by the names of their handlers and then look at the save, the board, the
 * panels or the journal of calls to the native side. Each test starts in level 5 with the debug
 * option on and the overlay's setting stored. Inside a test the steps share one save, so many
 * expected values build on the ones before.
 */
#include "board/level.h"
#include "platform/bridge.h"
#include "play/level_display.h"
#include "support/panel_fixture.h"

namespace ostrel {
namespace {

using testing::Contains;
using testing::Not;

class OverlayTest : public PanelsTest {
protected:
    OverlayTest() : PanelsTest({.debug = true}) {}

    void SetUp() override {
        PanelsTest::SetUp();
        // Stored before the level is entered, so that the overlay is there from the start.
        drive("set gamedebug \"1\"");
        enterLevel(5);
    }
    void cheat(std::string_view handler) {
        // The panel stays open from one cheat to the next, so it's opened through the overlay just
        // when it is missing.
        if (!MyUiManager::isShown("DebugPanel")) drive("click GameDebug::Click\n wait 0.5");
        drive(fmt::format("click DebugPanel::{}", handler));
    }
    void cheatWithNumber(std::string_view handler, std::string_view number) {
        // Opens the panel directly, without the overlay's button. The number must be in the field
        // before the handler is clicked, since that's when it is read; the wait afterwards leaves
        // time for a level or scene to change.
        MyUiManager::OpenUIWindow("DebugPanel");
        wait(0.5);
        findLive<TextField>().at(0)->setText(number);
        cheat(handler);
        wait(2);
    }
};

TEST_F(OverlayTest, ThePauseMenuSwitchesIt) {
    EXPECT_THAT(labels(), Contains("60.00"));
    // Escape opens the pause menu, where one button hides the overlay and another brings it back,
    // both without entering the level again.
    drive("key Escape\n wait 0.5\n click GameUI::clikdebugide1\n settle");
    EXPECT_THAT(buttons(), Not(Contains("GameDebug::Win")));
    drive("key Escape\n wait 0.5\n click GameUI::clickdebugshow1");
    EXPECT_THAT(buttons(), Contains("GameDebug::Win"));
}

TEST_F(OverlayTest, StepsThroughLevelsAndNeverBelowTheFirst) {
    for (const int level : {104, 105, 114, 115, 5}) enterLevel(level);
    // Each step starts where the last one ended: 5 - 1 = 4, then 104, 114, 115, 105 and 5. Ten
    // back from 5 would be -5 and stops at 1, and one back from 1 stays at 1.
    for (const auto& [button, level] : {std::pair{"LeftLevel", 4},
                                        {"RightLevel100", 104},
                                        {"RightLevel10", 114},
                                        {"RightLevel", 115},
                                        {"LeftLevel10", 105},
                                        {"LeftLevel100", 5},
                                        {"LeftLevel10", 1},
                                        {"LeftLevel", 1}}) {
        drive(fmt::format("click GameDebug::{}\n wait 0.5", button));
        EXPECT_EQ(GameUI::instance->nowplaylevel, level) << button;
    }
}

TEST_F(OverlayTest, ChangesTheBoardAndWins) {
    // The same pair is swapped under M 1 and again under M 2. Two swaps that both stood would undo
    // each other and bring the old row back.
    drive("click GameDebug::M 1\n swap 0 0 0 1\n wait 1\n click GameDebug::M 2\n swap 0 0 0 1\n wait 1");
    EXPECT_EQ(row(0), "CDDA");
    const std::string unshuffled = pieces();
    drive("click GameDebug::clickDebugXipai\n wait 3");
    EXPECT_NE(pieces(), unshuffled);

    // Five buttons make one special piece each, and each lowers the chance of being helped by 2.5,
    // so 12.5 in all.
    const float assist = LevelManager::DropCreateSkill;
    for (const char kind : std::string_view("CHVLX")) drive(fmt::format("click GameDebug::{}", kind));
    EXPECT_EQ(std::ranges::count_if(findLive<Obj>(), [](auto piece) { return piece->isSpecial(); }), 5);
    EXPECT_FLOAT_EQ(LevelManager::DropCreateSkill, assist - 12.5f);

    // Two ways to win: Win ends level 5 and leaves the game to settle, with 6 stored, while
    // ClickWin takes level 6 straight to the map, with 7 stored.
    drive(R"(click GameDebug::StepSub
             expect /board/moves 1
             click GameDebug::Win
             settle
             expect-stored PassLevel 6
             level 6
             wait 0.5
             click GameDebug::ClickWin
             expect /scene ZorvexMap
             expect-stored PassLevel 7)");
}

TEST_F(OverlayTest, CheatsChangeTheSave) {
    // Today's list is cut down to one known task, so that the cheat which completes the tasks can
    // be checked by its id.
    UserData::DB_ToDayCatTask({"1"});
    // The order matters where two cheats write the same key: LevelLineStr goes through A, B and C,
    // and gamedebug is switched off before it is switched on again. The values in quotes are
    // stored as text, not as numbers.
    for (const auto& [handler, stored] : {std::pair{"clickaddnewstart", "NewStar 50"},
                                          {"AddKeyCount", "KeyBoxCount 20"},
                                          {"OpenKey", "KeyWinCount 20"},
                                          {"AddStarCount", "StarBoxCount 20"},
                                          {"clickLover1", "WubLoveCount 4"},
                                          {"ClickJingZhu", "pigbk 1000"},
                                          {"ClickCatFood", "CatFoodCount 10"},
                                          {"ClickFish", "FishCoin 50800"},
                                          {"setNoBr", "LevelLineStr \"A\""},
                                          {"Setbr", "LevelLineStr \"B\""},
                                          {"setCLine", "LevelLineStr \"C\""},
                                          {"clikdebugide1", "gamedebug \"0\""},
                                          {"clickdebugshow1", "gamedebug \"1\""}}) {
        cheat(handler);
        drive(fmt::format("expect-stored {}", stored));
    }
    cheat("ClickClickTask");
    EXPECT_EQ(UserData::DB_CatTaskValue("1"), 10);
    // Last, because it wipes what the other cheats have stored.
    cheat("Clear");
    drive("expect-stored NewStar null");
}

TEST_F(OverlayTest, NumberCheatsStayInRange) {
    struct Case {
        const char* handler;
        const char* typed;
        const char* stored;
    };
    // The cases share a save. Coins go from 2000 to 2050; 1.5 is no whole number and changes
    // nothing; the largest int stops at 999999999 instead of overflowing; and a huge loss stops at
    // 0. An empty field leaves level 5 as it is, and -4 becomes level 1.
    for (const Case& c :
         {Case{"ClickAddGB", "50", "Coin 2050"}, Case{"ClickAddGB", "1.5", "Coin 2050"},
          Case{"ClickAddGB", "2147483647", "Coin 999999999"}, Case{"ClickAddGB", "-2000000000", "Coin 0"},
          Case{"ClickOpenLevel", "", "PassLevel 5"}, Case{"ClickOpenLevel", "-4", "PassLevel 1"},
          Case{"ClickOpenLevel", "12", "PassLevel 12"}, Case{"ClickOpenhd", "7", "myhdlevelindex 7"}}) {
        cheatWithNumber(c.handler, c.typed);
        drive(fmt::format("expect-stored {}", c.stored));
    }
}

TEST_F(OverlayTest, CheatsCallTheNativeSideAndOpenPanels) {
    for (const auto& [handler, method] : {std::pair{"Clickfb1", "facebooklogin"},
                                          {"Clickfb2", "facebookid"},
                                          {"Clickfb3", "facebookshare"},
                                          {"clickdata1", "firebasesave"},
                                          {"clickdata2", "firebaseLoad"},
                                          {"Clickfb4", "facebooklogout"},
                                          {"clickfb", "testdebug"},
                                          {"clickvideo", "playvideo"},
                                          {"clickIns", "playins"},
                                          {"clickhaop2", "gphaop"}}) {
        state();
        cheat(handler);
        // Exactly one call of the expected method, looked up straight after the click and before
        // the wait gives the host time to answer.
        EXPECT_EQ(std::ranges::count(driver.journal().calls, method, &NativeCall::method), 1) << handler;
        wait(2);
    }
    for (const auto& [handler, panel] : {std::pair{"ClickHot1", "HotGift1Pane"},
                                         {"ClickHot2", "HotGift2Pane"},
                                         {"clickhaop1", "HaoPing1Pane"}}) {
        cheat(handler);
        wait(2.1);
        EXPECT_TRUE(MyUiManager::isShown(panel)) << handler;
        // Closed again, so that it doesn't lie over the DebugPanel when the next cheat is clicked.
        MyUiManager::CloseUI(panel);
    }
    cheat("clicktip");
    EXPECT_THAT(panels(), Contains("wubWarnUI"));
}

}  // namespace
}  // namespace ostrel
