// For tests that play through the game's own buttons, and care only how a level ends.
#pragma once

#include <fmt/format.h>

#include "drive/board_control.h"

namespace ostrel {

enum class Ending { Win, Loss };

// For the rest of the run it takes the place of that level.
inline void placeSmallLevel(Driver& driver, int number, Ending ending, bool sideEvent = false) {
    const std::string source = fmt::format(
        "level {} {}\nmoves {}\ngoals A:{}\ncolours ABCD\nboard\n  CDABC\n  AABCD\n  DCDAB\n  BDCBA", number,
        sideEvent ? "lhd100" : "l", ending == Ending::Win ? 8 : 1, ending == Ending::Win ? 2 : 999);
    placeLevel(driver, pack::parseLevels(source, "a small level", gameVocabulary()).at(0));
}

}  // namespace ostrel
