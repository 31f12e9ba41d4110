/*
 * Reads clocks and memory figures from the system, picks quantiles from samples and prints
 * measurements as table rows with a verdict. Report::add() has judge() compare a value with its
 * target, and remembers a miss for allMet().
 */
#include "bench/gauges.h"

#include <fmt/core.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/core/log.h"

namespace ostrel::bench {
namespace {

constexpr double kKilobyte = 1024;

double millisecondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// The defaults serve a value without a target: no wording, and it counts as met.
struct Verdict {
    std::string_view wording;
    bool met = true;
};

Verdict judge(double value, Target target) {
    switch (target.bound) {
        case Target::Bound::Under: return {"under", value < target.value};
        case Target::Bound::AtMost: return {"at most", value <= target.value};
        case Target::Bound::AtLeast: return {"at least", value >= target.value};
        case Target::Bound::None: break;
    }
    return {};
}

}  // namespace

double wallMilliseconds() {
    return millisecondsOn(CLOCK_MONOTONIC);
}
double threadMilliseconds() {
    return millisecondsOn(CLOCK_THREAD_CPUTIME_ID);
}
double processMilliseconds() {
    return millisecondsOn(CLOCK_PROCESS_CPUTIME_ID);
}

double peakResidentMegabytes() {
    // Linux gives ru_maxrss in kilobytes, so one division is enough here, while the heap's figures
    // are in bytes.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / kKilobyte;
}

double heapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped outside the arenas and counted in hblkhd alone, so both figures are
    // needed.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kKilobyte / kKilobyte;
}

double Samples::quantile(double share) const {
    if (values_.empty()) fail("nothing was measured");
    std::vector<double> sorted = values_;
    std::ranges::sort(sorted);
    // Takes the nearest sample, without interpolation: of 200, the share 0.99 gives 197.01 and so
    // index 197. The share must lie between 0 and 1.
    return sorted[std::lround(share * static_cast<double>(sorted.size() - 1))];
}

void Report::printHeading() {
    fmt::print("| what | measured | target |\n|---|--:|---|\n");
    // A forked section would otherwise inherit the buffered heading and print it again.
    std::fflush(stdout);
}

void Report::add(std::string_view what, double value, Unit unit, Target target) {
    const auto [wording, met] = judge(value, target);
    const std::string aim = wording.empty() ? ""
                                            : fmt::format("{} {}{}{} ", wording, target.value, unit.suffix,
                                                          met ? "" : ": **missed**");
    fmt::print("| {} | {:.{}f}{} | {}|\n", what, value, unit.decimals, unit.suffix, aim);
    // Sections end with _exit(), which does not flush, so a row left in the buffer would be lost.
    std::fflush(stdout);
    allMet_ = allMet_ && met;
}

}  // namespace ostrel::bench
