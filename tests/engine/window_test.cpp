#include "engine/backend/window.h"

#include <glib.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/engine.h"
#include "support/engine_fixture.h"

namespace ostrel {
namespace {

// A program that runs beside the test, and ends with it.
class Program final {
public:
    explicit Program(const std::string& command) {
        char** words = nullptr;
        g_shell_parse_argv(command.c_str(), nullptr, &words, nullptr);
        const auto flags = static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD);
        const bool started =
            g_spawn_async_with_pipes(nullptr, words, nullptr, flags, nullptr, nullptr, &process_, nullptr,
                                     &output_, nullptr, nullptr) != FALSE;
        g_strfreev(words);
        if (!started) fail("cannot run {}", command);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() {
        kill(process_, SIGTERM);
        waitpid(process_, nullptr, 0);
        close(output_);
    }

    std::string readLine() const {
        std::string line;
        for (char letter = 0; read(output_, &letter, 1) == 1 && letter != '\n';) line += letter;
        return line;
    }

private:
    GPid process_ = 0;
    int output_ = -1;
};

class DragRecorder final : public PointerHandler {
public:
    bool takesDrag(const Drag& /*drag*/) const override { return true; }
    void onDragEnd(const Drag& drag) override { drags.push_back(drag); }

    std::vector<Drag> drags;
};

class GlWindow : public EngineTest {
protected:
    GlWindow() {
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    }
};

TEST_F(GlWindow, WithNoDisplayItSaysSoInOneLine) {
    EXPECT_THAT([] { Window("Nowhere"); },
                testing::ThrowsMessage<Error>(testing::MatchesRegex("[^\n]*no display[^\n]*")));
}

TEST_F(GlWindow, AResizedWindowTakesADragAndAKeyAndPausesWhileHidden) {
    const Program server("Xvfb -displayfd 1 -screen 0 1400x1400x24 -nolisten tcp -noreset");
    setenv("DISPLAY", (':' + server.readLine()).c_str(), 1);
    Window window("OstrelTest");

    auto& recorder = createCanvas("Canvas", 0).addChild("Pad").fillParent().add<DragRecorder>();
    std::vector<bool> pauses;
    engine.onPauseChanged = {&recorder, [&](bool paused) { pauses.push_back(paused); }};
    bool escaped = false;
    engine.beforeFrame = {&recorder, [&] {
                              constexpr int kMostFrames = 20 * kFramesPerSecond;
                              escaped = escaped || keyPressed("Escape");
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
    EXPECT_LT(distance(recorder.drags[0].start, {-200, -200}), 2);
    EXPECT_LT(distance(recorder.drags[0].position, {100, 200}), 2);
    EXPECT_TRUE(escaped);
    EXPECT_THAT(pauses, testing::ElementsAre(true, false));
}

}  // namespace
}  // namespace ostrel
