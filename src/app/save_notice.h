#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/store/settings.h"

namespace ostrel {

// What the player is told of a trouble with the save, as a text key in which each "*" stands for a file or
// folder concerned, in turn. `at` is the first of them, empty when there is none.
std::string_view saveNoticeFor(Settings::Trouble trouble, std::string_view at);

// The text with its stars replaced by the places, in turn; the last place fills any stars left over.
std::string filledIn(std::string_view text, std::span<const std::string> places);

// A path as a message can show it: however long its names, it wraps to a few lines of a readable size, and
// it reads left to right in any sentence.
std::string shownPath(std::string_view path);

}  // namespace ostrel
