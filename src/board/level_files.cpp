/*
 * Turns a level or file number into the text of that level's files. Descriptions come from the
 * folder that levelFolder picks, where the side event outranks the level line; the scripts follow
 * the line alone.
 */
#include "board/level_files.h"

#include "board/level.h"
#include "board/level_paths.h"
#include "data/game_files.h"
#include "engine/core/files.h"
#include "platform/bridge.h"

namespace ostrel::MyData {

namespace {

// On line C, level 150 has its description in "lc" outside the side event, but its scripts in
// "levelguide/".
std::string scriptFolder(int level) {
    return level_paths::scriptFolder(level_paths::lineFolder(*TarviSDK::LevelLineStr, level), level);
}

}  // namespace

std::string levelFolder(int file) {
    if (LevelManager::hd100) return std::string(level_paths::kSideEventFolder);
    return std::string(level_paths::lineFolder(*TarviSDK::LevelLineStr, file));
}

std::string LoadDataLevel(int file) {
    return loadContainer(levelFolder(file), level_paths::fileName(file));
}

std::string LoadDropData_Text(int level) {
    return readDataFile(level_paths::dropScript(scriptFolder(level), level)).value_or("");
}

std::string LoadGuideData_Text(int level) {
    return readDataFile(level_paths::tutorialScript(scriptFolder(level), level)).value_or("");
}

}  // namespace ostrel::MyData
