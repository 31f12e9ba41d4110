#pragma once

#include <string>
#include <string_view>

#include "engine/store/settings.h"

namespace ostrel {

// What the player is told of a trouble with the save, as a text key in which a "*" stands for the file or
// folder concerned.
std::string_view saveNoticeFor(Settings::Trouble trouble);

// A path as a message can show it: however long its names, it wraps to a few lines of a readable size.
std::string shownPath(std::string_view path);

}  // namespace ostrel
