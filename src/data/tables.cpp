/*
 * Loads a table by name, then filters and draws the rows of reward boxes: boxRowsAt picks the
 * candidate keys and drawBoxRow chooses one by weight.
 */
#include "data/tables.h"

#include "data/game_files.h"
#include "data/stored_value.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace ostrel {

Table loadTable(std::string_view name) {
    const std::string text = MyData::LoadGameData(name);
    // Covers both an unknown name and bad contents. The file is read before this, so a failed read
    // keeps its own error.
    try {
        return {tableLayout(name), text};
    } catch (const Error& error) {
        fail("{}/{} is damaged: {}", kTableFolder, tableFileName(name), error.what());
    }
}

std::vector<std::string> boxRowsAt(const Table& box, std::string_view pos) {
    std::vector<std::string> keys = box.keys();
    std::erase_if(
        keys, [&](const std::string& key) { return box.text(key, static_cast<int>(BoxColumn::Pos)) != pos; });
    return keys;
}

std::string drawBoxRow(const Table& box, const std::vector<std::string>& keys) {
    const auto weightOf = [&box](const std::string& key) {
        return box.integer(key, static_cast<int>(BoxColumn::Weight));
    };
    int sum = 0;
    for (const std::string& key : keys) sum = saturatingAdd(sum, weightOf(key));

    const int drawn = randomInt(0, sum);
    int total = 0;
    for (const std::string& key : keys) {
        total = saturatingAdd(total, weightOf(key));
        // With weights 2 and 3, a draw of 1 gives the first row and 2 the second; a weight of 0
        // never wins.
        if (total > drawn) return key;
    }
    return {};
}

}  // namespace ostrel
