/*
 * Checks the order and lifetime rules of scenes by running an engine frame by frame and looking at
 * what is left: notes, errors, handles and positions. Components write the callbacks they receive
 * into the fixture's list, so the order of entries is the order of calls. A test builds nodes,
 * steps some frames, then reads the list; takeNotes also empties it, so the next check sees later
 * calls alone.
 */
#include "support/engine_fixture.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Notes = std::vector<std::string>;

class Witness final : public Component {
public:
    Witness(Notes& notes, std::string name) : notes_(notes), name_(std::move(name)) {}
    bool throws = false;

private:
    void onWake() override { note("wake"); }
    void onStart() override { note("start"); }
    void onUpdate() override { note("update"); }
    void onDestroy() override { note("destroy"); }
    // The note is written before the failure is raised, so a callback that throws still shows in
    // the list.
    void note(const char* event) {
        notes_.push_back(name_ + " " + event);
        if (throws) fail("{} failed", name_);
    }

    Notes& notes_;
    std::string name_;
};

class Idle final : public Component {};

using Scenes = EngineTest;

TEST_F(Scenes, AllWakeBeforeAnyStartsAndInactiveOnesWaitTheirTurn) {
    Ref<Node> hidden;
    registerScene("one", [&] {
        createNode("a").add<Witness>(notes, "a");
        hidden = createNode("hidden");
        hidden->add<Witness>(notes, "hidden");
        hidden->setActive(false);
        createNode("b").add<Witness>(notes, "b");
        EXPECT_THAT(notes, IsEmpty());
    });
    engine.launch("one");
    runFrames(1);
    EXPECT_THAT(takeNotes(), ElementsAre("a wake", "b wake", "a start", "b start", "a update", "b update"));

    hidden->setActive(true);
    EXPECT_THAT(takeNotes(), ElementsAre("hidden wake"));
    runFrames(1);
    // Switching off and on between two frames must not start the component again: two frames give
    // one start and two updates.
    hidden->setActive(false).setActive(true);
    runFrames(1);
    EXPECT_EQ(std::ranges::count(notes, "hidden start"), 1);
    EXPECT_EQ(std::ranges::count(notes, "hidden update"), 2);
}

TEST_F(Scenes, ALoadSparesOnlyWhatIsKept) {
    registerScene("two", [] {});
    const Ref<Node> passing = createNode("passing");
    const Ref<Node> kept = passing->addChild("kept").keepAcrossScenes();
    const Ref<Node> inside = kept->addChild("inside");
    loadScene("two");
    // The load waits for the next frame, so the old scene's nodes are still alive here.
    EXPECT_TRUE(passing);
    runFrames(1);
    EXPECT_EQ(currentScene(), "two");
    EXPECT_FALSE(passing);
    EXPECT_TRUE(inside);
    EXPECT_THROW(loadScene("three"), Error);
}

TEST_F(Scenes, DestructionWaitsForTheEndOfTheFrameOrForItsDelay) {
    const Ref<Node> soon = createNode("soon");
    const Ref<Idle> part = soon->addChild("child").add<Idle>();
    const Ref<Node> later = createNode("later");
    soon->destroy();
    soon->destroy();
    later->destroy(0.15f);
    EXPECT_TRUE(part);
    // At 60 frames a second eight frames come to 0.133 s, short of the 0.15 s delay; the ninth
    // reaches it.
    runFrames(8);
    // Made before the checks, so that the dead handles are tested against reuse: get gives null,
    // the arrow throws.
    createNode("takes a freed slot");
    EXPECT_FALSE(soon);
    EXPECT_EQ(part.get(), nullptr);
    EXPECT_THROW(part->node(), Error);
    EXPECT_TRUE(later);
    runFrames(1);
    EXPECT_FALSE(later);
}

TEST_F(Scenes, NothingOfAPooledNodesLastUseReachesItsNext) {
    Node& node = createNode("piece");
    Idle& idle = node.add<Idle>();
    const Ref<Node> picture = node.addChild("picture");
    const Ref<Idle> oldHandle = idle;
    const Callback<> oldCallback{&idle, noting("callback")};
    idle.after(0.1f, noting("routine"));
    tween::move(*picture, {1, 1}, 0.1f).onComplete(noting("tween"));
    node.destroy(0.1f);

    // Renewing also drops the pending destroy: a full second later the child still exists, back at
    // the origin, while the old handle, callback, routine and tween stay dead.
    node.renew();
    oldCallback();
    runFor(1);
    EXPECT_FALSE(oldHandle);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->position(), Vec2{});
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(Scenes, AnErrorEndsOnlyItsOwnCallback) {
    Witness& faulty = createNode("a").add<Witness>(notes, "a");
    createNode("b").add<Witness>(notes, "b");
    runFrames(1);
    faulty.throws = true;
    faulty.after(0, [] { Grid<int>(2, 2)(2, 0) = 1; });
    tween::timer(faulty, 0).onComplete([] { fail("tween failed"); });
    tween::timer(faulty, 0).onComplete(noting("tween"));
    notes.clear();
    runFrames(1);
    // While the flag is set, the component's destroy callback would fail as well.
    faulty.throws = false;
    EXPECT_THAT(notes, ElementsAre("a update", "b update", "tween"));
    EXPECT_THAT(takeErrors(), ElementsAre("a failed", HasSubstr("outside a grid"), "tween failed"));
}

TEST_F(Scenes, ATemplateThatFailsLeavesNothingBehind) {
    registerTemplate("broken", [&](Node& node) {
        node.add<Witness>(notes, "half");
        fail("broken");
    });
    EXPECT_THROW(instantiate("broken", sceneRoot()), Error);
    runFrames(1);
    EXPECT_EQ(sceneRoot().childCount(), 0);
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(Scenes, AnchoredWidgetsFollowTheScreenAndShareTheWorldsPlane) {
    Node& corner = createCanvas("canvas", 0).addChild("corner", {-60, -40}).setAnchor(anchor::kTopRight);
    camera().size = 8;
    camera().position = {1, 2};
    // The expected point is the canvas's top right corner plus the offset. 1080 by 1920 scales to
    // 360 by 640, giving 360 - 60 = 300 and 640 - 40 = 600. 768 by 1024 scales to 480 by 640; the
    // wide last window expects that same 480, so the width is capped.
    const std::pair<Vec2, Vec2> cases[] = {{{1080, 1920}, {300, 600}},
                                           {{360, 840}, {300, 800}},
                                           {{768, 1024}, {420, 600}},
                                           {{1920, 1080}, {420, 600}}};
    for (const auto& [window, expected] : cases) {
        screen().resize(window);
        EXPECT_LT(distance(camera().toScreen(corner.worldPosition()), expected), 0.01f) << window.x;
    }
    corner.setWorldPosition({3, 3});
    EXPECT_LT(distance(corner.worldPosition(), {3, 3}), 1e-4f);
}

TEST(Runs, OneSeedGivesOneRunAndNothingCarriesOver) {
    // The variable outlives both engines, yet each run must see 7 + 1 = 8, not 9 the second time.
    static Global<int> counter{7};
    const auto run = [](std::uint64_t seed) {
        SimulatedClock clock;
        Settings store;
        Engine engine(clock, store, {.seed = seed});
        counter += 1;
        for (int i = 0; i < 90; ++i) engine.runFrame();
        EXPECT_EQ(localMilliseconds(), SimulatedClock::kDefaultStart * 1000 + 1500);
        EXPECT_EQ(*counter, 8);
        return std::vector{randomInt(0, 1000), randomInt(0, 1000), randomInt(5, 5)};
    };
    EXPECT_EQ(run(1), run(1));
    EXPECT_NE(run(1), run(2));
}

}  // namespace
}  // namespace ostrel
