// The scene in which a level is played.
#pragma once

namespace ostrel {

void buildGameScene();
// Everything that the scene instantiates by path. Once for each engine.
void registerGameTemplates();

}  // namespace ostrel
