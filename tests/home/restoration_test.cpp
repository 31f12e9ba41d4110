/*
 * Covers the restoration of scenes with stars: buying the parts, the gift box of a finished scene
 * and the step to the next scene. Progress is the stored scene, the number of parts restored in
 * it, the stars and whether its box was opened. Tests set these directly, open the panel from the
 * home screen and compare the stored values after the animations. A scene is finished at five
 * parts, and its box comes before the next scene.
 */
#include "data/user_data.h"
#include "home/home_fixture.h"
#include "home/restoration/progress.h"

namespace ostrel {
namespace {

class RestorationTest : public HomeScreenTest {
protected:
    void openPanel() { drive("click LevelSceneUI::ClickOpenStarMapPanel\n wait 0.8"); }
};

TEST_F(RestorationTest, EveryPartCanBeBoughtAtItsPriceAndGivesTheButtonsBack) {
    // Just enough stars for all parts of a scene, so a wrong total price either stops a purchase
    // or leaves stars over.
    constexpr std::array kPriceOfScene{45, 95, 145};
    for (int scene = 0; scene < restoration::kScenes; ++scene) {
        enterHome({{"NewMapID", scene}, {"NowMapLevel", 0}, {"NewStar", kPriceOfScene.at(scene)}});
        for (int part = 0; part < restoration::kPartsPerScene; ++part) {
            openPanel();
            EXPECT_EQ(countIn("buttons", "starMap1obj::clicks"), 1) << "the later parts are previews";
            drive("click starMap1obj::clicks\n wait 2");
            // The part counts as restored while its animation still runs; the flag that marks this
            // must be off again 3.5 seconds later.
            EXPECT_EQ(restoration::partsRestored(), part + 1);
            EXPECT_TRUE(LevelSceneUI::instance->isAnimIng);
            drive("wait 3.5");
            EXPECT_EQ(countIn("sounds", "cheer"), 1);
            EXPECT_FALSE(LevelSceneUI::instance->isAnimIng);
        }
        EXPECT_EQ(UserData::DB_NewStar.get(), 0);
    }
}

TEST_F(RestorationTest, TooFewStarsLeadToTheStartPanel) {
    // Two stars do not pay for the first part. The panel gives way to the start panel, where more
    // can be earned, and the stars stay.
    enterHome({{"NewStar", 2}});
    openPanel();
    drive(R"(click starMap1obj::clicks
             wait 1
             expect /panels ["PlayPanel"]
             expect-stored NewStar 2)");
}

TEST_F(RestorationTest, APurchaseInFlightIsNeitherRepeatedNorCutShort) {
    enterHome({{"NewStar", 100}, {"NowMapLevel", 3}});
    openPanel();
    // The second click and Escape arrive while the first purchase is under way. The part costs 12,
    // so 88 stars and part 4 show that it was paid for once and finished.
    drive("click starMap1obj::clicks\n click starMap1obj::clicks\n key Escape\n wait 6");
    EXPECT_EQ(countIn("sounds", "rw0"), 6);
    drive("expect-stored NewStar 88\n expect-stored NowMapLevel 4\n expect /panels []");
}

TEST_F(RestorationTest, StarsThatAreGoneOnArrivalBuyNothing) {
    enterHome({{"NewStar", 3}});
    openPanel();
    // Three stars are enough to begin, but they are counted again on arrival. With one left,
    // nothing is bought and the balance does not go below zero.
    drive("click starMap1obj::clicks\n set NewStar 1\n wait 3\n expect-stored NewStar 1\n expect /panels []");
    EXPECT_EQ(restoration::partsRestored(), 0);
}

TEST_F(RestorationTest, AFinishedSceneLeadsByItsBoxToTheNextButNotPastTheLast) {
    enterHome({{"NewMapID", 1}, {"NowMapLevel", 5}});
    openPanel();
    // All parts are restored, but the unopened box still bars the way.
    EXPECT_FALSE(restoration::moveToNextScene());
    drive(R"(host video none
             click StarMapPanel::OpenBox
             wait 1
             expect /panels ["KeyBoxPanel"]
             expect-stored openboxmap 1
             click KeyBoxPanel::ClickOpenBox
             wait 5)");
    // The box has been opened and cannot be opened twice.
    EXPECT_FALSE(restoration::openBox());

    openPanel();
    drive("click StarMapPanel::ClickUnMap\n wait 3");
    drive("expect-stored NewMapID 2\n expect-stored NowMapLevel 0\n expect-stored openboxmap 0");

    // The scene is still number 2, the last one, from the step above. Even finished and with its
    // box opened, it leads nowhere.
    enterHome({{"NowMapLevel", 5}, {"openboxmap", 1}});
    openPanel();
    EXPECT_TRUE(shows("More is to come."));
    EXPECT_FALSE(offers("StarMapPanel::OpenBox") || offers("StarMapPanel::ClickUnMap"));
    EXPECT_FALSE(restoration::moveToNextScene());
}

TEST_F(RestorationTest, ABoxLeftUnopenedStaysOnOffer) {
    // A relaunch and the back key both leave the box panel before the box is opened, and neither
    // may use it up.
    for (const char* leaving : {"start", "key Escape\n wait 1"}) {
        enterHome({{"NowMapLevel", 5}});
        openPanel();
        drive("click StarMapPanel::OpenBox\n wait 1");
        drive(leaving);
    }
    // The key hunt's box has the same panel, but is another.
    enterHome({{"KeyBoxCount", 10}});
    drive("host video none\n click KeyBox::Click\n wait 1\n click BoxPanelBase::ClickOpenBox\n wait 5");
    openPanel();
    EXPECT_TRUE(offers("StarMapPanel::OpenBox"));
    EXPECT_FALSE(offers("StarMapPanel::ClickUnMap"));
}

TEST_F(RestorationTest, TheHintWaitsForItsOwnNumberOfStars) {
    struct Case {
        int scene;
        int parts;
        int stars;
        bool hint;
    };
    // Below the required stars there is no hint, on the number there is: 4 and 5, then 54 and 55.
    // A finished scene hints even with no stars because its box or the next scene waits, but the
    // last one does not, even with 999.
    for (const Case& c : {Case{0, 0, 4, false}, Case{0, 0, 5, true}, Case{1, 2, 54, false},
                          Case{1, 2, 55, true}, Case{1, 5, 0, true}, Case{2, 5, 999, false}}) {
        settings().setInt("NewMapID", c.scene);
        settings().setInt("NowMapLevel", c.parts);
        UserData::DB_NewStar.set(c.stars);
        EXPECT_EQ(restoration::worthALook(), c.hint) << c.scene << " " << c.parts << " " << c.stars;
    }
}

TEST_F(RestorationTest, ASaveOutOfRangeStillShowsItsScenes) {
    // Scene 9 and part -4 are both outside the valid range, and the screen must still find a scene
    // and counts to show.
    enterHome({{"NewMapID", 9}, {"NowMapLevel", -4}});
    openPanel();
    EXPECT_TRUE(shows("Pearl Palace"));
    drive("key Escape\n wait 1");
    turnTo(home_page::kScenes);
    EXPECT_TRUE(shows("5/5"));
}

}  // namespace
}  // namespace ostrel
