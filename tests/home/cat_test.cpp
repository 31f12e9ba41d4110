/*
 * Tests the cat's cabin: how growth turns into levels, which events move the day's tasks, what
 * meals, baths and outfits do, and which buttons show while a dialog is open. The level table is
 * checked without a screen. The other tests run on the home screen, most of them by way of
 * visitCat, which sets the player's level and a known list of tasks before the cabin is opened.
 * Task progress, tins and clothes are then read from the save.
 */
#include "home/cat/cat.h"

#include "data/user_data.h"
#include "home/cat/cat_tasks.h"
#include "home/home_fixture.h"

namespace ostrel {
namespace {

class CatTest : public HomeScreenTest {
protected:
    // The task that CatPanel::ClickPlay moves on. Tasks are named by strings, as in the save.
    static constexpr const char* kPlayTask = "8";

    // The level and the tasks must be in place before the home screen is entered. Of the tasks
    // that the tests look at, number 2 is left out on purpose of the day's five, so that it can be
    // seen to stand still.
    void visitCat(Saved saved = {}) {
        UserData::DB_PassLevel.set(UserData::CatOpenLevel());
        UserData::DB_ToDayCatTask({"1", "4", kPlayTask, "9", "10"});
        enterHome(saved);
        drive("click LevelSceneUI::clickzhangyu\n wait 1");
    }
    static int progress(const char* task) { return UserData::DB_CatTaskValue(task); }
    static int food() { return UserData::DB_CatFoodCount.get(); }
};

TEST(CatLevelTest, FollowsFromGrowth) {
    struct Case {
        int growth;
        int level;
        int progress;
    };
    // Level 1 takes 20 growth, level 2 takes 40, and each further level 20 more, so level n begins
    // at 10 * n * (n - 1). Level 49 begins at 23520, and 24499 is 979 beyond that. Negative growth
    // counts as none, and from level 50 on the progress stays at 0.
    for (const Case& expected : {Case{-5, 1, 0},
                                 {19, 1, 19},
                                 {20, 2, 0},
                                 {59, 2, 39},
                                 {60, 3, 0},
                                 {24499, 49, 979},
                                 {24500, 50, 0},
                                 {99999, 50, 0}}) {
        const CatLevel reached = CatLevel::of(expected.growth);
        EXPECT_EQ(reached.level, expected.level) << expected.growth;
        EXPECT_EQ(reached.progress, expected.progress) << expected.growth;
    }
}

TEST_F(CatTest, SheSleepsUntilHerLevel) {
    enterHome({{"PassLevel", 20}});
    drive("click LevelSceneUI::clickzhangyu\n wait 1\n expect /panels [\"CatWarnPanel\"]");
}

TEST_F(CatTest, OnlyTodaysTasksOfTheKindCount) {
    visitCat();
    // A counts for task 1 and the two D for task 4. B would belong to task 2, which is not among
    // today's. "AB" must not pass for an A, and the empty name must do no harm.
    for (const char* piece : {"A", "B", "D", "D", "E", "AB", ""}) CatTaskManager::RemoveObj(piece);
    CatTaskManager::WinLevel();
    for (const auto& [task, expected] : {std::pair{"1", 1}, {"2", 0}, {"4", 2}, {"9", 1}, {"10", 1}}) {
        EXPECT_EQ(progress(task), expected) << task;
    }
}

TEST_F(CatTest, PlayCountsTwiceUntilItsTaskIsDone) {
    visitCat();
    // The goal is 5: a click adds two below it but stops there, so 4 becomes 5 and not 6. Once the
    // goal is reached a click adds one, and 5 becomes 6.
    for (const auto& [before, after] : {std::pair{0, 2}, {3, 5}, {4, 5}, {5, 6}}) {
        // Each case starts from a value written straight into the save, whatever the click before
        // has left.
        UserData::DB_CatTaskValue(kPlayTask, before, false, true);
        drive("click CatPanel::ClickPlay");
        EXPECT_EQ(progress(kPlayTask), after) << before;
    }
}

TEST_F(CatTest, EachMealCostsATinAndOnlyTheDaysFirstBathGivesOne) {
    visitCat({{"CatFoodCount", 1}});
    // One tin and two tries: the second finds nothing to eat, so growth stays at 10 of the 20 that
    // level 1 needs.
    drive("click CatPanel::ClickFood\n wait 3\n click CatPanel::ClickFood\n wait 3");
    EXPECT_EQ(food(), 0);
    EXPECT_TRUE(shows("10/20"));

    // Leaving at once must neither lose the tin nor earn another on coming back.
    drive("click CatPanel::clickxizao\n click CatPanel::ClickBack\n wait 1");
    drive("click LevelSceneUI::clickzhangyu\n wait 3\n click CatPanel::clickxizao\n wait 5");
    // The bath that was cut short has given its tin, and the full one after it gives none.
    EXPECT_EQ(food(), 1);
}

TEST_F(CatTest, OutfitsComeOffAgainAndLockedOnesDoNothing) {
    // A growth of 20 is just level 2, which opens the first hat but not the second.
    visitCat({{"CatLevelValue", 20}, {"_CatClickSkinOne", 1}});
    drive("click CatPanel::ClickSkin\n wait 1\n click SkinItem::ClickSkin 1\n click SkinItem::ClickSkin 2");
    // The tap on the locked outfit neither replaces the hat nor counts for the task: two taps, but
    // progress of 1.
    EXPECT_EQ(MySkin::worn(OutfitKind::Hat), 1);
    EXPECT_EQ(progress(kPlayTask), 1);
    drive("click SkinItem::ClickSkin 1");
    EXPECT_EQ(MySkin::worn(OutfitKind::Hat), 0);
}

// Of the cabin and the dialogs within it, only the one in front shows a title and a close button.
TEST_F(CatTest, HerNameAndCloseGiveWayToTheCabinsOwnDialogs) {
    visitCat();
    // The close buttons that may show a title's place at the front. Those of the task and outfit
    // dialogs, ClickTask1Back and ClickSkin1Back, are not in the list, so those steps expect none
    // of the three.
    const std::vector<std::string> closes{"CatPanel::ClickBack", "CatPanel::ClickTaskBack",
                                          "CatPanel::ClickNameBack"};
    struct Step {
        const char* action;
        bool cabinInFront;
        const char* close;  // the one close button that shows, if any
    };
    // The steps build on one another: each starts from the screen that the one before has left, so
    // their order matters.
    for (const Step& step : {Step{"click CatPanel::ClickTask", false, nullptr},
                             {"click CatPanel::ClickTask1Back", false, "CatPanel::ClickTaskBack"},
                             {"click CatPanel::ClickTaskBack", true, "CatPanel::ClickBack"},
                             {"click CatPanel::ClickSkin", false, nullptr},
                             {"click CatPanel::ClickSkin1Back", true, "CatPanel::ClickBack"},
                             {"click CatPanel::ClickName", false, "CatPanel::ClickNameBack"},
                             {"key Escape", true, "CatPanel::ClickBack"}}) {
        drive(fmt::format("{}\n wait 0.5", step.action));
        EXPECT_EQ(offers("CatPanel::ClickName"), step.cabinInFront) << step.action;  // her name's plate
        for (const std::string& close : closes) {
            // The null check has to come first, since a string must not be compared with a null
            // pointer.
            const bool expected = step.close != nullptr && close == step.close;
            EXPECT_EQ(offers(close), expected) << step.action << ": " << close;
        }
    }
}

TEST_F(CatTest, ABlankNameIsNotTaken) {
    visitCat();
    drive("click CatPanel::ClickName");
    // Five key presses for the five letters of "Kitty", which leaves the field empty.
    for (int letter = 0; letter < 5; ++letter) drive("key Backspace");
    drive("key Return\n wait 0.2");
    EXPECT_FALSE(offers("CatPanel::ClickNameDone"));
    EXPECT_EQ(UserData::DB_CatName.get(), "Kitty");
}

}  // namespace
}  // namespace ostrel
