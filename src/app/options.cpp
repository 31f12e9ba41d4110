/*
 * Arguments become Options in a single pass that raises an error at the first one it cannot use.
 * The language is looked up separately, from the locale variables.
 */
#include "app/options.h"

#include <cstdlib>

#include "data/languages.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace ostrel {
namespace {

// An unset variable and an empty one both come back as "". The view points into the environment
// itself, so it is for use at once.
std::string_view variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace

Options parseOptions(std::span<const std::string_view> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--home") {
            // The next argument is taken as the folder whatever it looks like: "--home --debug"
            // names a folder "--debug". The form "--home=DIR" is not split, and ends as an unknown
            // option.
            if (++i == arguments.size() || arguments[i].empty()) fail("--home needs a folder");
            options.home = arguments[i];
        } else if (argument == "--debug") {
            options.debug = true;
        } else if (argument == "--help" || argument == "-h") {
            // Parsing goes on after this, so an unknown option later in the line still raises an
            // error.
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else {
            fail("unknown option {} (try --help)", argument);
        }
    }
    return options;
}

std::string_view helpText() {
    return "Usage: ostrel [OPTION]...\n"
           "A tile-matching puzzle game under the sea. Drag pieces to swap them; Escape goes back.\n"
           "\n"
           "  --home DIR   keep the saved game in DIR (default: $XDG_DATA_HOME/ostrel)\n"
           "  --debug      switch on the developer tools and the full log\n"
           "  --help       show this text\n"
           "  --version    show the version\n";
}

std::string_view versionText() {
    return "Ostrel " OSTREL_VERSION "\n";
}

std::string_view languageFromEnvironment() {
    // LANGUAGE is a list of preferences; after it, the first variable that is set decides.
    for (const std::string_view locale : split(variable("LANGUAGE"), ':')) {
        // An unknown entry is passed over for the next one in the list.
        if (const std::string_view name = languageNameOfLocale(locale); name != kUnknownLanguage) return name;
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // Here an unknown locale ends the search: if LC_ALL names no language of the game, LANG is
        // not consulted.
        if (!variable(name).empty()) return languageNameOfLocale(variable(name));
    }
    return kUnknownLanguage;
}

}  // namespace ostrel
