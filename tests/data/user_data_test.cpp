/*
 * Checks what the save holds for the player and how it changes with time. The tests call UserData
 * directly, while drive() scripts set stored keys, move the clock and compare what was written, so
 * both the read value and the stored one are checked. relaunch() stands for closing and reopening
 * the game, and the daily work belongs to that moment, not to midnight. SavedState and Lives are
 * two names for the same GameTest fixture and differ in the suite they report under.
 */
#include "data/user_data.h"

#include <gmock/gmock.h>

#include <climits>
#include <set>
#include "data/utilities.h"
#include "support/game_fixture.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

using SavedState = GameTest;
using Lives = GameTest;

TEST_F(SavedState, TheDailyResetRunsOncePerDayAndOncePerRun) {
    EXPECT_EQ(UserData::DB_GameDayCount.get(), 1);
    const std::vector<std::string> tasks = UserData::DB_ToDayCatTask();
    EXPECT_EQ(std::set(tasks.begin(), tasks.end()).size(), 5U);
    UserData::DB_SignOk.set(true);
    // Ids 1 to 10 all get progress 3, so it doesn't matter which five tasks were drawn: progress
    // must survive a relaunch on the same day, and the zeros at the end can only come from the
    // reset.
    for (int id = 1; id <= 10; ++id) UserData::DB_CatTaskValue(std::to_string(id), 3, true);

    relaunch();
    EXPECT_EQ(UserData::DB_ToDayCatTask(), tasks);
    EXPECT_EQ(UserData::DB_CatTaskValue(tasks[0]), 3);
    // The sign-in is stored under a key that ends in the date, so it lapses as soon as the clock
    // reaches the next day. The day count stays at 1 until the game is launched again.
    drive("expect-stored wubSignOk20260302 1\n skip 86400");
    EXPECT_FALSE(UserData::DB_SignOk.get());
    EXPECT_EQ(UserData::DB_GameDayCount.get(), 1);

    relaunch();
    EXPECT_EQ(UserData::DB_GameDayCount.get(), 2);
    for (const std::string& id : UserData::DB_ToDayCatTask()) EXPECT_EQ(UserData::DB_CatTaskValue(id), 0);
}

// The new day is counted before an offer is chosen: 7 days so far become 8, an even count, which
// opens the first offer, while 6 become 7 and open the second. Level 11 gets neither.
TEST_F(SavedState, HotOffersAlternateByDayFromLevelTwelve) {
    const auto offersOnNewDay = [this](int level, int daysSoFar) {
        drive(fmt::format("set PassLevel {}\n set GameDayCount {}\n skip 86400\n start", level, daysSoFar));
        return std::pair(UserData::DB_Hot1_OpenState(), UserData::DB_Hot2_OpenState());
    };
    EXPECT_EQ(offersOnNewDay(11, 6), std::pair(false, false));
    EXPECT_EQ(offersOnNewDay(12, 7), std::pair(true, false));
    EXPECT_EQ(offersOnNewDay(12, 6), std::pair(false, true));

    // An offer is over after an hour, and the stored state goes back to 0. Asking for today's
    // offer again on the same day must not reopen it.
    drive("skip 3600");
    EXPECT_FALSE(UserData::DB_Hot2_OpenState());
    drive("expect-stored Hot2_OpenState 0");
    UserData::startTodaysHotOffer();
    EXPECT_FALSE(UserData::DB_Hot2_OpenState());
}

TEST_F(SavedState, OnlySpendingIsReported) {
    std::vector<std::string> events;
    UserData::onEvent = [&](std::string_view name, std::string_view value) {
        events.push_back(fmt::format("{} {}", name, value));
    };
    // Coins go 2000 - 60 + 100 = 2040, and just the loss is reported, as a positive amount. The
    // booster count stops at 0 when 3 are taken from 2, yet the event carries the -3 that was
    // asked for.
    UserData::DB_Coin.add(-60);
    UserData::DB_Coin.add(100);
    UserData::DB_PropsSkill(PropsSkillType::PropsSkill_3, true, 2);
    EXPECT_EQ(UserData::DB_PropsSkill(PropsSkillType::PropsSkill_3, true, -3), 0);
    EXPECT_THAT(events, ElementsAre("usegb 60", "useskill44 -3"));
    drive("expect-stored Coin 2040\n expect-stored PropsSkill12 0");
}

// Adding INT_MAX must stop at each value's own limit instead of overflowing; a new save already
// has coins, so a plain int sum would wrap. WubFreeRewardIndex differs: it ends at 0, not at a
// ceiling.
TEST_F(SavedState, WritesKeepToTheirLimits) {
    for (const auto& [value, stored] : {std::pair{UserData::DB_JingZhuCoinCount, 6000},
                                        {UserData::DB_pigbkCoinCount, 10000},
                                        {UserData::DB_WubLevelBoxNumber, 10},
                                        {UserData::DB_WubLevelBoxPassNumber, 5000},
                                        {UserData::DB_WubFreeRewardIndex, 0},
                                        {UserData::DB_Coin, INT_MAX}}) {
        value.add(INT_MAX);
        EXPECT_EQ(value.get(), stored);
    }
    // Text stored where a number belongs reads as 0.
    drive(R"(set KeyBoxLastTime "soon")");
    EXPECT_EQ(UserData::DB_WubKeyBoxLastTime.get(), 0);
}

// The characters | and , become spaces, and the first letter is capitalised beyond ASCII as well.
// Names without letter case, the empty name and a lone first byte of a two-byte UTF-8 character
// must come through unchanged.
TEST_F(SavedState, PlayerNamesAreCapitalisedAndLoseSeparators) {
    for (const auto& [typed, stored] : {std::pair{"ann|b,c", "Ann b c"},
                                        {"élan", "Élan"},
                                        {"яна", "Яна"},
                                        {"海", "海"},
                                        {"", ""},
                                        {"\xC3", "\xC3"}}) {
        UserData::DB_PhbName.set(typed);
        EXPECT_EQ(UserData::DB_PhbName.get(), stored);
    }
}

// Lives are worked out from the time at which they will be full, not by a running timer. A full
// set is 5 and each missing life takes 1800 seconds, so two missing lives are back 3600 seconds
// after the first loss, and 600 seconds in, the next one is 1200 away.
TEST_F(Lives, ComeBackWithTimeWithoutAnyDisplay) {
    const int start = Ulti::GetNowTime();
    UserData::DelLoveCount(1);  // on a new save, whose stored count is 0
    EXPECT_EQ(UserData::GetUserLoveCount(), 4);
    drive("skip 600");
    UserData::DelLoveCount(1);
    EXPECT_EQ(UserData::WubFullLoveTime.get(), start + 3600);
    EXPECT_EQ(UserData::refillLives(), 1200);

    drive("skip 1199");
    EXPECT_EQ(UserData::GetUserLoveCount(), 3);
    drive("skip 1");
    EXPECT_EQ(UserData::GetUserLoveCount(), 4);
    // The clock is now one second past the full time, so the count is 5 and the grant makes 7.
    // Filling up must not cut that to 5, and losing one of 7 starts no wait, since 6 is still
    // above a full set.
    drive("skip 1801");
    UserData::AddLoveCount(2);
    EXPECT_EQ(UserData::GetUserLoveCount(), 7);
    UserData::AddLoveFull();
    UserData::DelLoveCount(1);
    EXPECT_EQ(UserData::GetUserLoveCount(), 6);
    EXPECT_EQ(UserData::WubFullLoveTime.get(), 0);
}

TEST_F(Lives, NeverGoBelowNoneAndAGrantShortensTheWait) {
    // Seven losses stop at 0, with five lives to wait for. The life returned for a win takes 1800
    // seconds off that wait, which leaves four.
    for (int i = 0; i < 7; ++i) UserData::DelLoveCount(1);
    EXPECT_EQ(UserData::GetUserLoveCount(), 0);
    UserData::returnLifeForWin();
    EXPECT_EQ(UserData::GetUserLoveCount(), 1);
    EXPECT_EQ(UserData::WubFullLoveTime.get(), Ulti::GetNowTime() + 4 * 1800);
    // With the clock set back a day, the full time lies further off than five lives can take. The
    // wait is cut to five lives, which costs the one in hand, so the next life comes after 1800
    // seconds.
    drive("skip -86400");
    EXPECT_EQ(UserData::GetUserLoveCount(), 0);
    drive("skip 1800");  // and not the day that the clock has lost
    EXPECT_EQ(UserData::GetUserLoveCount(), 1);
}

// Unlimited time adds up: 1800 - 600 + 1800 = 3000. While it runs the count reads 5, but the 12
// lives held before (5 + 7) are kept, and the 2 granted meanwhile join them, which gives 14
// afterwards.
TEST_F(Lives, UnlimitedLivesKeepTheBoughtOnes) {
    UserData::AddLoveCount(7);
    UserData::AddLoveInfinite(1800);
    drive("skip 600");
    UserData::AddLoveInfinite(1800);
    EXPECT_EQ(UserData::GetLoveInfinite(), 3000);

    UserData::DelLoveCount(1);
    UserData::returnLifeForWin();
    UserData::AddLoveFull();
    UserData::AddLoveCount(2);
    EXPECT_EQ(UserData::GetUserLoveCount(), 5);
    drive("skip 3000");
    EXPECT_EQ(UserData::GetUserLoveCount(), 14);
}

// Two lives are left when the unlimited time starts. Three wins in that time end at 6, the five
// shown plus one, rather than plus three.
TEST_F(Lives, WinsDuringUnlimitedLivesDoNotPileUp) {
    UserData::DelLoveCount(3);
    UserData::AddLoveInfinite(60);
    for (int i = 0; i < 3; ++i) UserData::returnLifeForWin();
    drive("skip 60");
    EXPECT_EQ(UserData::GetUserLoveCount(), 6);
}

// Times are given in minutes and read in seconds: 30 + 30 minutes are 3600. A booster that has run
// out leaves 0 in the save, not a moment in the past.
TEST_F(Lives, TimedBoostersAddUpAndRunOut) {
    UserData::addTimeSkill(10, 30);
    UserData::addTimeSkill(10, 30);
    EXPECT_EQ(UserData::GetSkillTime(10), 3600);
    EXPECT_EQ(UserData::GetSkillTime(11), 0);
    drive("skip 3600");
    EXPECT_EQ(UserData::GetSkillTime(10), 0);
    drive("expect-stored NSkilltime10 0");
}

}  // namespace
}  // namespace ostrel
