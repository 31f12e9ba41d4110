/*
 * Checks when routines resume, stop and fail, by the frame numbers that an actor records. run()
 * carries a routine to its first wait before it returns, and running frames then resumes it as its
 * waits come due. Notes left through after() show which delayed actions survived.
 */
#include "support/engine_fixture.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Actor final : public Component {
public:
    std::vector<std::int64_t> frames;

    Routine waitAbout() {
        mark();
        co_await seconds(0.15f);
        mark();
        co_await twoFrameEnds();
        co_await nextFrame();
        mark();
    }

    Routine interrupt(std::function<void()> action) {
        action();
        mark();
        co_await nextFrame();
        mark();
    }

    Routine failWithin() {
        co_await interrupt([] { fail("deep down"); });
        mark();
    }

private:
    Routine twoFrameEnds() {
        co_await endOfFrame();
        mark();
        co_await endOfFrame();
        mark();
    }

    void mark() { frames.push_back(frameNumber()); }
};

class Routines : public EngineTest {
protected:
    Actor& actor = createNode("parent").addChild("actor").add<Actor>();
};

TEST_F(Routines, RunToTheFirstWaitAtOnceAndKeepTime) {
    const RoutineHandle handle = actor.run(actor.waitAbout());
    EXPECT_THAT(actor.frames, ElementsAre(0));
    EXPECT_TRUE(handle.running());
    runFor(1);
    // The 0.15 seconds take 9 frames; the first frame end falls within frame 9, the second in 10,
    // and the next frame is 11.
    EXPECT_THAT(actor.frames, ElementsAre(0, 9, 9, 10, 11));
    EXPECT_FALSE(handle.running());
}

// Reactivating the parent revives nothing, and what was begun while it was inactive does not run
// either.
TEST_F(Routines, EndForGoodWhenDeactivated) {
    actor.after(0.1f, noting("before"));
    actor.node().parent()->setActive(false);
    actor.after(0.1f, noting("during"));
    actor.node().parent()->setActive(true);
    runFor(1);
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(Routines, MayBeStoppedOrStartOthersBeforeTheirHandleIsStored) {
    const RoutineHandle stopped = actor.run(actor.interrupt([this] {
        actor.stopRoutines();
        actor.after(0, noting("successor"));
    }));
    // The action stopped its own routine while run() was still starting it, so the mark after its
    // wait is never made.
    EXPECT_FALSE(stopped.running());
    actor.after(0, noting("in the freed slot"));
    // A stale handle must not stop the newer routine that may now have its slot.
    stopped.stop();
    runFrames(2);
    EXPECT_THAT(actor.frames, ElementsAre(0));
    EXPECT_THAT(notes, ElementsAre("successor", "in the freed slot"));
}

TEST_F(Routines, AnErrorInAnAwaitedRoutineEndsBoth) {
    EXPECT_FALSE(actor.run(actor.failWithin()).running());
    EXPECT_THAT(actor.frames, IsEmpty());
    EXPECT_THAT(takeErrors(), ElementsAre("deep down"));
}

}  // namespace
}  // namespace ostrel
