// A look at a save that is in use elsewhere, as when another copy of the game has it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/store/settings.h"

namespace ostrel {

// A value of the save in that folder, from its file as it stands: no lock is taken and nothing is written, so
// whoever has the save is not disturbed. What waits in the file's log is not seen, so the value may be an
// older one. None when it cannot be had.
std::optional<Settings::Value> glanceAtSave(const std::string& folder, std::string_view key);

}  // namespace ostrel
