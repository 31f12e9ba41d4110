// The time that the game itself takes, with no graphics driver.
#include "bench/gauges.h"
#include "bench/scripts.h"
#include "bench/sections.h"
#include "engine/render/renderer.h"

namespace ostrel::bench {
namespace {

// The first bound is strict and the other two are not: a usual frame of exactly 2 ms misses, a
// slowest frame of exactly 50 ms passes.
constexpr Target kUsualFrame = under(2);
constexpr Target kSlowestFrame = atMost(50);
constexpr Target kDrawCalls = atMost(40);
constexpr double kWorthLogging = 10;  // milliseconds

// While it lasts, each of the player's frames is drawn on no device, and timed.
class FrameMeter final {
public:
    explicit FrameMeter(Player& player) : player_(player) {
        // The very first frame is part of the launch.
        renderer_.drawFrame();
        // The hook holds this object's address, so the meter cannot be copied, and its destructor
        // takes the hook out again.
        player_.driver().frameRunner = [this](Engine& engine) { runFrame(engine); };
    }
    ~FrameMeter() { player_.driver().frameRunner = {}; }
    FrameMeter(const FrameMeter&) = delete;
    FrameMeter& operator=(const FrameMeter&) = delete;

    void addUsualFrame(Report& report, std::string_view what, Target target = kUsualFrame) const {
        report.add(fmt::format("{}: a frame, 99th percentile", what), times_.quantile(0.99),
                   kFineMilliseconds, target);
    }

    void addExtremes(Report& report, std::string_view what) const {
        // Checked before any row is added, so that a run with logged errors yields no extremes.
        player_.requireNoErrors();
        report.add(fmt::format("{}: the slowest frame ({})", what, slowestAt_), slowest_, kMilliseconds,
                   kSlowestFrame);
        report.add(fmt::format("{}: most draw calls", what), drawCalls_.most(), kCount, kDrawCalls);
    }

private:
    void runFrame(Engine& engine) {
        const double start = threadMilliseconds();
        // Runs the player's pending action inside the timed part, so that opening a panel, for
        // instance, is charged to the frame in which it happens.
        player_.startFrame();
        engine.runFrame();
        const double updated = threadMilliseconds();
        renderer_.drawFrame();
        // Processor time of this thread, taken before the bookkeeping below, which therefore does
        // not count.
        const double time = threadMilliseconds() - start;

        times_.add(time);
        drawCalls_.add(renderer_.drawCalls());
        if (time > kWorthLogging)
            logInfo("{:.1f} ms, {:.1f} of them before drawing: {}", time, updated - start, player_.doing());
        // Keeps what the player was doing along with the time. Of equal times the first stays.
        if (time > slowest_) {
            slowest_ = time;
            slowestAt_ = player_.doing();
        }
    }

    Player& player_;
    // Must be declared before the renderer, which is built from it and is destroyed before it.
    NullGpu gpu_;
    Renderer renderer_{gpu_};
    Samples times_;
    Samples drawCalls_;
    double slowest_ = 0;
    std::string slowestAt_;
};

void measureFrames(Report& report, std::string_view what, const std::function<void(Player&)>& script) {
    Player player;
    // Declared after the player, so that it goes first: its destructor still reaches into the
    // player's driver.
    const FrameMeter meter(player);
    script(player);
    meter.addUsualFrame(report, what);
    meter.addExtremes(report, what);
}

void watchTank(Player& player) {
    player.enterHome();
    player.wait(30);
}

}  // namespace

void measureHeadlessPlay(Report& report) {
    constexpr int kLevels = 100;
    Player player;
    const double start = threadMilliseconds();
    for (const int level : sampleOfLevels(kLevels)) player.playLevel(level);
    // Seconds of game time over milliseconds of processor time: 10000 seconds played in 20000 ms
    // make a speed of 500.
    const double speed = gameSeconds() * 1000 / (threadMilliseconds() - start);
    player.requireNoErrors();
    report.add(fmt::format("Headless bot play of {} levels, against real time", kLevels), speed, {" x"},
               atLeast(500));
}

void measureCombinations(Report& report) {
    measureFrames(report, "Heaviest combinations", &Player::playHeaviestCombinations);
}

void measureLevels(Report& report) {
    constexpr int kLevels = 12;
    measureFrames(report, fmt::format("{} levels played", kLevels), [](Player& player) {
        for (const int level : sampleOfLevels(kLevels)) player.playLevel(level);
    });
}

// The frames that load the home screen are measured as well, since the meter is in place before
// the script starts.
void measureHome(Report& report) {
    measureFrames(report, fmt::format("Home with {} fish", kFullTank), watchTank);
}

void measureFirstSights(Report& report) {
    Player player;
    const FrameMeter meter(player);
    player.tour();
    // Reports no usual frame, only the extremes.
    meter.addExtremes(report, "Every scene, page and panel for the first time");
}

}  // namespace ostrel::bench
