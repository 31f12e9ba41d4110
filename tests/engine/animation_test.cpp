/*
 * Checks the text format of rigs and the two components that play them. Skeleton plays animations
 * by name, one after another, and reports events and endings; Animator picks its animation by
 * following the rig's rules as its parameters change. Time advances in frames of a sixtieth of a
 * second and nothing is drawn, so the tests can say on which frame something must happen.
 * Callbacks write into the fixture's notes, and the order of those notes is what is compared.
 */
#include "support/engine_fixture.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

Rig rigOf(std::string_view text) {
    Rig rig;
    const std::optional<RigError> error = parseRig(text, rig);
    // The message is evaluated just when the expectation fails, so error->what is not read from an
    // empty optional.
    EXPECT_FALSE(error) << error->what;
    return rig;
}

class Animations : public EngineTest {
protected:
    // Static, so that they outlast the nodes that play them.
    static const Rig& crab() {
        static const Rig rig = rigOf(R"(
            part body - 0 0 -
            animation walk 0.5
              body rotate wave 10 1
            animation snap 1   # the claw shuts half-way
              event 0.5 clack very loud
        )");
        return rig;
    }
    static const Rig& lid() {
        static const Rig rig = rigOf(R"(
            start shut
            rule any shut if Clear
            rule shut opening if open dir=2
            rule opening wide atEnd
            animation shut 0
            animation opening 0.5
              . rotate 0:0 0.5:90:Linear
            animation wide 1 loop
        )");
        return rig;
    }
};

TEST_F(Animations, EventsAndCompletionsComeOnTimeWithNothingDrawn) {
    auto& skeleton = createNode("crab").add<Skeleton>(crab());
    skeleton.play("walk", true);
    skeleton.onEvent = [this](const AnimationEvent& event) {
        notes.push_back(event.name + ": " + event.text);
    };
    // After 1.25 seconds the half-second walk is midway through its third lap. The queued snap
    // waits for the lap's end, 0.25 seconds or 15 frames away, so frame 14 still walks and frame
    // 15 snaps.
    runFor(1.25f);
    skeleton.queue("snap", false, noting("snapped"));
    skeleton.queue("walk", true, noting("lap"));
    runFrames(14);
    EXPECT_EQ(skeleton.playing(), "walk");
    runFrames(1);
    EXPECT_EQ(skeleton.playing(), "snap");
    runFor(0.5f);
    EXPECT_THAT(takeNotes(), ElementsAre("clack: very loud"));
    // Half a second ends the snap, and the remaining second holds two laps of the walk. A looping
    // animation reports each lap, not just its first.
    runFor(1.5f);
    EXPECT_THAT(notes, ElementsAre("snapped", "lap", "lap"));
}

TEST_F(Animations, AReplacedAnimationDoesNotComplete) {
    auto& skeleton = createNode("crab").add<Skeleton>(crab());
    skeleton.play("walk", false, noting("walked"));
    // Replacing an animation drops its callback, and also the queue behind it. At 0.4 seconds the
    // walk has not yet reached its end at 0.5.
    skeleton.queue("walk", false, noting("queued"));
    runFor(0.4f);
    skeleton.play("snap");
    runFor(3);
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_THROW(skeleton.play("fly"), Error);
}

TEST_F(Animations, AnAnimatorFollowsItsRulesAndPosesOnlyForDrawing) {
    Node& node = createNode("lid");
    auto& animator = node.add<Animator>(lid());
    // The rule out of shut asks for open and dir=2 together, so one of them alone changes nothing.
    animator.setBool("open", true);
    EXPECT_EQ(animator.state(), "shut");
    animator.setInt("dir", 2);
    runFor(0.25f);
    // The state advances without touching the pose, which is worked out when drawing is about to
    // begin. Halfway through a turn of 90 degrees in 0.5 seconds that gives 45; starting one frame
    // late would give 42. The node's own rotation stays 0, as the pose is kept apart from it.
    EXPECT_EQ(node.pose().rotation, 0);
    animator.onBeforeDraw();
    EXPECT_NEAR(node.pose().rotation, 45, 0.01f);
    EXPECT_EQ(node.rotation(), 0);
    runFor(0.25f);
    EXPECT_EQ(animator.state(), "wide");
    // Open is taken back before the trigger; otherwise the rule from shut to opening would apply
    // again at once.
    animator.setBool("open", false);
    animator.trigger("Clear");
    EXPECT_EQ(animator.state(), "shut");
    // The turn is gone without another draw.
    EXPECT_EQ(node.pose().rotation, 0);
}

TEST(RigFiles, AMistakeIsNamedWithItsLine) {
    const std::tuple<const char*, int, const char*> cases[] = {
        {"bone a - 0 0\nbone b c 0 0", 2, "no bone \"c\""},
        {"bone a - 0 x", 1, "not a number"},
        {"bone a - 0 0\nanimation m 1\n a move 1:0 0:1", 3, "out of order"},
        {"animation m 1\n . scale 0:1:Wobbly", 2, "no ease"},
        {"rule m n if x\nanimation m 1", 1, "no animation \"n\""},
        {"animation m 1\n event 2 late", 2, "outside"},
    };
    for (const auto& [text, line, what] : cases) {
        Rig rig;
        const RigError error = parseRig(text, rig).value_or(RigError{});
        EXPECT_EQ(error.line, line) << text;
        EXPECT_THAT(error.what, HasSubstr(what));
    }
}

}  // namespace
}  // namespace ostrel
