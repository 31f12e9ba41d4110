/*
 * Follows a win or loss from the last move to the panel that ends it, checking score, coins and
 * saved progress. winWithMovesLeft wins with a match and returns once the skip animation shows, so
 * waits in those tests count from there. Left-over moves then turn into special pieces that fire,
 * unless the player skips. The interruption tests repeat one level, stepping the moment at which a
 * key press or a relaunch strikes. Since they share one save across a loop, they reset the stored
 * values they count.
 */
#include "data/utilities.h"
#include "play/ending_fixture.h"
#include "play/panels/win_screen.h"

namespace ostrel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class WinSequenceTest : public EndingTest {
protected:
    // Returns as the sequence starts.
    void winWithMovesLeft(int moves, int number = 1) {
        // One move more than asked, because the winning match spends it. The three crabs it clears
        // meet the goal.
        play(level(fmt::format("level {}\n moves {}\n goals A:3\n stars 100 2000 9000", number, moves + 1)));
        matchCrabs();
        waitUntil([] { return display().skipAnim->active(); });
    }
};

TEST_F(WinSequenceTest, EveryMoveLeftBecomesASpecialPieceThatFiresAndEarnsCoins) {
    winWithMovesLeft(7);
    // Progress is saved as the sequence starts, before any bonus has been played out.
    EXPECT_EQ(stored("PassLevel"), 2);
    wait(2.3 + 7 * 0.3 + 0.5);
    EXPECT_EQ(specialPieces(), 7);
    EXPECT_EQ(movesLeft(), 0);
    // The total equals 100 times the sum of 1 to 7, so later moves are worth more. The moves are
    // scored on conversion: firing the pieces leaves the total alone.
    EXPECT_EQ(*DataManager::score, 2800);

    settle();
    EXPECT_THAT(panels(), ElementsAre("wubWinPanel"));
    EXPECT_THAT(buttons(), ElementsAre("wubWinPanel::Click"));
    EXPECT_EQ(*DataManager::score, 2800);
    // 2800 lies between the marks for two and three stars, 2000 and 9000.
    EXPECT_EQ(stored("LevelStar1"), 2);
    EXPECT_GT(GameManager::gameEndData->coin, 10 + 7);
    EXPECT_EQ(GameManager::gameEndData->coin, display().NewTargetWinNumber);
}

TEST_F(WinSequenceTest, ASkipPaysTheSameScoreAndFiveCoinsForEachPieceOrMoveLeft) {
    // Skips once before any move is converted and once after three. Pieces and moves left add up
    // to 7 both times, so the skip owes 35 coins on top of those already counted.
    for (const int converted : {0, 3}) {
        SCOPED_TRACE(converted);
        winWithMovesLeft(7);
        waitUntil([=] { return specialPieces() == converted; });
        const int counted = display().NewTargetWinNumber;
        ASSERT_EQ(movesLeft(), 7 - converted);
        display().UiClickSkip();
        // The prize is final at once, while the number on display catches up only after settling.
        EXPECT_EQ(GameManager::gameEndData->coin, counted + 7 * 5);
        settle();
        EXPECT_EQ(*DataManager::score, 2800);
        EXPECT_EQ(display().NewTargetWinNumber, counted + 7 * 5);
    }
}

TEST_F(WinSequenceTest, MovesThatFindNoPieceAreStillScored) {
    winWithMovesLeft(30);
    settle();
    // Again 100 times the sum of 1 to 30, so moves without a piece to convert keep their place in
    // the count.
    EXPECT_EQ(*DataManager::score, 46500);
}

TEST_F(WinSequenceTest, AWinAdvancesOnlyFromTheFurthestLevelAndFeedsTheEventsThatAreOpen) {
    struct Case {
        int level, reached;
        GameEndState state;
        int next, crowns, keys, goldBank;
    };
    // Crowns begin between levels 20 and 21. The replay of level 5 earns a crown and a key because
    // level 30 has been reached, but it does not advance progress.
    for (const Case& win :
         {Case{20, 20, GameEndState::Win, 21, 0, 0, 0}, Case{21, 21, GameEndState::Win, 22, 1, 0, 0},
          Case{34, 34, GameEndState::Win, 35, 1, 1, 200}, Case{5, 30, GameEndState::Win2, 30, 1, 1, 0}}) {
        SCOPED_TRACE(win.level);
        drive(fmt::format("set PassLevel {}\n set CrownNumber 0\n set JingZhuCoinCount 0\n set losegame 2",
                          win.reached));
        UserData::DB_WubKeyBoxLastTime.set(Ulti::GetCurrentSecond() + 1000);
        // Three stars are stored first. This win falls short of 9000 points, so the later check
        // shows that a poorer result does not replace a better one.
        UserData::DB_LevelStar(win.level, true, 3);
        const int livesBefore = lives();
        winWithMovesLeft(1, win.level);
        drive("click GameUI::UiClickSkip");
        EXPECT_EQ(*GameManager::gameEndState, win.state);
        EXPECT_EQ(stored("PassLevel"), win.next);
        EXPECT_EQ(stored("SelectLevel"), win.next);
        EXPECT_EQ(stored("CrownNumber"), win.crowns);
        EXPECT_EQ(GameManager::gameEndData->key, win.keys);
        EXPECT_EQ(stored("JingZhuCoinCount"), win.goldBank);
        EXPECT_EQ(stored("losegame"), 0);
        EXPECT_EQ(UserData::DB_LevelStar(win.level), 3);
        EXPECT_EQ(lives(), livesBefore + 1);
    }
}

TEST_F(WinSequenceTest, ALevelOfDoubloonsPaysWhatWasCollectedWithoutABonusPhase) {
    play(level("kind 11\n moves 1\n goals NGB:1"));
    // Collects 12 where the goal asks for 1; the payout must follow the amount collected.
    for (int i = 0; i < 12; ++i) display().TargetCut("NGB");
    matchCrabs();
    wait(4);
    EXPECT_THAT(labels(), Contains("+12"));
}

TEST_F(WinSequenceTest, AnInterstitialIsAnnouncedBeforeItPlays) {
    drive("set PassLevel 16");
    winWithMovesLeft(9, 16);
    wait(4.5);
    // One snapshot serves both checks, so the notice is seen at a moment when the advertisement
    // has not yet been called.
    const Json announced = state();
    EXPECT_THAT(announced["labels"].dump(), HasSubstr("Ad break"));
    EXPECT_THAT(announced["calls"].dump(), Not(HasSubstr("playins")));
    wait(0.5);
    EXPECT_THAT(state()["calls"].dump(), HasSubstr("playins"));
}

TEST_F(WinSequenceTest, ATimedWinThatIsAnsweredAtOnceIsStillSaved) {
    play(level("kind 10\n goals A:3"));
    display().winstates = true;
    display().TargetEnd();
    // No frame runs between the end of the level and the skip, so the win has to be saved without
    // the sequence having played.
    display().ClickSkip();
    wait(3);
    EXPECT_EQ(stored("PassLevel"), 2);
    EXPECT_EQ(stored("KeyWinCount"), 1);
}

// Each case strikes at every moment from the last move to the last panel.
class InterruptionTest : public EndingTest {
protected:
    // Seconds between the moments tried. Up to 12 seconds this gives 27 runs, and 14 where the
    // step is doubled.
    static constexpr double kPitch = 0.45;

    void playLastMove(std::string_view rules, double thenWait) {
        // Every run starts from the same progress. Stars left from earlier runs would fill the
        // box, and a full one holds the win screen.
        drive("set fishgame 1\n set PassLevel 2\n set StarBoxCount 0");
        play(level(fmt::format("level 2\n{}", rules)));
        matchCrabs();
        wait(thenWait);
    }
    bool offers(const std::string& handler) { return std::ranges::count(buttons(), handler) > 0; }
};

TEST_F(InterruptionTest, SkippingAndTheBackKeyAlwaysLeadToOneClaimAndTheNextLevel) {
    for (double moment = 0; moment < 12; moment += kPitch) {
        SCOPED_TRACE(moment);
        playLastMove("moves 5\n goals A:3", moment);
        const int before = coins();
        drive("key Escape");
        // The skip button is on screen only for part of the sequence, so it is clicked only if
        // offered.
        if (offers("GameUI::UiClickSkip")) drive("click GameUI::UiClickSkip");
        waitUntil([] { return bool{wubWinPanel::instance}; });
        // Read before the claim, so that the coins can be compared with exactly one payment
        // despite the back key pressed before and after it.
        const int prize = GameManager::gameEndData->coin;
        drive(R"(wait 0.5
                 key Escape
                 click wubWinPanel::Click
                 key Escape
                 wait 2.5
                 expect-stored PassLevel 3
                 expect-has /buttons PlayPanel::ClickPlay)");
        EXPECT_GE(prize, 10);
        EXPECT_EQ(coins(), before + prize);
    }
}

TEST_F(InterruptionTest, TheBackKeyNeverDismissesTheWayOnFromALoss) {
    playLastMove("moves 1\n goals A:99", 0);
    const auto mashBackKey = [this] {
        // Thirty presses over three seconds. The clicks that follow need their buttons, so they
        // show that the panel outlasted the mashing.
        for (int press = 0; press < 30; ++press) drive("key Escape\n wait 0.1");
    };
    mashBackKey();
    drive("click LoseBuyStepPanel::ClickClose");
    mashBackKey();
    drive("expect-stored losegame 1\n click LosePanel::ClickExit");
    waitUntil([] { return !GameUI::instance; });
    drive("expect /scene ZorvexMap");
}

TEST_F(InterruptionTest, AKillKeepsAWinWholeFromTheMomentThatItIsCelebrated) {
    for (double moment = 0; moment < 12; moment += 2 * kPitch) {
        SCOPED_TRACE(moment);
        drive("set KeyWinCount 0");
        const int livesBefore = lives();
        playLastMove("moves 5\n goals A:3", moment);
        // The sound marks the moment from which a win must survive. It is read before the
        // relaunch; without it, progress and lives must be as they were, and with it each is one
        // higher.
        const int wins = std::ranges::count(driver.journal().sounds, "ui_win") > 0 ? 1 : 0;
        relaunch();
        drive("wait 2\n state\n expect /scene ZorvexMap");
        EXPECT_EQ(stored("PassLevel"), 2 + wins);
        EXPECT_EQ(stored("SelectLevel"), 2 + wins);
        EXPECT_EQ(stored("KeyWinCount"), wins);
        EXPECT_EQ(lives(), livesBefore + wins);
    }
}

}  // namespace
}  // namespace ostrel
