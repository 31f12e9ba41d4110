#pragma once

#include "app/options.h"

namespace ostrel {

// Runs the game for a player, until it is closed. Raises an error of one line when it cannot start.
void playInWindow(const Options& options);

}  // namespace ostrel
