/*
 * Plays side event levels from the event's chart on the home screen and checks what is stored
 * afterwards. The event keeps its own progress in myhdlevelindex, while PassLevel and SelectLevel
 * start at 22. To play, a small level with a known ending first takes the place of the event's
 * level, and then the chart is opened and its play button pressed.
 */
#include "board/level.h"
#include "home/home_fixture.h"
#include "home/small_levels.h"

namespace ostrel {
namespace {

class SideEventTest : public HomeScreenTest {
protected:
    void openChart(int eventLevel) {
        enterHome({{"fishgame", 1}, {"PassLevel", 22}, {"SelectLevel", 22}, {"myhdlevelindex", eventLevel}});
        drive("click LevelSceneUI::clickhuodong100\n wait 0.5");
    }
    void play(int eventLevel, Ending ending) {
        placeSmallLevel(driver, eventLevel, ending, true);
        openChart(eventLevel);
        drive("click huodong100Panel::clickPlay\n wait 2\n autoplay\n wait 1");
    }
};

TEST_F(SideEventTest, TheChartShowsTheTenLevelsAroundThePlayer) {
    // Pages hold ten levels and start at (level - 1) / 10 * 10 + 1 in whole numbers: 20 gives 11
    // to 20, and 21 gives 21 to 30.
    for (const auto& [level, first] : {std::pair{20, 11}, {21, 21}, {300, 291}}) {
        openChart(level);
        EXPECT_TRUE(shows(std::to_string(first)) && shows(std::to_string(first + 9))) << level;
        EXPECT_FALSE(shows(std::to_string(first - 1)) || shows(std::to_string(first + 10))) << level;
        EXPECT_TRUE(shows(fmt::format("Level {}", level)));
        drive("click huodong100Panel::Close\n wait 0.5");
    }
}

TEST_F(SideEventTest, TheLastWinPaysAndGoesHomeToTheLevelReached) {
    // Winning 300 moves the index on to 301, after which home no longer offers the event's button.
    play(300, Ending::Win);
    drive(R"(key Escape
             wait 0.5
             click huodong100winPanel::clickreard2
             wait 4
             expect /scene ZorvexMap
             expect-stored CatFoodCount 3
             expect-stored myhdlevelindex 301
             expect-stored SelectLevel 22
             expect-stored PassLevel 22
             expect-lacks /buttons LevelSceneUI::clickhuodong100)");
    EXPECT_FALSE(*LevelManager::hd100);
}

TEST_F(SideEventTest, QuittingInMidEventLeavesNoLockedLevelSelected) {
    // The loss is certain, with one move for a goal of 999. While the event level runs,
    // SelectLevel holds 250, far beyond PassLevel, so a new start has to bring it back to 22.
    play(250, Ending::Loss);
    drive(R"(click LoseBuyStepPanel::ClickClose
             wait 0.5
             key Escape
             wait 0.5
             click huodong100losePanel::clickreplay
             wait 2
             expect-stored SelectLevel 250
             expect /board/moves 1
             start
             expect-stored myhdlevelindex 250
             expect-stored SelectLevel 22)");
}

}  // namespace
}  // namespace ostrel
