// The game's command line and environment.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace ostrel {

struct Options {
    std::string home;  // empty: the usual place
    bool debug = false;
    bool help = false;
    bool version = false;
};

// Without the program's own name. Raises an error on anything unknown.
Options parseOptions(std::span<const std::string_view> arguments);
std::string_view helpText();
std::string_view versionText();

// By the usual locale variables: "German"; "Unknown" when they name none of the game's languages.
std::string_view languageFromEnvironment();

}  // namespace ostrel
