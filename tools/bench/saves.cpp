// Times the save's commits, as the frames that make them wait for them.
#include <unistd.h>

#include <filesystem>

#include "bench/gauges.h"
#include "bench/sections.h"
#include "engine/core/log.h"
#include "engine/store/settings.h"

namespace ostrel::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kCommits = 200;
constexpr int kLevelsPlayed = 300;  // a save of some size, as a player's is

// A frame that changes a few values, as a move or a purchase does.
Samples timeCommits(Settings& settings, bool synced) {
    Samples wall;
    for (int commit = 0; commit < kCommits; ++commit) {
        settings.setInt("Coin", commit);
        settings.setInt("PropsSkill0", commit);
        settings.setInt(synced ? "payoks_HotSale1" : "CatTaskValue1", commit);
        if (synced) settings.syncThisFrame();
        const double start = wallMilliseconds();
        settings.commit();
        wall.add(wallMilliseconds() - start);
    }
    return wall;
}

}  // namespace

void measureSaves(Report& report) {
    const fs::path home = fs::temp_directory_path() / fmt::format("ostrel-bench-saves-{}", getpid());
    {
        Settings settings(home.string());
        for (int level = 1; level <= kLevelsPlayed; ++level)
            settings.setInt(fmt::format("LevelStar{}", level), 3);
        settings.commit();
        const Samples plain = timeCommits(settings, false);
        const Samples synced = timeCommits(settings, true);
        report.add("A frame's save of three values: median", plain.median(), kFineMilliseconds);
        report.add("A frame's save of three values: 99th percentile", plain.quantile(0.99),
                   kFineMilliseconds);
        report.add("The same, synced as a purchase or a win is: median", synced.median(), kFineMilliseconds);
        report.add("The same, synced: 99th percentile", synced.quantile(0.99), kFineMilliseconds);
    }
    fs::remove_all(home);
}

}  // namespace ostrel::bench
