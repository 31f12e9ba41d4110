/*
 * Runs the same checks on both level maps, the trail and the ascent, chosen by the test parameter.
 * A test opens the map at a given level, collects the level stones now visible with their numbers
 * and screen places, and then judges the numbering or taps one of them. The stones are looked up
 * afresh each time, because scrolling changes which stones are in view and what they show.
 */
#include "data/user_data.h"
#include "drive/on_screen.h"
#include "home/home_fixture.h"
#include "home/maps/ascent_map.h"
#include "home/maps/trail_map.h"
#include "play/level_play.h"

namespace ostrel {
namespace {

// The parameter is whether the map is the ascent.
class LevelMapTest : public HomeScreenTest, public testing::WithParamInterface<bool> {
protected:
    struct Stone {
        int level;
        Vec2 onScreen;
    };

    // The preference is stored before the load, so the maps page comes up with the map under test.
    void openMap(int reached) {
        enterHome({{"PassLevel", reached}, {"PrefersAscentMap", GetParam() ? 1 : 0}});
        turnTo(home_page::kMaps);
    }
    // Looks up the live map on each call, because a reload or a switch replaces it. at(0) throws
    // if the other map is showing.
    static ScrollView& view() {
        Node& map =
            GetParam() ? findLive<LevelMapManager>().at(0)->node() : findLive<MapController>().at(0)->node();
        return map.require<ScrollView>();
    }

    // From the bottom up.
    static std::vector<Stone> stonesInView() {
        std::vector<Stone> stones;
        const auto note = [&stones](int level, const Node& node) {
            if (visibleArea(node)) stones.push_back({level, camera().toScreen(node.worldPosition())});
        };
        // Each map has its own kind of button, so both are gathered and the tests need not tell
        // them apart.
        for (const Ref<MapBtn>& button : findLive<MapBtn>()) note(button->level(), button->node());
        for (const Ref<LevelMapButton>& button : findLive<LevelMapButton>())
            note(button->GetNum(), button->node());
        std::ranges::sort(stones, {}, [](const Stone& stone) { return stone.onScreen.y; });
        return stones;
    }
    // From the lowest stone up, each number must be one more than the last, which exposes gaps,
    // repeats and stale numbers. A failed ASSERT leaves only this helper, not the calling test.
    static void expectAnUnbrokenRun() {
        const std::vector<Stone> stones = stonesInView();
        ASSERT_FALSE(stones.empty());
        EXPECT_GE(stones.front().level, 1);
        for (std::size_t i = 1; i < stones.size(); ++i) EXPECT_EQ(stones[i].level, stones[i - 1].level + 1);
    }
    void tapLevel(int level) {
        const std::vector<Stone> stones = stonesInView();
        const auto stone = std::ranges::find(stones, level, &Stone::level);
        // Returns before the end iterator would be dereferenced.
        ASSERT_NE(stone, stones.end()) << "level " << level << " is not in view";
        driver.tap(stone->onScreen);
        drive("wait 0.8");
    }
};

TEST_P(LevelMapTest, OpensOnTheLevelReachedAndOffersNoLaterOne) {
    for (const int reached : {1, 7, 8, 13, 14, 37, 38, 52, 53, 1000, 2586}) {
        SCOPED_TRACE(reached);
        openMap(reached);
        expectAnUnbrokenRun();
        // The next level is in view but locked, so a tap on it opens nothing.
        tapLevel(reached + 1);
        drive("expect /panels []");
        // Level 1 has none before it, so it is tapped itself.
        tapLevel(std::max(1, reached - 1));
        drive("expect-has /panels PlayPanel\n key Escape\n wait 1");
        EXPECT_EQ(UserData::DB_SelectLevel.get(), std::max(1, reached - 1));
    }
}

TEST_P(LevelMapTest, NumbersStayRightAfterAnyJump) {
    openMap(600);
    const float start = view().normalisedPosition();
    const int firstAtStart = stonesInView().front().level;
    // Long and short jumps in both directions, ending where it began, so the lowest stone must
    // carry its first number again.
    for (const float position : {0.0f, 0.9f, 0.02f, 0.5f, 0.46f, 0.013f, start}) {
        SCOPED_TRACE(position);
        view().setNormalisedPosition(position);
        drive("wait 1");
        expectAnUnbrokenRun();
        EXPECT_FALSE(view().locked);
        if (position == 0) EXPECT_EQ(stonesInView().front().level, 1);
    }
    EXPECT_EQ(stonesInView().front().level, firstAtStart);
}

TEST_P(LevelMapTest, CanBeFlungAllTheWayDown) {
    openMap(120);
    for (int fling = 0; fling < 30; ++fling) drive("drag 360 1100 360 300\n wait 0.3");
    drive("wait 1");
    expectAnUnbrokenRun();
    EXPECT_EQ(stonesInView().front().level, 1);
}

TEST_P(LevelMapTest, StaysOnItsEndWhenThePlayerIsPastIt) {
    // Beyond the last stone the map still has to show something. The last value is close to the
    // limit of a 32-bit int, so doubling it would overflow.
    for (const int reached : {2588, 5001, 2'000'000'000}) {
        openMap(reached);
        EXPECT_FALSE(stonesInView().empty()) << reached;
    }
}

TEST_P(LevelMapTest, CelebratesAWinAndCanBeSwitchedMeanwhile) {
    // Set before the load, so that the map opens with the celebration.
    GameManager::gameEndState = GameEndState::Win;
    openMap(8);
    drive("wait 2");
    // Only the ascent has the balloon, which must have come to rest within one pixel of the stone
    // for level 8.
    if (GetParam()) {
        const Vec2 balloon = camera().toScreen(view().content().find("Balloon")->worldPosition());
        const std::vector<Stone> stones = stonesInView();
        EXPECT_LT(distance(balloon, std::ranges::find(stones, 8, &Stone::level)->onScreen), 1);
    }
    // Three switches in a row while the celebration may still run; the last one asks for the
    // trail, and just one such map may remain.
    drive("click MapPage::ClickMap 1\n click MapPage::ClickMap 2\n click MapPage::ClickMap 1\n wait 3");
    EXPECT_TRUE(findLive<LevelMapManager>().empty());
    EXPECT_EQ(findLive<MapController>().size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Maps, LevelMapTest, testing::Bool(),
                         [](const auto& map) { return map.param ? "Ascent" : "Trail"; });

}  // namespace
}  // namespace ostrel
