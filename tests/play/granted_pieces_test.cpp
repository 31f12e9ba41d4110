/*
 * Checks the special pieces a player gets without making them by a match: from boosters, a video,
 * a crown streak or the offer near the end of the moves. The sources are set as global or stored
 * state before play() builds the level, and the pieces are then counted by the character that
 * draws them. The one-time sources must be used up by the attempt, while a timed booster keeps
 * working until its time is over.
 */
#include "play/ending_fixture.h"
#include "play/panels/start_panel.h"

namespace ostrel {
namespace {

using testing::Contains;

class GrantedPiecesTest : public EndingTest {
protected:
    static int onBoard(char drawn) { return static_cast<int>(std::ranges::count(pieces(), drawn)); }
    bool offerShows() { return std::ranges::count(buttons(), "GameUI::ClickAdFreeC_Skill") > 0; }
};

TEST_F(GrantedPiecesTest, AVideoTimedBoostersAndChosenOnesAllAddUpForOneAttempt) {
    DataManager::adPlay = true;
    UserData::addTimeSkill(12, 5);
    DataManager::playUsePropsList =
        std::vector{PlayPropsSkillType{0}, PlayPropsSkillType{1}, PlayPropsSkillType{2}};
    play(level(""));
    // Three chosen boosters, one timed and the video make five pieces in all.
    EXPECT_EQ(onBoard('G'), 3);
    EXPECT_EQ(onBoard('*'), 1);
    EXPECT_EQ(onBoard('-') + onBoard('|'), 1);

    play(level(""));
    // Only the timed booster is left for the second attempt, its five minutes still running.
    EXPECT_EQ(specialPieces(), 1);
}

TEST_F(GrantedPiecesTest, EachCrownFliesInAPieceWhileInputIsClosed) {
    struct Case {
        int crowns, pieces;
        float meter;
    };
    // The reward stops growing at three pieces, so seven crowns count as three.
    for (const Case& streak : {Case{1, 1, -0.1f}, Case{2, 2, -0.25f}, Case{7, 3, -0.45f}}) {
        SCOPED_TRACE(streak.crowns);
        UserData::DB_WubCrownNumber.set(streak.crowns);
        GameManager::playCrown = true;
        play(level(""));
        // First the moment input closes, then the moment it opens: the time between is 1.3 seconds
        // plus 0.2 for each piece, so 1.5 for one and 1.9 for three.
        waitUntil([] { return !GameManager::instance->takesTouch(); });
        const double closed = gameSeconds();
        waitUntil([] { return GameManager::instance->takesTouch(); });
        EXPECT_NEAR(gameSeconds() - closed, 1.3 + 0.2 * streak.pieces, 0.1);
        EXPECT_EQ(specialPieces(), streak.pieces);
        // Integer division gives 0, 0 and 1: the colour bomb comes only with the third piece.
        EXPECT_EQ(onBoard('G'), streak.pieces / 3);
        EXPECT_FLOAT_EQ(LevelManager::DropCreateSkill, streak.meter);
        EXPECT_FALSE(GameManager::playCrown);
    }
}

TEST_F(GrantedPiecesTest, TheMoveThatLeavesTenOffersAColourBombIfThereIsAVideo) {
    drive("host video none");
    // Eleven moves less one make ten, the count that brings the offer, but no video is ready. With
    // twelve moves the swap leaves eleven, which is too early.
    play(level("moves 11"));
    move({3, 2}, {2, 2});
    EXPECT_FALSE(offerShows());

    drive("host video ready");
    play(level("moves 12"));
    move({3, 2}, {2, 2});
    EXPECT_FALSE(offerShows());

    play(level("moves 11"));
    move({3, 2}, {2, 2});
    drive("click GameUI::ClickAdFreeC_Skill\n wait 1");
    EXPECT_EQ(onBoard('G'), 1);
    EXPECT_FALSE(offerShows());
}

TEST_F(GrantedPiecesTest, TheCrownMeterPlaysTheChangeSinceItWasLastSeen) {
    struct Case {
        int seen, crowns;
        std::string first, last;
    };
    enterLevel(30);
    // The first label is read in mid-animation and the last one after it. From 3 down to 0 it
    // passes 1/3; 4 and 5 are both capped at 3/3, though the stored state keeps the uncapped 5.
    for (const Case& streak :
         {Case{0, 2, "1/3", "2/3"}, Case{3, 0, "1/3", "0/3"}, Case{4, 5, "3/3", "3/3"}}) {
        UserData::DB_WubCrownNumberState.set(streak.seen);
        UserData::DB_WubCrownNumber.set(streak.crowns);
        MyUiManager::OpenUI<PlayPanel>();
        wait(0.25);
        EXPECT_THAT(labels(), Contains(streak.first));
        wait(1);
        EXPECT_THAT(labels(), Contains(streak.last));
        EXPECT_EQ(stored("CrownNumberState"), streak.crowns);
    }
    drive("click VictoryGift::ClickHelp\n expect-has /panels VictoryGiftPanel");
}

}  // namespace
}  // namespace ostrel
