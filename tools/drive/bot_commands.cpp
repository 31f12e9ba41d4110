// The command that hands a level to the bot.
#include "drive/board_control.h"
#include "drive/bot.h"
#include "drive/commands.h"

namespace ostrel {
namespace {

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
    options.onSettled = [] {
        if (const std::string faults = boardFaults(); !faults.empty())
            logError("on a board at rest: {}", faults);
    };
    const BotReport report = autoplay(driver, options);
    answer["result"] = nameOf(report.result);
    answer["made"] = report.movesMade;
    answer["left"] = report.movesLeft;
    answer["seconds"] = static_cast<int>(report.seconds);
}

constexpr Command kCommands[] = {{"autoplay", "[hasty] [paced] [seed N]", playByBot}};

}  // namespace

std::span<const Command> botCommands() {
    return kCommands;
}

}  // namespace ostrel
