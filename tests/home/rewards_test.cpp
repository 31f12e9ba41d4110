/*
 * Checks how rewards and lives are shown, by reading the labels, live objects and stored values of
 * the running game. Each case first brings up the home screen or a level, then changes the
 * player's data and lets time pass. After a skip of the clock comes a wait of just over a second,
 * in which the labels catch up.
 */
#include "home/rewards.h"

#include "data/utilities.h"
#include "home/top_bar.h"
#include "platform/purchases.h"
#include "support/panel_fixture.h"

namespace ostrel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

using RewardsTest = PanelsTest;
using TopBarTest = PanelsTest;

TEST_F(RewardsTest, CoinsFlyToTheTopBarAndTheRestComeAndGoAsCards) {
    goHome();
    RewardControl list;
    list.Add(RewardType::Reward00, 50);
    list.Add(RewardType::Reward01, 2);
    list.Add(RewardType::Reward00, 30);
    list.Add(RewardType::TimeSkill10, 60);
    list.Add(RewardType::TimeSkill12, 150);
    // Amounts of one kind are merged where that kind first came: 50 + 30 gives 80, and the later
    // 30 gets no entry of its own.
    EXPECT_THAT(list.lnum, ElementsAre(80, 2, 60, 150));

    PayManager::Reward(list, true);
    wait(1);
    EXPECT_THAT(labels(), IsSupersetOf({"2000", "+2", "60m", "2h"}));
    wait(3);
    EXPECT_THAT(labels(), Contains("2080"));
    EXPECT_TRUE(findLive<RewardItem>().empty());
    EXPECT_TRUE(findLive<Image>(RewardManager::instance->node()).empty());
}

TEST_F(RewardsTest, ADisplayMayBeOvertakenByAnotherOrByTheEndOfItsScene) {
    goHome();
    PayManager::SendReward_ShopKey("BigPack_4", true);
    wait(0.7);
    PayManager::SendReward_ShopKey("FreeReward3", true);
    wait(1);
    // At 1.7 seconds after the first pack one item is live, so the second display has replaced the
    // first instead of joining it.
    EXPECT_EQ(findLive<RewardItem>().size(), 1U);
    enterLevel(3);
    wait(4);
    EXPECT_EQ(coins(), 32000);
}

TEST_F(TopBarTest, ShowsTheWaitForALifeAndThenTheLife) {
    goHome();
    UserData::WubLoveCount.set(3);
    // 2500 seconds short of full is 1800 for the last life and 700, shown as 11:40, for the one
    // before it.
    UserData::WubFullLoveTime.set(Ulti::GetNowTime() + 2500);
    TopUIPanel::instance->RefreshLive();
    EXPECT_THAT(labels(), IsSupersetOf({"3", "11:40"}));
    drive("skip 700\n wait 1.1");
    EXPECT_THAT(labels(), IsSupersetOf({"4", "29:59"}));
    drive("skip 1800\n wait 1.1");
    EXPECT_THAT(labels(), IsSupersetOf({"5", "Full"}));
}

TEST_F(TopBarTest, UnlimitedLivesTakeThePlaceOfTheCountUntilTheyEnd) {
    goHome();
    // This is 90061 seconds, shown as 25:01:01: the hours run on past 24.
    UserData::AddLoveInfinite(25 * 3600 + 61);
    EXPECT_THAT(labels(), testing::AllOf(Contains("25:01:01"), Not(Contains("Full"))));
    drive("skip 90061\n wait 1.1");
    EXPECT_THAT(labels(), Contains("Full"));
}

TEST_F(TopBarTest, InALevelItIsHiddenAndStillRuns) {
    enterLevel(3);
    // Leaves 4 lives whatever the count was, so one refill of 1800 seconds brings the 5 expected
    // below.
    UserData::DelLoveCount(lives() - 4);
    drive(
        "skip 1801\n wait 1.1\n expect-stored WubLoveCount 5\n expect-lacks /buttons "
        "TopUIPanel::ClickAddCoin");
}

}  // namespace
}  // namespace ostrel
