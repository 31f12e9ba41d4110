/*
 * Checks the home screen itself: which side buttons a level brings, the play button, cloud saving,
 * reward flights and the paging between its five pages. Most tests store progress, load the screen
 * and look at the buttons and labels the driver reports; the paging tests also reach into the live
 * screen. The pages run from shop over scenes, main and maps to the leaderboard, and a swipe to
 * the left moves on by one. Every load opens on the main page.
 */
#include "data/user_data.h"
#include "data/utilities.h"
#include "home/home_fixture.h"
#include "home/page_button.h"
#include "home/pager.h"

namespace ostrel {
namespace {

// Counts as the home_page constants do, whereas turnTo adds one for the button's argument. It
// needs a loaded home screen.
int page() {
    return LevelSceneUI::instance->levelScrollView->GetPageNum();
}

// Finds the button by its first handler and looks for the dot among the images below its node. A
// missing button fails the test instead of counting as "no dot", so a false result means the
// button was there.
bool dotShowsOn(std::string_view handler) {
    for (const Ref<Clickable>& button : findLive<Clickable>()) {
        if (button->handlers().empty() || button->handlers().front().name != handler) continue;
        return std::ranges::any_of(findLive<Image>(button->node()),
                                   [](const Ref<Image>& image) { return image->picture.name() == "ui/dot"; });
    }
    fail("no button for {}", handler);
}

TEST_F(HomeScreenTest, SideButtonsComeWithTheLevelReached) {
    struct Case {
        int level;
        int eventLevel;
        const char* handler;
        bool shown;
    };
    // Each button is tried one level below its threshold and on it: 15, 20 and 25. The event
    // button also goes away once its own level passes 300.
    for (const Case& c :
         {Case{14, 1, "LevelSceneUI::ClickFreeUI", false}, Case{15, 1, "LevelSceneUI::ClickFreeUI", true},
          Case{19, 1, "LevelSceneUI::clickhuodong100", false},
          Case{20, 300, "LevelSceneUI::clickhuodong100", true},
          Case{20, 301, "LevelSceneUI::clickhuodong100", false},
          Case{24, 1, "LevelSceneUI::OpenKeyActive", false},
          Case{25, 1, "LevelSceneUI::OpenKeyActive", true}}) {
        enterHome({{"PassLevel", c.level}, {"myhdlevelindex", c.eventLevel}});
        EXPECT_EQ(offers(c.handler), c.shown) << c.handler << " at level " << c.level;
    }
}

TEST_F(HomeScreenTest, TheKeyHuntRunsThreeDaysAndIsNotOfferedOverAFullBox) {
    enterHome({{"PassLevel", 30}});
    // Three days are 259200 seconds, so the first load falls about 200 seconds before the end and
    // the button stays hidden while the hunt runs. The further 300 seconds pass the end.
    drive("click LevelSceneUI::OpenKeyActive\n expect-stored KeyBoxCount 1\n skip 259000");
    enterHome();
    EXPECT_FALSE(offers("LevelSceneUI::OpenKeyActive"));
    drive("skip 300");
    // Ten keys fill the box, and no new hunt is offered over it; with nine it is.
    enterHome({{"KeyBoxCount", 10}});
    EXPECT_FALSE(offers("LevelSceneUI::OpenKeyActive"));
    enterHome({{"KeyBoxCount", 9}});
    EXPECT_TRUE(offers("LevelSceneUI::OpenKeyActive"));
}

TEST_F(HomeScreenTest, TheTaskDotMarksAnUnclaimedReward) {
    constexpr std::string_view kTasks = "LevelSceneUI::ClickFishrenwu";
    enterHome({{"fishrenwudb5", 4}});
    EXPECT_FALSE(dotShowsOn(kTasks));
    enterHome({{"fishrenwudb5", 5}});
    EXPECT_TRUE(dotShowsOn(kTasks));
    // A claim is stored under the task's name with the day appended. Writing it directly does not
    // touch the screen, so the check has to be called to redraw the dot.
    settings().setInt("todayfishrenwudb5" + Ulti::GetNowTime_Day(), 1);
    LevelSceneUI::instance->fishrenwuhongdianCheck();
    EXPECT_FALSE(dotShowsOn(kTasks));
}

TEST_F(HomeScreenTest, ThePlayButtonOffersTheLevelReached) {
    // The label adds the old progress, 100 + 7, but the level stored as selected is the plain 7.
    enterHome({{"PassLevel", 7}, {"SelectLevel", 3}, {"PassLevelOld1", 100}});
    EXPECT_TRUE(shows("Level 107"));
    drive("click LevelSceneUI::ClcikOpenPlayUI\n expect-has /panels PlayPanel\n expect-stored SelectLevel 7");
}

TEST_F(HomeScreenTest, OnlyALoggedInPlayerWhoIsAheadSavesToTheCloud) {
    enterHome({{"PassLevel", 9}});
    EXPECT_EQ(UserData::DB_yunlevel.get(), 1);
    UserData::DB_fbuserid.set("someone");
    enterHome();
    EXPECT_EQ(UserData::DB_yunlevel.get(), 9);
    // Level 5 is behind the saved 9 and must not overwrite it.
    enterHome({{"PassLevel", 5}});
    EXPECT_EQ(UserData::DB_yunlevel.get(), 9);
}

TEST_F(HomeScreenTest, BoostersFlyOneByOneAndCoinsAllAtOnce) {
    enterHome();
    for (const auto& [type, flights] : {std::pair{RewardType::Reward00, 1}, {RewardType::Reward02, 3}}) {
        LevelSceneUI::instance->FlySkillReward(type, 3);
        drive("wait 3");
        // The second count is 3 and not 4, so it covers only the sounds since the first one.
        EXPECT_EQ(countIn("sounds", "ui_sign7"), flights);
    }
}

TEST_F(HomeScreenTest, ASwipeTurnsOnePageAndANudgeNone) {
    enterHome();
    // A drag of 60 is too short to turn the page; the 200 used below is enough.
    drive("drag 360 640 300 640\n wait 1");
    EXPECT_EQ(page(), home_page::kMain);
    EXPECT_TRUE(offers("LevelSceneUI::ClcikOpenPlayUI"));

    // The third swipe starts on the last page and has nowhere to go.
    for (const int expected : {home_page::kMaps, home_page::kLeaderboard, home_page::kLeaderboard}) {
        drive("drag 600 300 400 300\n wait 1");
        EXPECT_EQ(page(), expected);
    }
    std::vector<float> places;
    for (const Ref<MainBtn>& button : findLive<MainBtn>()) places.push_back(button->node().position().x);
    // The places fit a bar 720 wide in which the current page's button takes 240 and the others
    // 120 each: the last spans 120 to 360, so its middle is 240.
    EXPECT_EQ(places, (std::vector<float>{-300, -180, -60, 60, 240}));
}

TEST_F(HomeScreenTest, ThePagerKeepsWithinItsPagesAndStandsStillWhenStopped) {
    enterHome();
    LevelScrollView& pager = *LevelSceneUI::instance->levelScrollView;
    // Page numbers beyond either end are brought back to the nearest page.
    pager.ChangePage(7, false);
    EXPECT_EQ(page(), home_page::kLeaderboard);
    pager.ChangePage(-1, false);
    EXPECT_EQ(page(), home_page::kShop);

    pager.ChangePage(home_page::kMain, true);
    // From here neither the page bar nor a swipe may move the pager.
    pager.SetStop(true);
    turnTo(home_page::kMaps);
    drive("drag 600 640 100 640\n wait 1");
    EXPECT_EQ(page(), home_page::kMain);
    EXPECT_TRUE(offers("LevelSceneUI::ClcikOpenPlayUI"));
}

TEST_F(HomeScreenTest, TheTankThatOneBarHidesComesBackWithTheOther) {
    enterHome();
    // The page bar hides the tank at once, but the way back is a swipe, which must show it again
    // too.
    LevelSceneUI::instance->DownBtClick(home_page::kScenes);
    EXPECT_FALSE(LevelSceneUI::instance->places.tank->active());
    drive("wait 1\n drag 600 300 400 300\n wait 1");
    EXPECT_EQ(page(), home_page::kMain);
    EXPECT_TRUE(LevelSceneUI::instance->places.tank->active());
}

TEST_F(HomeScreenTest, AResizedWindowStaysOnItsPage) {
    enterHome();
    turnTo(home_page::kLeaderboard);
    // A new width moves the pages apart, so the pager has to realign for the current page to stay
    // centred at 0.
    screen().resize({960, 1280});
    drive("wait 0.1");
    EXPECT_NEAR(LevelSceneUI::instance->places.leaderboardPage->worldPosition().x, 0, 0.001);
}

}  // namespace
}  // namespace ostrel
