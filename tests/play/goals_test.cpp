/*
 * Checks how level goals are counted and when a level is won. Tests set up a small board from text
 * and then either play a real swap or call credit(), which reports items as arrived without any
 * flight. Counts, win flags and the goal display are read from the GameUI instance, with waits
 * where a result depends on flights or on the periodic check.
 */
#include "board/level.h"
#include "data/level_counters.h"
#include "data/user_data.h"
#include "engine/engine.h"
#include "play/goal_counter.h"
#include "play/level_display.h"
#include "play/level_play.h"
#include "play/star_meter.h"
#include "support/board_fixture.h"

namespace ostrel {
namespace {

class Goals : public BoardTest {
protected:
    // Swapping (0, 2) to the right makes three crabs.
    void start(std::string_view settings, std::string_view topRow = "DCAEB") {
        play(fmt::format("{}\nboard\n{}\nCEDBE\nBDAEC\nAABAD", settings, topRow));
    }
    static GameUI& display() { return *GameUI::instance; }
    static void credit(std::string_view key, int times = 1) {
        for (int i = 0; i < times; ++i) display().RefreshTargetNumber_FlyEnd({}, key);
    }
};

TEST_F(Goals, TheLastItemWinsWhenItArrivesEvenOnTheLastMove) {
    start("goals A:3\nmoves 1");
    swap({0, 2}, {0, 3});
    // Half a second after the swap the crabs are still on their way and the goal is untouched. The
    // only move is spent by then, yet the level must not be lost before they arrive.
    wait(0.5);
    EXPECT_EQ(goalLeft(), 3);
    wait(1.5);
    EXPECT_TRUE(won());
    wait(4);
    EXPECT_FALSE(display().isLost);
}

TEST_F(Goals, SurplusItemsOfOneGoalDoNotFinishAnother) {
    start("goals A:3 B:2");
    // Three of the six are surplus and C is no goal at all, so B's 2 must stay as they are.
    credit("A", 6);
    credit("C");
    EXPECT_EQ(display().bosstargetCount, 2);
    EXPECT_FALSE(display().bosswin);
    // B now needs 2 + 4 = 6: five credits leave one open and the sixth wins.
    display().TargetAdd("B", 4);
    credit("B", 5);
    EXPECT_FALSE(won());
    credit("B");
    EXPECT_TRUE(display().bosswin);
    EXPECT_TRUE(won());
}

TEST_F(Goals, ASingleGoalCountsOnlyItsOwnItems) {
    // The goal has no number of its own and takes it from the board, where the two s pieces make
    // it 2. Credits for B and NDD1 leave it there.
    start("kind 5\ngoals S4\nkey s S4", "sCAEs");
    credit("B");
    credit("NDD1");
    EXPECT_EQ(goalLeft(), 2);
    credit("", 2);
    EXPECT_TRUE(won());
}

TEST_F(Goals, AGoalRaisedAgainShowsItsCountAgain) {
    start("goals A:1 B:9");
    const TargetItem& goal = *display().newtargetObjList[0];
    credit("A");
    EXPECT_TRUE(goal.yesObj->active());
    // The met goal shows its tick; adding 5 must swap the tick for the number again, which counts
    // from zero and so reads 5.
    display().TargetAdd("A", 5);
    EXPECT_FALSE(goal.yesObj->active());
    EXPECT_TRUE(goal.numObj->active());
    EXPECT_EQ(goal.numberText->text(), "5");
}

TEST_F(Goals, AMetGoalSweepsItsLeftoversOffTheBoard) {
    // The top row holds two NHP2 and one NHP1, three pieces for the one goal. B:90 keeps the level
    // open, so the pieces vanish because their goal is met and not because the level is won; the
    // NJD piece must stay.
    start("goals NHP1:5 B:90\nkey u NHP2\nkey w NHP1\nkey e NJD", "uweuB");
    EXPECT_EQ(LevelManager::instance->iAddNHP1, 3);
    credit("NHP1", 5);
    wait(0.2);
    EXPECT_EQ(count("NHP1") + count("NHP2"), 0);
    EXPECT_EQ(count("NJD"), 1);
}

TEST_F(Goals, TheSafetyCreditIsGivenOnce) {
    start("goals B:9");
    display().newtargetObjList[0]->key = "NTGH";
    display().TargetAdd("NTGH", 21);
    credit("NTGH", 2);
    // 9 and 21 make 30, and two arrivals bring that to 28. The other 10 are the safety credit;
    // given with both arrivals it would leave 8.
    EXPECT_EQ(goalLeft(), 18);
}

TEST_F(Goals, ACreditWithoutAFlightIsFoundByThePeriodicCheckWhichClosesTheMenu) {
    start("goals A:1");
    display().ClickPaused();
    // rongcuo() books the item but does not look for a win. That is left to the periodic check,
    // which must find it within 1.6 seconds even though the menu is open.
    display().rongcuo("A");
    EXPECT_FALSE(won());
    wait(1.6);
    EXPECT_TRUE(won());
    EXPECT_FALSE(display().bwins);
    EXPECT_FALSE(display().isPaused);
}

TEST_F(Goals, ALostLevelCannotBeWonAfterAll) {
    start("goals A:1");
    display().Lose();
    credit("A");
    wait(3);
    EXPECT_FALSE(won());
}

TEST_F(Goals, CoinsCountUpUntilTheMovesRunOut) {
    start("kind 11\ngoals NGB\nmoves 2\nkey c NGB", "DCAEc");
    // This goal counts up from zero, so three credits make it 3 instead of finishing it. ObjWait()
    // then spends the two moves, and the win comes with the second.
    credit("NGB", 3);
    EXPECT_EQ(goalLeft(), 3);
    GameManager::instance->ObjWait();
    EXPECT_FALSE(won());
    GameManager::instance->ObjWait();
    EXPECT_TRUE(won());
}

TEST_F(Goals, ATimedLevelCountsNoMovesAndEndsWithItsLastTokenHoweverItWasWon) {
    load("kind 10\ngoals A:4\nboard\nDCAEB\nAABAD");
    // On an ordinary level this would cost a move; here the count stays at 20.
    GameManager::instance->ObjWait();
    EXPECT_EQ(movesLeft(), 20);
    credit("A", 3);
    wait(1);
    EXPECT_EQ(display().bosstargetCountText->text(), "3/4");
    display().rongcuo("A");
    wait(2.5);
    EXPECT_EQ(display().bosstargetCountText->text(), "4/4");
    EXPECT_TRUE(display().isSkip);
}

TEST_F(Goals, OneScoreCanLightSeveralStars) {
    start("stars 100 500 1000");
    const GameStarTop& meter = *display().gameStarTop;
    EXPECT_FLOAT_EQ(meter.starObj_hui[0]->position().x, -200);
    // A single jump to 500 passes the marks at 100 and 500 together, so two stars light up. The
    // bar is filled to 500 of 1000, or 0.5.
    display().AddScore(500);
    EXPECT_EQ(*DataManager::star, 2);
    wait(1.3);
    EXPECT_TRUE(meter.starObj[0]->active() && meter.starObj[1]->active());
    EXPECT_FALSE(meter.starObj[2]->active());
    EXPECT_FLOAT_EQ(meter.fill->fillAmount, 0.5f);
}

}  // namespace
}  // namespace ostrel
