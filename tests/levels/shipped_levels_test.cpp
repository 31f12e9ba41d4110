// The levels that the game ships: all are there and sound, and each can be played to an end.
#include "drive/board_control.h"
#include "drive/bot.h"
#include "levels/catalogue.h"
#include "levels/trial.h"
#include "platform/bridge.h"
#include "support/game_fixture.h"
#include "support/source_tree.h"

namespace ostrel::levels {
namespace {

constexpr int kShards = 8;
// The sanitizers are too slow for every level.
constexpr int kOneLevelIn = __has_feature(address_sanitizer) ? 13 : 1;

TEST(ShippedLevels, AreCompleteSoundAndUnlikeEachOther) {
    const Catalogue catalogue(sourcePath("content"));
    for (const Slot slot : allSlots()) EXPECT_EQ(catalogue.flawIn(slot), "") << slot.label();
}

class ShippedLevelGames : public GameTest, public testing::WithParamInterface<int> {
protected:
    // From the packed files, with their scripts, as a player on that line gets them.
    void playOnce(Slot slot, const std::string& folder) {
        SCOPED_TRACE(labelOf(folder, slot.number));
        relaunch();
        TarviSDK::LevelLineStr = folder == "lbr" ? "B" : folder == "l" ? "A" : "C";
        startLevel(driver, slot.number, slot.sideEvent);
        ASSERT_TRUE(levelIsRunning());
        const auto checkBoard = [] { EXPECT_EQ(boardFaults(), ""); };
        EXPECT_NE(autoplay(driver, {.onSettled = checkBoard}).result, BotReport::Result::Stalled);
        EXPECT_TRUE(std::exchange(driver.journal().errors, {}).empty());
    }
};

TEST_P(ShippedLevelGames, EndWithoutAStallOrAnError) {
    for (const Slot slot : allSlots()) {
        if (slot.number % kShards != GetParam() || slot.number % kOneLevelIn != 0) continue;
        for (const std::string& folder : slot.folders()) playOnce(slot, folder);
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, ShippedLevelGames, testing::Range(0, kShards),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace ostrel::levels
