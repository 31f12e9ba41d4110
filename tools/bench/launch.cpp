// Starts the game's own program, and watches it from outside.
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "bench/gauges.h"
#include "bench/sections.h"
#include "engine/core/log.h"

namespace ostrel::bench {
namespace {

namespace fs = std::filesystem;

// Owns the game's process from the fork until the destructor has ended it. A copy would signal and
// await the same process twice, so there is none.
class RunningGame final {
public:
    // Returns when its first frame is on screen.
    explicit RunningGame(const fs::path& home) {
        const fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("ostrel");
        std::array<int, 2> ends{};
        // When the pipe fails, nothing is forked, and -1 stands for either failure.
        process_ = pipe(ends.data()) == 0 ? fork() : -1;
        if (process_ < 0) fail("cannot start {}", program.string());
        if (process_ == 0) {
            dup2(ends[1], STDERR_FILENO);
            execl(program.c_str(), "ostrel", "--debug", "--home", home.c_str(), nullptr);
            // Reached only if execl() fails. _exit() keeps the child from running the benchmark's
            // own exit handlers.
            _exit(1);
        }
        // While this end stayed open here, a game that died early would bring no end of file, and
        // the loop below would wait forever.
        close(ends[1]);
        log_.reset(fdopen(ends[0], "r"));
        for (std::array<char, 256> line{}; std::fgets(line.data(), line.size(), log_.get()) != nullptr;) {
            if (std::string_view(line.data()).find("the first frame") != std::string_view::npos) return;
        }
        fail("{} showed no frame", program.string());
    }

    ~RunningGame() {
        kill(process_, SIGTERM);
        // Waiting ensures that the game is gone before the next launch uses the same home, or
        // before the home is deleted.
        waitpid(process_, nullptr, 0);
    }
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;

    double mainThreadMilliseconds() const {
        double nanoseconds = 0;
        // The first number is the main thread's time on a processor, in nanoseconds. If it cannot
        // be read, the result is 0.
        std::ifstream(fmt::format("/proc/{}/schedstat", process_)) >> nanoseconds;
        return nanoseconds / 1e6;
    }

private:
    pid_t process_ = 0;
    // Stays open as long as the object, so that the game can go on writing its log without a
    // broken pipe.
    std::unique_ptr<FILE, int (*)(FILE*)> log_{nullptr, std::fclose};
};

double busyPercentage(const RunningGame& game) {
    using namespace std::chrono_literals;
    std::this_thread::sleep_for(1s);
    const double busyBefore = game.mainThreadMilliseconds();
    const double start = wallMilliseconds();
    std::this_thread::sleep_for(2s);
    // Divides by the time measured, as a sleep can overrun: 300 ms of work in 2000 ms gives 15.
    return 100 * (game.mainThreadMilliseconds() - busyBefore) / (wallMilliseconds() - start);
}

}  // namespace

void measureLaunch(Report& report) {
    constexpr int kLaunches = 5;
    // The last argument, 0, keeps a value that the caller has set. The game inherits both
    // variables.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const fs::path home = fs::temp_directory_path() / fmt::format("ostrel-bench-{}", getpid());

    Samples wall;
    Samples processor;
    double busy = 0;
    for (int launch = 1; launch <= kLaunches; ++launch) {
        const double start = wallMilliseconds();
        // Destroyed at the end of each round, so launches do not overlap. All share one home, and
        // later ones find what the first left there.
        const RunningGame game(home);
        wall.add(wallMilliseconds() - start);
        processor.add(game.mainThreadMilliseconds());
        if (launch == kLaunches) busy = busyPercentage(game);
    }
    fs::remove_all(home);
    report.add("Launch to first frame", wall.median(), {" ms"}, under(500));
    report.add("Launch to first frame: processor time of the main thread", processor.median(), {" ms"});
    report.add("Share of the time that the main thread is awake afterwards", busy, {"%"}, under(50));
}

}  // namespace ostrel::bench
