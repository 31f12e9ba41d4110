/*
 * Turns the tool's arguments into a DriveCommandLine and builds its help text. The parser walks
 * the arguments once, and options that take a value consume the next argument. Times, sizes and
 * seeds go through strict helpers that call fail() on malformed text, so a bad value is not
 * replaced by a default.
 */
#include "drive/command_line.h"

#include <charconv>
#include <chrono>

#include "drive/commands.h"

namespace ostrel {
namespace {

// "12:30" with the separators ":" gives {12, 30}. Empty when the text has another shape.
std::vector<int> numbersIn(std::string_view text, std::string_view separators) {
    std::vector<int> numbers;
    // Runs once more than there are separators, as the last number takes the rest of the text. A
    // missing separator gives npos and rejects the whole text.
    for (std::size_t i = 0; i <= separators.size(); ++i) {
        const std::size_t end = i < separators.size() ? text.find(separators[i]) : text.size();
        const std::optional<int> number = parseInt(text.substr(0, end));
        if (end == std::string_view::npos || !number || *number < 0) return {};
        numbers.push_back(*number);
        // In the last round end is already the size, and removing more than is left would be
        // undefined.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return numbers;
}

std::int64_t parseTime(std::string_view text) {
    using namespace std::chrono;
    const std::vector<int> parts = numbersIn(text, "--T::");
    if (!parts.empty()) {
        const year_month_day date = year(parts[0]) / parts[1] / parts[2];
        // ok() rejects dates such as 30 February. Text of the wrong shape and values out of range
        // both end at the failure below.
        if (date.ok() && parts[3] < 24 && parts[4] < 60 && parts[5] < 60) {
            // No zone is applied, so the text is read as UTC: 1970-01-02T00:00:00 gives 86400.
            const sys_seconds time =
                sys_days(date) + hours(parts[3]) + minutes(parts[4]) + std::chrono::seconds(parts[5]);
            return time.time_since_epoch().count();
        }
    }
    fail("{} is not a time like 2026-03-02T10:00:00", text);
}

Vec2 parseSize(std::string_view text) {
    const std::vector<int> parts = numbersIn(text, "x");
    if (parts.empty() || parts[0] == 0 || parts[1] == 0) fail("{} is not a size like 720x1280", text);
    return {static_cast<float>(parts[0]), static_cast<float>(parts[1])};
}

std::uint64_t parseSeed(std::string_view text) {
    std::uint64_t seed = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // The stop check refuses trailing text such as 12x; a minus sign or a number beyond 64 bits
    // sets the error.
    if (error != std::errc{} || stop != text.data() + text.size()) fail("{} is not a seed", text);
    return seed;
}

}  // namespace

DriveCommandLine parseDriveCommandLine(std::span<const std::string_view> arguments) {
    DriveCommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Advances the loop's own index, so the value is not parsed again as an argument, even if
        // it starts with a dash.
        const auto value = [&] {
            if (++i == arguments.size()) fail("{} needs a value", argument);
            return arguments[i];
        };
        if (argument == "--home") {
            line.options.home = value();
        } else if (argument == "--assets") {
            line.options.assets = value();
        } else if (argument == "--seed") {
            line.options.seed = parseSeed(value());
        } else if (argument == "--time") {
            line.options.time = parseTime(value());
        } else if (argument == "--size") {
            line.options.size = parseSize(value());
        } else if (argument == "--language") {
            line.options.language = value();
        } else if (argument == "--debug") {
            line.options.debug = true;
        } else if (argument == "--help") {
            // Parsing goes on, so a bad argument after this one still fails.
            line.help = true;
        } else if (argument.starts_with('-') || !line.script.empty()) {
            fail("unexpected argument {} (try --help)", argument);
        } else {
            line.script = argument;
        }
    }
    return line;
}

std::string driveHelpText() {
    std::string text =
        "Usage: ostrel-drive [--home DIR] [--assets DIR] [--seed N] [--time 2026-03-02T10:00:00]\n"
        "                    [--size 720x1280] [--language English] [--debug] [SCRIPT]\n"
        "Plays the game without a window. Reads one command a line, and answers each with a line of "
        "JSON.\n\n";
    for (const Command& command : allCommands())
        text += fmt::format("  {} {}\n", command.name, command.usage);
    return text;
}

}  // namespace ostrel
