#pragma once

#include <functional>

#include "app/options.h"

namespace ostrel {

class Engine;

// Runs the game for a player, until it is closed. Raises an error of one line when it cannot start: a
// SaveInUse once the player has been told, on standard error too.
// `onLaunched` is for a test that wants to watch.
void playInWindow(const Options& options, const std::function<void(Engine&)>& onLaunched = {});

}  // namespace ostrel
