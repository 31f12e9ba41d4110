// The whole game on Mesa's software rasteriser, as on a machine with no graphics card.
#include <SDL2/SDL.h>

#include "bench/gauges.h"
#include "bench/scripts.h"
#include "bench/sections.h"
#include "engine/backend/sdl_gpu.h"
#include "engine/render/renderer.h"
#include "frame/panel_manager.h"
#include "frame/panel_names.h"

namespace ostrel::bench {
namespace {

constexpr int kBusyLevel = 40;

// The members depend on their order: the renderer is given the GPU above it, and glFinish is
// looked up after the offscreen screen has been opened.
class SoftwareScreen final {
public:
    // Returns once the last pixel has been drawn.
    void drawFrame() {
        renderer_.drawFrame();
        gpu_->present();
        // GL may return from its calls before the work is done. Without this wait a frame's
        // samples would miss part of the drawing and charge it to the next frame.
        finish_();
    }

private:
    std::unique_ptr<SdlGpu> gpu_ = SdlGpu::openOffscreen(kDesignSize);
    Renderer renderer_{*gpu_};
    void (*finish_)() = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
};

// Each sample takes in both the game's step and its drawing. The medians keep a few slow frames
// among the 150 from moving the figure. Processor time adds up the work of all threads, so it can
// exceed the wall time of the same frame.
void measureWholeFrames(Report& report, std::string_view what, Player& player, SoftwareScreen& screen) {
    constexpr int kFrames = 150;
    Samples wall;
    Samples processor;
    for (int frame = 0; frame < kFrames; ++frame) {
        const double wallStart = wallMilliseconds();
        const double processorStart = processMilliseconds();
        player.driver().runFrames();
        screen.drawFrame();
        wall.add(wallMilliseconds() - wallStart);
        processor.add(processMilliseconds() - processorStart);
    }
    report.add(fmt::format("Software GL, {}: a whole frame, median", what), wall.median(), kMilliseconds,
               under(16.7));
    report.add(fmt::format("Software GL, {}: its processor time on all cores", what), processor.median(),
               kMilliseconds);
}

}  // namespace

void measureSoftwareDrawing(Report& report) {
    Player player;
    SoftwareScreen screen;
    player.enterLevel(kBusyLevel);
    player.wait(4);
    measureWholeFrames(report, "a level", player, screen);
    player.enterHome();
    measureWholeFrames(report, "home", player, screen);
    MyUiManager::OpenUIWindow(panel_name::kLevelStart);
    player.wait(1);
    measureWholeFrames(report, "home under a panel", player, screen);
    player.requireNoErrors();
}

void measureMemory(Report& report) {
    constexpr int kLoads = 500;
    // Memory comes from what is drawn, not from how often.
    constexpr int kFramesBetweenDrawings = 60;
    Player player;
    SoftwareScreen screen;
    // From here on the frames that the driver runs come through this function. startFrame has to
    // come first, as Player asks. Drawing one frame in 60 still draws each screen that stays up
    // that long, at a fraction of the cost.
    player.driver().frameRunner = [&](Engine& engine) {
        player.startFrame();
        engine.runFrame();
        if (engine.frameNumber() % kFramesBetweenDrawings == 0) screen.drawFrame();
    };
    player.tour();

    // The first round fills every cache that these levels use, so the later ones have nothing to add.
    const std::vector<int> levels = sampleOfLevels(kLoads / 5);
    const auto loadLevels = [&](int count) {
        for (int load = 0; load < count; ++load) {
            player.enterLevel(levels[load % levels.size()]);
            // That is 58 frames, short of the drawing interval by the two that startLevel runs
            // itself.
            player.driver().runFrames(kFramesBetweenDrawings - 2);
        }
        player.requireNoErrors();
        // Emptied before the heap is read, so that what the journal gathered does not pass for
        // growth.
        player.driver().journal() = {};
        return heapMegabytes();
    };
    const double before = loadLevels(static_cast<int>(levels.size()));
    // With a sample of 100 levels, these 500 loads go round it five times.
    const double after = loadLevels(kLoads);
    report.add("Software GL: most resident memory, over every screen and the loads below",
               peakResidentMegabytes(), kMegabytes, under(350));
    report.add(fmt::format("Growth of the heap over {} level loads", kLoads), after - before, kMegabytes,
               under(1));
}

}  // namespace ostrel::bench
