// Measures the game's speed and memory, and prints the table of docs/performance.md.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>
#include <vector>

#include "bench/gauges.h"
#include "bench/sections.h"
#include "engine/core/heap.h"
#include "engine/core/log.h"

namespace ostrel::bench {
namespace {

// The name is the word that selects the section on the command line.
struct Section {
    std::string_view name;
    void (*measure)(Report&);
};

// Also the order of a run without section names. The size must match the list: a spare element
// would have an empty name and a null function.
constexpr std::array<Section, 9> kSections{{{"headless", measureHeadlessPlay},
                                            {"combinations", measureCombinations},
                                            {"levels", measureLevels},
                                            {"home", measureHome},
                                            {"first-sights", measureFirstSights},
                                            {"launch", measureLaunch},
                                            {"software", measureSoftwareDrawing},
                                            {"saves", measureSaves},
                                            {"memory", measureMemory}}};

// Runs in the child process. A standard exception becomes a message and a plain false, so that it
// cannot unwind into the parent's code that the child has a copy of.
bool meetsTargets(const Section& section) try {
    prepareHeap();
    Report report;
    section.measure(report);
    return report.allMet();
} catch (const std::exception& error) {
    std::cerr << "ostrel-bench: " << section.name << ": " << error.what() << '\n';
    return false;
}

// In a process of its own, so that no section finds fonts, pictures or memory left by another.
bool runApart(const Section& section) {
    const pid_t child = fork();
    // The exit status is all that the parent learns of the result. _exit() also keeps the child
    // out of the loop over the remaining sections.
    if (child == 0) _exit(meetsTargets(section) ? EXIT_SUCCESS : EXIT_FAILURE);
    int status = 0;
    // A failed fork is tested first, because waitpid() with -1 would wait for any child. A section
    // killed by a signal has not exited normally and counts as unfinished.
    if (child < 0 || waitpid(child, &status, 0) < 0 || !WIFEXITED(status)) {
        std::cerr << "ostrel-bench: " << section.name << " did not finish\n";
        return false;
    }
    return WEXITSTATUS(status) == EXIT_SUCCESS;
}

int usage() {
    std::cerr << "usage: ostrel-bench [--verbose] [SECTION...]\nsections:";
    for (const Section& section : kSections) std::cerr << ' ' << section.name;
    std::cerr << '\n';
    return EXIT_FAILURE;
}

// Reads all the words before it measures, so an unknown one ends the run with no section started.
// A section named twice runs twice.
int run(const std::vector<std::string_view>& words) {
    std::vector<Section> chosen;
    for (const std::string_view word : words) {
        if (word == "--verbose") {
            // Set before the forks, so the sections inherit it.
            setLogThreshold(LogLevel::Info);
            continue;
        }
        const auto* const section = std::ranges::find(kSections, word, &Section::name);
        if (section == kSections.end()) return usage();
        chosen.push_back(*section);
    }
    if (chosen.empty()) chosen.assign(kSections.begin(), kSections.end());

    // A modest machine, whatever this one has.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    setenv("LP_NUM_THREADS", "4", 0);

    Report::printHeading();
    bool allMet = true;
    // runApart() stands on the left of &&, so a missed target does not skip the sections that
    // follow.
    for (const Section& section : chosen) allMet = runApart(section) && allMet;
    return allMet ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace ostrel::bench

int main(int argc, char** argv) {
    return ostrel::bench::run({argv + 1, argv + argc});
}
