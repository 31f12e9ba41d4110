/*
 * Follows a level to its loss, by moves or by the clock, and checks what is booked and which panel
 * comes up. The streak and the loss count are stored values, set before a level and read back
 * after it, so a loss booked twice or forgotten shows at once. The boards come from level(), on
 * which matchCrabs() clears exactly three crabs, enough to win a goal of A:3 but not one of A:99.
 * Clock tests go through startClock(), because the time does not run until the guide is dismissed.
 */
#include "frame/panel_names.h"
#include "play/ending_fixture.h"

namespace ostrel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// An empty panel under the name of the side event's loss, registered so that the game can open it.
class huodong100losePanel final : public BlankPanel {};

class LosingTest : public EndingTest {
protected:
    void startClock(std::string_view rules) {
        play(level(fmt::format("{}\n kind 10", rules)));
        // The back key must not get past the guide: three seconds later the clock still reads
        // 01:00, and only ClickContinue starts it.
        drive(
            "wait 0.5\n key Escape\n wait 3\n expect-has /labels \"01:00\"\n click "
            "TimeGuidePanel::ClickContinue");
    }
    static const std::string& clock() { return display().timetext->text(); }
};

TEST_F(LosingTest, ALastMoveThatWinsIsOfferedNoMore) {
    play(level("moves 1\n goals A:3"));
    matchCrabs();
    wait(5);
    EXPECT_THAT(state()["sounds"], Not(Contains("nomove")));
    EXPECT_TRUE(won());
}

TEST_F(LosingTest, TheOfferWaitsOutAColourBomb) {
    play("moves 1\n board\n CDAB\n AGBC\n DCDA");
    // The swap spends the only move on the colour bomb. Its effect is still running after five
    // seconds, so no panel may open until the board has settled.
    swap({1, 1}, {1, 0});
    wait(5);
    EXPECT_THAT(panels(), IsEmpty());
    settle();
    EXPECT_THAT(panels(), ElementsAre("LoseBuyStepPanel"));
}

TEST_F(LosingTest, ALossEndsTheStreakAndIsBookedOnceHoweverItComes) {
    drive("set CrownNumber 2\n set LastCrownNumber 2\n set losegame 1");
    play(level("goals A:3"));
    GameManager::playCrown = true;
    // Three ways to lose follow each other, yet losegame may go only from 1 to 2. Setting
    // winstates afterwards must not turn the loss into a win either.
    GameManager::LoseGame();
    display().ReStart();
    display().Lose();
    display().winstates = true;
    wait(5);
    EXPECT_FALSE(won());
    EXPECT_FALSE(GameManager::playCrown);
    drive(R"(expect /panels ["LosePanel"]
             expect-stored losegame 2
             expect-stored CrownNumber 0
             expect-stored LastCrownNumber 0)");
}

TEST_F(LosingTest, AKillAtAnyMomentOfALossBooksItAtMostOnceAndLeavesAWayOn) {
    // The number beside each step is the count of losses expected if the game is killed right
    // after it. Nothing is booked while the offer for more moves is open; declining it books the
    // loss.
    const std::pair<std::string_view, int> steps[] = {{"wait 0.5", 0},
                                                      {"settle\n wait 0.5", 0},
                                                      {"click LoseBuyStepPanel::ClickClose", 1},
                                                      {"wait 1\n click LosePanel::ClickReStart", 1},
                                                      {"wait 3", 1}};
    std::string untilKilled;
    for (const auto& [step, losses] : steps) {
        SCOPED_TRACE(step);
        // The steps add up, so each pass replays the level from the beginning and is killed one
        // step later than the last.
        untilKilled += fmt::format("{}\n", step);
        drive("set losegame 0\n set CrownNumber 2\n set fishgame 1");
        play(level("level 1\n moves 1\n goals A:99"));
        matchCrabs();
        // The start command stands for the launch after the kill, which must come back to the map.
        drive(untilKilled + "start\n wait 2\n expect /scene ZorvexMap");
        EXPECT_EQ(stored("losegame"), losses);
        // The streak is lost exactly when the loss has been booked, never one without the other.
        EXPECT_EQ(stored("CrownNumber"), losses == 0 ? 2 : 0);
        EXPECT_EQ(UserData::DB_PassLevel.get(), 1);
        EXPECT_GE(lives(), 3);
    }
}

TEST_F(LosingTest, AWonLevelCannotBeGivenUp) {
    drive("set CrownNumber 2");
    play(level("goals A:3"));
    matchCrabs();
    // The win must be in before the two ways of giving up are tried; neither may then open a panel
    // or end the streak.
    waitUntil(won);
    GameManager::LoseGame();
    display().ReStart();
    drive("expect /panels []\n expect-stored CrownNumber 2");
}

TEST_F(LosingTest, TheClockRunsForAMinuteWhileTheBowlCracks) {
    startClock("goals A:99");
    wait(1.1);
    EXPECT_EQ(clock(), "00:59");
    state();
    // At 60.4 seconds the clock shows 00:00 and the level is not lost yet. LosePanel is there at
    // 61.1.
    wait(59.3);
    EXPECT_EQ(clock(), "00:00");
    EXPECT_FALSE(display().isLost);
    const Json sounds = state()["sounds"];
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "potion_bottle_break1"), 5);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "ui_chest_open"), 6);
    wait(0.7);
    EXPECT_THAT(panels(), ElementsAre("LosePanel"));
}

TEST_F(LosingTest, TheClockStandsWhilePausedAndOnceWon) {
    startClock("goals A:3");
    // Ten full seconds have gone, hence 00:50, and 70 seconds in the menu must not change that.
    // The 1.5 seconds after it make twelve, hence 00:48, where the win stops the clock for good.
    drive("wait 10.5\n click GameUI::ClickPaused\n wait 70");
    EXPECT_EQ(clock(), "00:50");
    drive("key Escape\n wait 1.5");
    matchCrabs();
    wait(70);
    EXPECT_EQ(clock(), "00:48");
    EXPECT_THAT(panels(), ElementsAre("TimewinPanel"));
}

TEST_F(LosingTest, TheSideEventHasItsOwnLossWhichSparesTheStreak) {
    MyUiManager::registerPanel<huodong100losePanel>();
    drive("set CrownNumber 2");
    // With lhd100 in the rules, level() leaves out the drop scripts.
    startClock("level 1 lhd100\n goals A:99");
    // Long enough for the minute and the second or so until the loss panel.
    wait(62);
    EXPECT_THAT(panels(), ElementsAre(panel_name::kEventLoss));
    EXPECT_EQ(stored("CrownNumber"), 2);
}

}  // namespace
}  // namespace ostrel
