/*
 * Creates the node that carries GameEntry across scenes, and judges the screen's shape by height
 * over width.
 */
#include "frame/game_entry.h"

#include "engine/scene/camera.h"
#include "engine/scene/scenes.h"

namespace ostrel {

void GameEntry::Init() {
    createNode("[GameEntry]").keepAcrossScenes().add<GameEntry>();
}

bool GameEntry::GetFullWindow() {
    constexpr float kTallestOrdinaryShape = 1.86f;
    // 1080 by 1920 gives 1.78, which is ordinary; 1080 by 2340 gives 2.17, which is tall.
    return screen().size().y / screen().size().x > kTallestOrdinaryShape;
}

}  // namespace ostrel
