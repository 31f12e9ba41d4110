/*
 * Checks the small helpers that the game's rules lean on: clock readings, shuffles, the joining of
 * lists and the places of board cells. The fixture builds an engine on a simulated clock and empty
 * settings, with no game running, and the helpers find that engine by themselves.
 */
#include "data/utilities.h"

#include <gmock/gmock.h>

#include "data/level_counters.h"
#include "engine/runtime.h"
#include "engine/store/settings.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

class Utilities : public testing::Test {
protected:
    static constexpr int kLocalMidnight = 1'772'496'000;  // 2026-03-03
    static constexpr int kOffset = 2 * 3600;

    // The engine is built from the clock and the settings and goes on reading the clock, so it's
    // declared after them and destroyed before them.
    SimulatedClock clock{kLocalMidnight, kOffset};
    Settings settings;
    Engine engine{clock, settings};
};

TEST_F(Utilities, ClocksAreLocalAndRoundAsSavesExpect) {
    // A quarter of a second before midnight, the day and hour texts and GetCurrentSecond round
    // down, while GetNowTime rounds to the nearest second and already gives midnight. The constant
    // 62,135,596,800 is the number of seconds from the start of year 1 to 1970. gethaomiao is the
    // one in UTC, hence the offset taken off.
    clock.skip(-0.25);
    EXPECT_EQ(Ulti::GetNowTime_Day(), "20260302");
    EXPECT_EQ(Ulti::GetNowTime_Hours(), "23_59_59");
    EXPECT_EQ(Ulti::GetNowTime(), kLocalMidnight);
    EXPECT_EQ(Ulti::GetCurrentSecond(), kLocalMidnight - 1 + 62'135'596'800);
    EXPECT_EQ(Ulti::gethaomiao(), (kLocalMidnight - kOffset) * 1000.0 - 250);
    // Exact halves go to the even second: 2.5 to 2 and 3.5 to 4.
    EXPECT_EQ(Ulti::nearestSecond(2500), 2);
    EXPECT_EQ(Ulti::nearestSecond(3500), 4);
}

TEST_F(Utilities, ShufflesAreEvenAndKeepToTheirLength) {
    std::map<std::vector<int>, int> upset;
    std::map<std::vector<int>, int> shuffled;
    for (int i = 0; i < 6000; ++i) {
        // Both lists are built anew each round, so that each shuffle starts from the same order.
        // Three items have 6 orders, about 1000 each in 6000 rounds; the margin of 130 is some 4.5
        // standard deviations. Drawing from all five items of head would give up to 60 orders, so
        // 6 shows that just its first three are used.
        std::vector whole{1, 2, 3};
        std::vector head{1, 2, 3, 4, 5};
        ++upset[Ulti::UpsetArr(whole)];
        ++shuffled[Ulti::Shuffle(head, 3)];
    }
    for (const auto& orders : {upset, shuffled}) {
        EXPECT_EQ(orders.size(), 6U);
        for (const auto& [order, count] : orders) EXPECT_NEAR(count, 1000, 130);
    }
}

TEST_F(Utilities, ListPlusJoinsArmsInBoardOrder) {
    // The first arm is reversed, so that it runs towards the centre: {1, 2}, 9, {3, 4} gives 2 1 9
    // 3 4. A centre of 0 is left out.
    EXPECT_THAT(Ulti::ListPlus<int>({1, 2}, {3, 4}, 9), ElementsAre(2, 1, 9, 3, 4));
    EXPECT_THAT(Ulti::ListPlus<int>({1, 2}, {3}, 0), ElementsAre(2, 1, 3));
}

TEST_F(Utilities, BoardsAreCentredAndSinkWithTheirHeight) {
    // The first argument is the number of columns: the last of 9 lies four steps of 0.76 from the
    // middle, at 3.04, and the first of 7 lies three steps away, at -2.28. gridTotalHeight is the
    // height of the top row.
    DataManager::SetGridTotalHeight(9, 9);
    EXPECT_NEAR(distance(DataManager::GetPositionByRowCol(8, 8), {3.04f, 2.42f}), 0, 1e-5);
    EXPECT_NEAR(*DataManager::gridTotalHeight, 2.42f, 1e-5);
    DataManager::SetGridTotalHeight(7, 10);
    EXPECT_NEAR(distance(DataManager::GetPositionByRowCol(0, 0), {-2.28f, -3.92f}), 0, 1e-5);
}

}  // namespace
}  // namespace ostrel
