// ostrel-levels: makes, tunes, checks and draws the levels. docs/levels.md tells how they fit together.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <thread>

#include "board/level_paths.h"
#include "engine/core/log.h"
#include "levels/commands.h"
#include "pack/level_legend.h"

namespace {

using namespace ostrel;
using namespace ostrel::levels;

// The most that --games and --cores accept. --seed takes up to twice as much, 1,999,998, which
// still fits an int.
constexpr int kLargest = 999'999;

constexpr std::string_view kHelp = R"(usage: ostrel-levels COMMAND [LEVELS...] [OPTIONS]

  generate   make new, tuned levels in place of the generated ones
  tune       set the moves and stars of levels, and the goals of timed ones
  check      validate levels, play them in every line, and print the win rates
  sheet      draw the boards side by side

LEVELS are numbers or ranges, as in 7 or 41-100, with an e before those of the side event; "all" is all.

  --games N       games for each level (48; to check, 20, and 0 only validates)
  --seed N        the first seed to check with; to generate, another number gives other boards (1)
  --picture FILE  the sheet as a PNG; to check, the measured curve as an SVG
  --cores N       how many to use (all)
  --content DIR   the content folder (content)
)";

// What run returns decides between exit status 0 and 1. The number of games holds unless --games
// replaces it.
struct Command {
    std::string_view name;
    bool (*run)(Catalogue&, const Request&);
    int games;
};
// The help text repeats these defaults, so a change to one needs a change to the other.
constexpr std::array<Command, 4> kCommands{
    {{"generate", generate, 48}, {"tune", tune, 48}, {"check", check, 20}, {"sheet", drawSheet, 0}}};

// Turns one word into slots, in rising order. "e3-5" gives 3, 4 and 5 of the side event: the e
// stands once, before the whole range.
std::vector<Slot> readSlots(std::string_view word) {
    if (word == "all") return allSlots();
    const bool sideEvent = word.starts_with('e');
    if (sideEvent) word.remove_prefix(1);
    const int end = sideEvent ? level_paths::kLastSideEventFile : level_paths::kLastFile;
    const std::size_t dash = word.find('-');
    // Without a dash, substr(0, npos) is the whole word, so "7" makes both ends 7. With one, the
    // first number is the least that the second may be.
    const int first = pack::readNumber(word.substr(0, dash), 1, end);
    const int last = dash == word.npos ? first : pack::readNumber(word.substr(dash + 1), first, end);
    std::vector<Slot> slots;
    for (int number = first; number <= last; ++number) slots.push_back({sideEvent, number});
    return slots;
}

bool run(const Command& command, const std::vector<std::string>& words) {
    // hardware_concurrency may return 0 where the count is not known, and at least one core is
    // needed.
    Request request{.games = command.games,
                    .cores = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()))};
    pack::Path content = "content";
    for (auto word = words.begin(); word != words.end(); ++word) {
        if (!word->starts_with("--")) {
            std::ranges::copy(readSlots(*word), std::back_inserter(request.slots));
            continue;
        }
        const std::string& option = *word;
        // Steps onto the option's value; the loop's own step then moves past it. The branches
        // below read the value at once, so they rely on fail not returning.
        if (++word == words.end()) fail("{} needs a value", option);
        if (option == "--games") {
            request.games = pack::readNumber(*word, command.run == check ? 0 : 1, kLargest);
        } else if (option == "--seed") {
            request.seed = static_cast<std::uint64_t>(pack::readNumber(*word, 0, 2 * kLargest));
        } else if (option == "--cores") {
            request.cores = pack::readNumber(*word, 1, kLargest);
        } else if (option == "--picture") {
            request.picture = *word;
        } else if (option == "--content") {
            content = *word;
        } else {
            fail("unknown option: {}", option);
        }
    }
    if (request.slots.empty()) fail("name some levels, or \"all\"");
    // Built after the last word is read, so that --content may also come after the levels.
    Catalogue catalogue(content);
    return command.run(catalogue, request);
}

}  // namespace

// Exit status 0 stands for success, 1 for a command that returned false, and 2 for wrong usage or
// an exception.
int main(int argc, char** argv) try {
    // Faults are to be seen as they are found, also through a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    const std::string_view name = argc > 1 ? argv[1] : "";
    // A missing name has become an empty one, which matches no command, so it gets the help just
    // as an unknown name does.
    const auto* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == kCommands.end()) {
        fmt::print("{}", kHelp);
        return name == "--help" ? 0 : 2;
    }
    return run(*command, {argv + 2, argv + argc}) ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "ostrel-levels: {}\n", error.what());
    return 2;
}
