/*
 * Runs tweens on a single node by stepping the engine's time, and checks the node's state and the
 * order of the callbacks, which write their names into the fixture's notes. The cases cover
 * delays, competing tweens, a destroyed target, pausing, paths and sequences. The last test needs
 * no engine: it samples the easing curves directly.
 */
#include "support/engine_fixture.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Tweens : public EngineTest {
protected:
    Node& node = createNode("target");
};

TEST_F(Tweens, ReadTheirStartWhenTheDelayEndsAndEaseOutByDefault) {
    tween::moveX(node, 20, 1).delay(0.5f);
    runFor(0.25f);
    node.setPosition({10, 3}).setActive(false);
    runFor(0.75f);
    // One second in, the delay has used 0.5 s and the tween is halfway. It set out from x = 10,
    // not 0, and easing out has covered 0.75 of the way: 10 + 0.75 * 10 = 17.5. Being inactive
    // does not hold it up.
    EXPECT_NEAR(node.position().x, 17.5f, 1e-3f);
    runFor(0.5f);
    EXPECT_EQ(node.position(), (Vec2{20, 3}));
}

TEST_F(Tweens, TheLaterWinsAndThoseEndingTogetherCompleteInOrder) {
    tween::scale(node, 2, 0.016f).onComplete(noting("first"));
    tween::scale(node, 3, 0).onComplete(noting("second"));
    tween::rotate(node, 90, -1).onComplete(noting("third"));
    // Even a duration of zero or less waits for the next frame, so no callback runs inside the
    // call that starts the tween.
    EXPECT_THAT(notes, IsEmpty());
    runFrames(1);
    EXPECT_THAT(notes, ElementsAre("first", "second", "third"));
    EXPECT_EQ(node.scale().x, 3);
    EXPECT_EQ(node.rotation(), 90);
}

TEST_F(Tweens, DieSilentlyWithTheirTarget) {
    const Tween tween =
        tween::move(node, {1, 1}, 0.5f).onComplete(noting("complete")).onPause(noting("pause"));
    node.destroy();
    runFor(1);
    // The handle outlives the node, and using it then must neither fail nor call onPause.
    tween.pause();
    EXPECT_FALSE(tween.running());
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(Tweens, APauseCallbackMayStartTheNextTween) {
    // The callback adds a tween while pauseAll is still at work. The new one must run, and the old
    // one stays at x = 0 without completing.
    tween::moveX(node, 1, 1).onComplete(noting("paused one")).onPause([this] {
        tween::moveY(node, 5, 0.1f).onComplete(noting("successor"));
    });
    tween::pauseAll(node);
    runFor(2);
    EXPECT_THAT(notes, ElementsAre("successor"));
    EXPECT_EQ(node.position(), (Vec2{0, 5}));
}

TEST_F(Tweens, PathsStartWhereTheNodeIsAndGoThroughEveryPoint) {
    for (const PathShape shape : {PathShape::Straight, PathShape::CatmullRom}) {
        node.setPosition({-4, 0});
        tween::path(node, {{0, 3}, {4, 0}}, 1, shape).ease(Ease::Linear);
        runFrames(1);
        // The straight legs are 5 long each, so one frame of sixty covers about 10 / 60 = 0.17,
        // and half the time ends on the middle point.
        EXPECT_LT(distance(node.position(), {-4, 0}), 0.2f);
        runFrames(29);
        EXPECT_LT(distance(node.position(), {0, 3}), 0.01f);
        runFrames(30);
        EXPECT_EQ(node.position(), (Vec2{4, 0}));
    }
}

TEST_F(Tweens, SequencesAndLoopsAddUp) {
    Sequence steps;
    // The steps take 0.2 s, 0.1 s of waiting and two loops of 0.1 s. At 0.4 s x is at the far end
    // of the ping-pong, 5, and at 0.5 s it is back at 1, while y stays at 2.
    steps.then(tween::moveX(node, 1, 0.2f)).wait(0.1f);
    steps.then(tween::moveX(node, 5, 0.1f).loops(2, Loop::PingPong)).with(tween::moveY(node, 2, 0.1f));
    steps.last().onComplete(noting("end"));
    runFor(0.4f);
    EXPECT_LT(distance(node.position(), {5, 2}), 1e-3f);
    EXPECT_THAT(notes, IsEmpty());
    runFor(0.1f);
    EXPECT_EQ(node.position(), (Vec2{1, 2}));
    EXPECT_THAT(notes, ElementsAre("end"));
}

TEST(Eases, RunFromZeroToOneWithoutAJump) {
    // Counts through the enum up to OutBounce, so an ease declared after it would not be tested.
    for (int i = 0; i <= static_cast<int>(Ease::OutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        for (int step = 0; step < 1000; ++step) {
            const auto t = static_cast<float>(step) / 1000;
            ASSERT_NEAR(eased(ease, t), eased(ease, t + 0.001f), 0.02f) << "ease " << i << " at " << t;
        }
    }
    EXPECT_EQ(easeNamed("InOutCubic"), Ease::InOutCubic);
    EXPECT_EQ(easeNamed("OutBounce"), Ease::OutBounce);
}

}  // namespace
}  // namespace ostrel
