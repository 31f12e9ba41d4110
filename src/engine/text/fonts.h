// The game's private font set. The system's own fonts and settings play no part, so text looks the same
// everywhere.
#pragma once

#include <string_view>

using PangoContext = struct _PangoContext;

namespace ostrel {

inline constexpr const char* kMainTypeface = "M PLUS 1";
// Every text is shaped at this size and then scaled, so each face is loaded once.
inline constexpr float kShapingSize = 64;

// Loads the set on first use. Raises an error if the data folder lacks it.
PangoContext& fontContext();

// The first character of this UTF-8 text that no font of the set has, or 0.
char32_t firstMissingCharacter(std::string_view text);

}  // namespace ostrel
