// Tools for the game's makers. They ship in every build, and do nothing outside debug mode.
#pragma once

namespace ostrel {

void registerDeveloperTools();
// The last part of the game scene's build.
void addDeveloperToolsToLevel();
// Start-up hook: listens for the keys that work on any screen.
void startDeveloperKeys();

}  // namespace ostrel
