#include "board/level_files.h"

#include "board/level.h"
#include "board/level_paths.h"
#include "data/game_files.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "platform/bridge.h"

namespace ostrel::MyData {

namespace {

std::string loadScript(std::string_view prefix, int level) {
    const std::string folder =
        level_paths::scriptFolder(level_paths::lineFolder(*TarviSDK::LevelLineStr, level), level);
    return readDataFile(fmt::format("{}{}{}.json", folder, prefix, level)).value_or("");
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
    return loadScript("Drop_", level);
}

std::string LoadGuideData_Text(int level) {
    return loadScript("Guid_", level);
}

}  // namespace ostrel::MyData
