/*
 * Lends the selected level to the side event and takes it back, with a saved mark and a flag in
 * LevelManager to tell that it is on loan.
 */
#include "home/event/side_event.h"

#include "board/level.h"
#include "data/user_data.h"
#include "engine/engine.h"
#include "frame/transition.h"

namespace ostrel::side_event {

namespace {

constexpr std::string_view kLevelBorrowed = "EventLevelSelected";

}  // namespace

bool isFinished() {
    return kNextLevel.get() > kLevels;
}

void playNextLevel() {
    settings().setInt(kLevelBorrowed, 1);
    LevelManager::setLevel(kNextLevel.get());
    LevelManager::hd100 = true;
    Transition::LoadLevel(SceneType::ZorvexGame);
}

void leave() {
    // Either mark is enough, since the saved one outlasts a quit.
    if (!LevelManager::hd100 && !settings().has(kLevelBorrowed)) return;
    settings().erase(kLevelBorrowed);
    LevelManager::hd100 = false;
    LevelManager::setLevel(UserData::DB_PassLevel.get());
}

}  // namespace ostrel::side_event
