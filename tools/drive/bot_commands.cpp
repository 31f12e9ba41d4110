// The commands that hand a level to the bot, and the whole game to the monkey.
#include "drive/board_control.h"
#include "drive/bot.h"
#include "drive/commands.h"
#include "drive/monkey.h"

namespace ostrel {
namespace {

// The options may come in any order, and a later seed replaces an earlier one. "seed" takes the
// following word as its number.
void playByBot(Driver& driver, Arguments& arguments, Json& answer) {
    BotOptions options;
    while (!arguments.empty()) {
        const std::string_view option = arguments.word();
        if (option == "hasty") {
            options.duringCascades = true;
        } else if (option == "paced") {
            options.secondsPerMove = BotOptions::kHumanPace;
        } else if (option == "seed") {
            options.seed = static_cast<std::uint64_t>(arguments.integer());
        } else {
            fail("unknown option: {}", option);
        }
    }
    // Runs before each move made at rest. A fault is logged instead of raised, so the game goes on
    // and can show what comes of it.
    options.onSettled = [] {
        if (const std::string faults = boardFaults(); !faults.empty())
            logError("on a board at rest: {}", faults);
    };
    const BotReport report = autoplay(driver, options);
    answer["result"] = nameOf(report.result);
    answer["made"] = report.movesMade;
    answer["left"] = report.movesLeft;
    // Whole seconds, with the fraction dropped: 93.8 is answered as 93.
    answer["seconds"] = static_cast<int>(report.seconds);
}

void playByMonkey(Driver& driver, Arguments& arguments, Json& answer) {
    // The number of actions is required, so it is read before the loop over the optional words.
    MonkeyOptions options{.actions = arguments.integer()};
    while (!arguments.empty()) {
        const std::string_view option = arguments.word();
        if (option == "traced") {
            options.traced = true;
        } else if (option == "seed") {
            options.seed = static_cast<std::uint64_t>(arguments.integer());
        } else {
            fail("unknown option: {}", option);
        }
    }
    const MonkeyReport report = runMonkey(driver, options);
    answer["seconds"] = static_cast<int>(report.seconds);
    answer["presses"] = report.presses;
}

// The usage texts have to be kept in step with the words that the two functions above accept.
constexpr Command kCommands[] = {
    {"autoplay", "[hasty] [paced] [seed N]", playByBot},
    {"monkey", "ACTIONS [traced] [seed N]", playByMonkey},
};

}  // namespace

std::span<const Command> botCommands() {
    return kCommands;
}

}  // namespace ostrel
