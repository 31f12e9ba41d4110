/*
 * Follows the way from the title scene into the map or a level, stepping time to catch each stage
 * of the timed and the loading-screen change. Who goes where depends on what came before, such as
 * the first launch or the day's first press, so the order of the steps within a test matters.
 */
#include "frame/frame_fixture.h"
#include "frame/game_entry.h"
#include "frame/start_scene.h"
#include "frame/transition.h"

namespace ostrel {
namespace {

using testing::Contains;
using testing::ElementsAre;

class SceneChanges : public FrameTest {
protected:
    void showTitle() {
        loadScene("ZorvexHome");
        runFrames(2);
    }
};

TEST_F(SceneChanges, OnlyTheFirstLaunchGoesStraightIntoALevel) {
    for (const char* next : {"ZorvexGame", "ZorvexMap"}) {
        showTitle();
        // The title moves on by itself after about half a second: not yet at 0.4 s, done by 0.6 s,
        // and with no loading screen.
        runFor(0.4f);
        EXPECT_EQ(currentScene(), "ZorvexHome");
        runFor(0.2f);
        EXPECT_EQ(currentScene(), next);
        EXPECT_FALSE(LoadingObj::instance);
    }
}

TEST_F(SceneChanges, TheTitleButtonOpensALevelOnceADay) {
    home::onEnterHome = noting("home");
    const auto pressPlay = [this] {
        showTitle();
        tap(placeOf("home::click"));
        // Longer than the title's own wait, so still being here shows that the tap called the
        // timed load off.
        runFor(0.7f);
        EXPECT_EQ(currentScene(), "ZorvexHome") << "the timed load went ahead";
        runFor(1.2f);
        return currentScene();
    };
    EXPECT_EQ(pressPlay(), "ZorvexGame");
    EXPECT_EQ(pressPlay(), "ZorvexMap");
    clock.skip(24 * 3600);
    EXPECT_EQ(pressPlay(), "ZorvexGame");
    // Three presses but one note, matching the one that led to the map.
    EXPECT_THAT(notes, ElementsAre("home"));
}

TEST_F(SceneChanges, TheLoadingScreenCoversTheLoadAndBlocksTouchesThroughout) {
    engine.launch("ZorvexMap");
    Transition::LoadLevel(SceneType::ZorvexGame, 1, noting("loading"));
    EXPECT_EQ(*Transition::currentSceneType, SceneType::ZorvexGame);
    EXPECT_THAT(labels(), Contains("0%"));
    // A point near the bottom right corner, so the cover has to span the whole screen.
    EXPECT_EQ(nodeAt({350, -630}), Transition::canvasObject.get());

    // The scene changes between 0.75 s and 0.85 s, while the cover stays on until about 1.6 s.
    runFor(0.75f);
    EXPECT_EQ(currentScene(), "ZorvexMap");
    runFor(0.1f);
    EXPECT_EQ(currentScene(), "ZorvexGame");
    EXPECT_THAT(notes, ElementsAre("loading"));
    runFor(0.55f);
    EXPECT_THAT(labels(), Contains("100%"));
    runFor(0.2f);
    EXPECT_FALSE(LoadingObj::instance);
    EXPECT_EQ(nodeAt({}), nullptr);
}

TEST_F(SceneChanges, ASecondLoadTakesThePlaceOfTheFirst) {
    engine.launch("ZorvexMap");
    Transition::LoadLevel(SceneType::ZorvexGame);
    runFor(0.7f);
    Transition::LoadLevel(SceneType::ZorvexGame, 1, noting("loading"), false);
    runFor(1.4f);
    // At 2.1 s the first load's screen would be gone; this one is timed from the second call at
    // 0.7 s. Its last argument is false, and neither the scene changes nor the callback runs.
    EXPECT_TRUE(LoadingObj::instance);
    runFor(0.2f);
    EXPECT_FALSE(LoadingObj::instance);
    EXPECT_EQ(currentScene(), "ZorvexMap");
    EXPECT_THAT(notes, ElementsAre());
}

TEST_F(SceneChanges, TallScreensAreToldApart) {
    // At a width of 1080 the line falls between a ratio of 1.85 (2000) and 1.89 (2040).
    for (const auto& [height, tall] : {std::pair{1920.0f, false}, {2000.0f, false}, {2040.0f, true}}) {
        screen().resize({1080, height});
        EXPECT_EQ(GameEntry::GetFullWindow(), tall) << height;
    }
}

}  // namespace
}  // namespace ostrel
