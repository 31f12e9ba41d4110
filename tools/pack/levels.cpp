// The stage that packs content/levels/.
#include <fmt/format.h>

#include "data/table_columns.h"
#include "level_source.h"
#include "stages.h"
#include "table_sources.h"

namespace ostrel::pack {

LevelVocabulary vocabularyOfContent(const Path& content) {
    // Compiles each table from its source on request, so levels are checked against the current
    // tables without needing packTables' output.
    return LevelVocabulary([&](const std::string& name) {
        const Path file = content / "tables" / (name + ".txt");
        return compileTable(tableLayout(name), {file, readFile(file)});
    });
}

void packLevels(Packer& packer) {
    const LevelVocabulary words = vocabularyOfContent(packer.content());
    const std::vector<Path> sources = packer.sources("levels", ".levels");
    std::mutex mutex;
    std::map<std::string, std::string> origins;
    Packer::forEach(sources.size(), [&](std::size_t index) {
        for (const LevelSource& level : parseLevels(readFile(sources[index]), sources[index], words)) {
            // Comes before any file is built, so a refused level writes nothing.
            validateLevel(level, words);
            for (const auto& [name, bytes] : levelFiles(level, words)) {
                {
                    // The lock guards `origins` alone and is released before writing. By then the
                    // name is claimed, so no two levels write the same file.
                    const std::lock_guard lock(mutex);
                    // If the name is taken, emplace keeps the old entry, and `first` tells where
                    // it came from.
                    const auto [first, isNew] =
                        origins.emplace(name, fmt::format("{}:{}", level.file.string(), level.line));
                    if (!isNew) level.refuse(fmt::format("{} also comes from {}", name, first->second));
                }
                packer.write(name, bytes);
            }
        }
    });
}

}  // namespace ostrel::pack
