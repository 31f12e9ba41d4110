/*
 * Turns a table's name into its text: the name becomes a file name, the file's bytes are read, and
 * the container around the text is removed. A failure on the way is reported with folder and file
 * name. The language choice goes straight to the settings.
 */
#include "data/game_files.h"

#include "data/container.h"
#include "data/table_columns.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/store/settings.h"

namespace ostrel::MyData {

DTData BinaryFormat::Deserialize(std::string_view bytes) {
    return {container::decode(bytes)};
}

// An unreadable file and an empty one both give an empty string, so loadContainer reports them
// with one message.
std::string loadDataFromAndroid(std::string_view folder, std::string_view name) {
    return readDataFile(fmt::format("{}/{}", folder, name)).value_or("");
}

std::string loadContainer(std::string_view folder, std::string_view name) {
    const std::string bytes = loadDataFromAndroid(folder, name);
    if (bytes.empty()) fail("{}/{} is missing or empty", folder, name);
    try {
        return BinaryFormat::Deserialize(bytes).data1;
    } catch (const std::runtime_error& error) {
        // The decoder knows only what is wrong with the bytes, so the file's name is added here.
        fail("{}/{} is damaged: {}", folder, name, error.what());
    }
}

std::string LoadGameData(std::string_view nameStr) {
    return loadContainer(kTableFolder, tableFileName(nameStr));
}

int DB_LanguageKey() {
    return settings().getInt(kLanguageSetting);
}

void DB_LanguageKey(int language) {
    settings().setInt(kLanguageSetting, language);
}

}  // namespace ostrel::MyData
