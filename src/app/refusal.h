// Telling a player why the game did not start. One who started it from a menu reads no standard error.
#pragma once

#include <string>

#include "engine/backend/notice.h"

namespace ostrel {

// In the system's message box, or where the system cannot show one, in a window of the game's own. Returns
// once the player has read it, or at once where there is no display.
void tellWhyNotStarted(const char* title, const std::string& sentence);

// That window of the game's own: the sentence on a dialog's page, and one button.
Notice refusalNotice(const std::string& title, const std::string& sentence);

}  // namespace ostrel
