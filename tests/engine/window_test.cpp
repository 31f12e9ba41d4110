/*
 * Opens real windows, first without a display and then on a virtual one, where a scripted hand
 * moves, resizes, drags, types and hides. The engine's hooks record what arrives and end the run,
 * and the checks follow once the window has returned control.
 */
#include "engine/backend/window.h"

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "support/engine_fixture.h"
#include "support/program.h"

namespace ostrel {
namespace {

class DragRecorder final : public PointerHandler {
public:
    bool takesDrag(const Drag& /*drag*/) const override { return true; }
    void onDragEnd(const Drag& drag) override { drags.push_back(drag); }

    std::vector<Drag> drags;
};

class GlWindow : public EngineTest {
protected:
    GlWindow() {
        // Clears what the environment says about displays, so the first test finds none on
        // whichever machine it runs. The change holds for the whole process.
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    }
};

TEST_F(GlWindow, WithNoDisplayItSaysSoInOneLine) {
    // The pattern has to match the whole message and admits no line break, which is what holds it
    // to one line.
    EXPECT_THAT([] { Window("Nowhere"); },
                testing::ThrowsMessage<Error>(testing::MatchesRegex("[^\n]*no display[^\n]*")));
}

TEST_F(GlWindow, AResizedWindowTakesADragAndAKeyAndPausesWhileHidden) {
    const VirtualDisplay display;
    Window window("OstrelTest");

    auto& recorder = createCanvas("Canvas", 0).addChild("Pad").fillParent().add<DragRecorder>();
    std::vector<bool> pauses;
    engine.onPauseChanged = {&recorder, [&](bool paused) { pauses.push_back(paused); }};
    bool escaped = false;
    engine.beforeFrame = {&recorder, [&] {
                              constexpr int kMostFrames = 20 * kFramesPerSecond;
                              escaped = escaped || keyPressed("Escape");
                              // The frame cap makes lost input fail the checks below instead of
                              // hanging the test.
                              if ((escaped && pauses.size() == 2) || frameNumber() > kMostFrames)
                                  engine.quit();
                          }};
    // At half the design's height, with bars at the sides.
    const Program hand(
        "xdotool search --sync --name OstrelTest windowmove 0 0 windowsize --sync 800 640 windowfocus --sync "
        "sleep 1 "
        "mousemove 300 420 mousedown 1 mousemove 380 350 mousemove 450 220 mouseup 1 key Escape sleep 1 "
        "windowunmap --sync sleep 0.5 windowmap");
    window.run(engine);

    ASSERT_EQ(recorder.drags.size(), 1);
    // Pixel (300, 420) lies 100 left of and 100 below the middle of 800 by 640. At half scale,
    // with y pointing up, that is (-200, -200); likewise (450, 220) becomes (100, 200).
    EXPECT_LT(distance(recorder.drags[0].start, {-200, -200}), 2);
    EXPECT_LT(distance(recorder.drags[0].position, {100, 200}), 2);
    EXPECT_TRUE(escaped);
    EXPECT_THAT(pauses, testing::ElementsAre(true, false));
}

}  // namespace
}  // namespace ostrel
