/*
 * Plays through the gifts of the home screen: daily sign-in, rating prompt, free gifts, crown bar,
 * welcome gift and unlock notice. Tests store a starting state, load the home screen, press
 * buttons by handler name and compare stored balances, labels and open panels. Time is moved by
 * skip, in seconds, and "start" launches the game again while the saved values stay. Loops run
 * several cases on one save, so each round sets again what the last one changed.
 */
#include "data/user_data.h"
#include "frame/panel_manager.h"
#include "frame/transition.h"
#include "home/gifts/unlock_panel.h"
#include "home/home_fixture.h"
#include "platform/bridge.h"
#include "support/page_margins.h"

namespace ostrel {
namespace {

constexpr int kDay = 86'400;

class GiftsTest : public HomeScreenTest {
protected:
    void openSignIn(int daysSigned) {
        // The columns are reward types, plain amounts and amounts after a video. On day 7 the
        // empty type is passed over, so types 0, 1 and 12 pair with 50, 2 and 15, or with 100, 4
        // and 30.
        writeTable(
            "DataSign",
            "Day1|0|10|20|\nDay2|0|11|22|\nDay3|0|12|24|\nDay4|0|13|26|\nDay5|0|14|28|\nDay6|0|15|30|\n"
            "Day7|0,,1,12|50,2,15|100,4,30|");
        enterHome({{"SignNumber", daysSigned}});
        drive("click LevelSceneUI::ClickSignUI\n wait 0.5");
    }
    void openFreeGifts() {
        enterHome({{"PassLevel", 15}});
        drive("click LevelSceneUI::ClickFreeUI\n wait 0.5");
    }
};

TEST_F(GiftsTest, OnceSignedNeitherButtonPaysUntilTomorrow) {
    // Seven signed days are a full round, so the next signing is day 1 again: 10 coins and a count
    // of 1. The video's answer is held back until after the plain signing and must add nothing to
    // 2010. The skip of 300000 seconds is almost three and a half days, yet the next signing is
    // simply day 2, with 11 coins.
    openSignIn(7);
    drive(R"(host answers manual
             click SignDayPanel::ClickAdsSignBtn
             click SignDayPanel::ClickSignBtn
             wait 0.5
             expect-stored SignNumber 1
             click LevelSceneUI::ClickSignUI
             wait 0.5
             expect-lacks /buttons SignDayPanel::ClickSignBtn
             expect-lacks /buttons SignDayPanel::ClickAdsSignBtn
             native VideoAdCallBack
             wait 0.5
             expect-stored Coin 2010
             click SignDayPanel::CloseButton
             skip 300000
             wait 0.5
             click LevelSceneUI::ClickSignUI
             wait 0.5
             click SignDayPanel::ClickSignBtn
             expect-stored Coin 2021
             expect-stored SignNumber 2)");
}

TEST_F(GiftsTest, TheSignButtonsKeepClearOfThePageEdges) {
    openSignIn(0);
    for (const char* handler : {"SignDayPanel::ClickSignBtn", "SignDayPanel::ClickAdsSignBtn"}) {
        const std::vector<Ref<Clickable>> buttons = visibleButtons(handler);
        // Checked first because front() on an empty vector is undefined.
        ASSERT_EQ(buttons.size(), 1U) << handler;
        EXPECT_GE(roomOnPage(buttons.front()->node()).value_or(-1), kLeastRoomOnPage) << handler;
    }
}

TEST_F(GiftsTest, TheSeventhDayLabelsMinutesByTypeAndPaysAllItsVideoAmounts) {
    openSignIn(6);
    EXPECT_TRUE(shows("x50"));
    EXPECT_TRUE(shows("15m"));
    drive(
        "click SignDayPanel::ClickAdsSignBtn\n wait 1\n expect-stored Coin 2100\n expect-stored SignNumber "
        "7");
    EXPECT_EQ(UserData::DB_PropsSkill(PropsSkillType::PropsSkill_0), 4);
    EXPECT_NEAR(UserData::GetSkillTime(12), 30 * 60, 2);
}

TEST_F(GiftsTest, OnlyTheTitleButtonBringsUpAnUnsignedDay) {
    // Both flags must be set before the home screen loads, since the load decides on the panel. It
    // also clears isLoadInThis in each case, so one press of the title button counts for one load.
    for (const auto& [fromTitle, signedToday] : {std::pair{true, true}, {false, false}, {true, false}}) {
        LevelSceneUI::isLoadInThis = fromTitle;
        UserData::DB_SignOk.set(signedToday);
        enterHome();
        EXPECT_EQ(MyUiManager::isShown("SignDayPanel"), fromTitle && !signedToday);
        EXPECT_FALSE(*LevelSceneUI::isLoadInThis);
    }
}

TEST_F(GiftsTest, TheSecondDayAsksForARatingUnlessThePlayerHasRatedOrLeft) {
    struct Case {
        int daysSigned;
        bool rated;
        bool leaves;
        bool asked;
    };
    for (const Case& c : {Case{0, false, false, false}, Case{1, true, false, false},
                          Case{1, false, true, false}, Case{1, false, false, true}}) {
        // The signing of the previous round is still stored and would take the button away.
        UserData::DB_SignOk.set(false);
        UserData::DB_wubHaoPing1Pane2.set(c.rated);
        openSignIn(c.daysSigned);
        // After 1.4 seconds the sign-in panel has gone and the prompt has not come yet. Leaving in
        // this gap must drop the pending prompt, even though the scene loaded is the home screen
        // again.
        drive("click SignDayPanel::ClickSignBtn\n wait 1.4\n expect /panels []");
        if (c.leaves) Transition::LoadLevel(SceneType::ZorvexMap);
        drive("wait 2");
        EXPECT_EQ(MyUiManager::isShown("HaoPing1Pane"), c.asked) << c.daysSigned << c.rated << c.leaves;
    }
}

TEST_F(GiftsTest, APanelUnderTheRatingPromptDoesNotFollowIntoTheLevel) {
    openSignIn(1);
    // The fish shop is opened before the prompt is due, so the prompt comes up over it. Rating
    // then leads to the start panel, and the shop underneath must be gone once the level runs.
    drive(R"(click SignDayPanel::ClickSignBtn
             wait 0.5
             click LevelSceneUI::ClickBuyFish
             wait 2
             click HaoPing1Pane::Click
             wait 1
             click PlayPanel::ClickPlay
             wait 2
             expect /scene ZorvexGame
             expect /panels [])");
}

TEST_F(GiftsTest, AFreeGiftLocksTheNextForThreeMinutesAcrossALaunch) {
    // Index 4 is the last gift, so claiming it wraps the index to 0.
    drive("set FreeRewardIndex 4");
    openFreeGifts();
    drive(
        "click FreeRewardPanel::Click\n wait 0.6\n expect-stored Coin 2200\n expect-stored FreeRewardIndex "
        "0");
    // The last digit of the seconds is left open, as the waits before the claim take a few
    // seconds.
    EXPECT_TRUE(UserData::DB_WubFreeRewardTime.get().starts_with("2026-03-02 10:03:0"));
    EXPECT_TRUE(shows("180s"));

    // Of the 180 seconds some ten are left after the relaunch, so the first click pays nothing and
    // the one after the wait pays 100.
    drive("skip 170\n start");
    openFreeGifts();
    drive("click FreeRewardPanel::Click\n wait 1\n expect-stored Coin 2200");
    drive("wait 10\n click FreeRewardPanel::Click\n wait 1\n expect-stored Coin 2300");
}

TEST_F(GiftsTest, AnUnreadableLockIsNoLock) {
    // A wrong order, a month 13 and no date at all. Two of them name the year 2099, so a lenient
    // reading would lock the gift for decades.
    for (const char* stored : {"02.03.2099 10:03:00", "2099-13-02 10:03:00", "soon"}) {
        drive("start");
        UserData::DB_WubFreeRewardTime.set(stored);
        openFreeGifts();
        expectError(stored);
        drive("click FreeRewardPanel::Click\n wait 1");
    }
    // One claim in each of the three rounds, counted from 0.
    drive("expect-stored FreeRewardIndex 3");
}

TEST_F(GiftsTest, TheCrownBarMovesOnFromWhereItWasSeenLast) {
    enterHome({{"PassLevel", 30}, {"LastCrownNumber", 1}, {"CrownNumber", 5}});
    // After 0.2 seconds the bar still shows the old count, and the new one is stored only once the
    // bar has moved.
    drive(
        "click LevelSceneUI::ClickCrownUI\n wait 0.2\n expect-has /labels x1\n expect-stored LastCrownNumber "
        "1");
    drive("wait 1\n expect-has /labels x5\n expect-stored LastCrownNumber 5");
}

TEST_F(GiftsTest, TheWelcomeGiftGrowsWithTheAbsence) {
    struct Case {
        int level;
        int absence;
        int tier;
    };
    // Each limit is tried a second on either side: one, three and seven days. Level 21 qualifies
    // and level 20 does not, even after nine days. A negative absence, from a clock that was set
    // back, gives nothing.
    for (const Case& away :
         {Case{30, kDay - 1, 0}, Case{30, kDay + 1, 1}, Case{21, 3 * kDay - 1, 1}, Case{30, 3 * kDay + 1, 2},
          Case{30, 7 * kDay + 1, 3}, Case{20, 9 * kDay, 0}, Case{30, -kDay, 0}}) {
        SCOPED_TRACE(away.absence);
        // enterHome stamps the visit as now before it writes these values, so the absence given
        // here is the one that counts.
        enterHome({{"PassLevel", away.level}, {"nowruntime", TarviSDK::GetNowTime() - away.absence}});
        ASSERT_EQ(offers("welcome::clickclaim"), away.tier > 0);
        if (away.tier == 0) continue;
        // Boosters pile up from round to round, so only the difference is compared, while the
        // coins are set to 0.
        const int hammers = UserData::DB_PropsSkill(PropsSkillType::PropsSkill_0);
        const int bombs = UserData::DB_PlayPropsSkill(PlayPropsSkillType::PlayPropsSkill_0);
        drive("set Coin 0\n click welcome::clickclaim\n expect-stored Coin 300");
        // The comparison yields 0 or 1, which is the number of boosters expected: a bomb from tier
        // 2, a hammer only at tier 3.
        EXPECT_EQ(UserData::DB_PlayPropsSkill(PlayPropsSkillType::PlayPropsSkill_0) - bombs, away.tier >= 2);
        EXPECT_EQ(UserData::DB_PropsSkill(PropsSkillType::PropsSkill_0) - hammers, away.tier == 3);
        EXPECT_FALSE(offers("welcome::clickclaim"));
    }
}

TEST_F(GiftsTest, AnUnlockNoticeAtHomeGivesFiveAndLeadsNowhere) {
    enterHome();
    MyUiManager::OpenUI<UnlockPanel>(PropsSkillType::PropsSkill_3);
    drive("wait 0.5\n expect-has /labels Shuffle\n click UnlockPanel::Close\n wait 0.5\n expect /panels []");
    EXPECT_EQ(UserData::DB_PropsSkill(PropsSkillType::PropsSkill_3), 5);
    EXPECT_TRUE(UserData::DB_PropsSkill_OpenState(PropsSkillType::PropsSkill_3));
}

}  // namespace
}  // namespace ostrel
