/*
 * Turns the JSON text of a level into the fields of a LevelManager, and a drop script into columns
 * of codes. Small helpers fetch the values: those for needed values raise an error, those for
 * optional ones fall back to a default or to nothing. Values go into the level as they are read,
 * so an error leaves it partly filled.
 */
#include "board/level_reader.h"

#include <array>
#include <nlohmann/json.hpp>

#include "board/level.h"
#include "data/tables.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace ostrel {

namespace {

using Json = nlohmann::ordered_json;
using Amounts = std::vector<LevelManager::LevelObject>;

constexpr int kDefaultAssistRate = 30;
constexpr int kDefaultFreeDraws = 5;
constexpr int kMostRows = 64;
// The rules add and multiply these freely, so they are kept far from where an int ends.
constexpr int kLargestNumber = 10'000'000;
constexpr int kMostMoves = 4000;
constexpr std::array<std::pair<const char*, int>, 6> kDefaultSpecialWeights{
    {{"X", 80}, {"H", 30}, {"V", 30}, {"T", 40}, {"C", 5}, {"S", 1}}};

// The key table names most properties, in the rows of these numbers.
enum class Property {
    // The later entries count up from here, so Portals is 18. One put in the middle would shift
    // all names after it.
    Settings = 2,
    Moves,
    Kind,
    Star1,
    Star2,
    Star3,
    Colours,
    Board,
    Size,
    Width,
    Height,
    Floor,
    Covers,
    Tiles,
    Pieces,
    Collect,
    Portals
};

const std::string& named(Property property) {
    return DataKey::GetKeyAndType(fmt::format("Level_{}", static_cast<int>(property)), DataKeyType::OutKey);
}

// Null when it is absent.
const Json& optional(const Json& object, const std::string& name) {
    // Static, since callers keep the reference after the return. A search in a value that is no
    // object finds nothing either, and ends here too.
    static const Json absent;
    const auto found = object.find(name);
    return found == object.end() ? absent : *found;
}

// The stored type must match exactly. The library keeps 5 and -5 as different types, unsigned and
// signed, so numbers are read through isInteger instead.
const Json& required(const Json& object, const std::string& name, Json::value_t type) {
    const Json& value = optional(object, name);
    if (value.type() != type) fail("\"{}\" is missing, or is no {}", name, Json(type).type_name());
    return value;
}

const Json& requiredObject(const Json& object, const std::string& name) {
    return required(object, name, Json::value_t::object);
}

// 5.0 is a float to the library and is refused. The size is compared as a double, because a huge
// number would not survive being cut down to an int first.
bool isInteger(const Json& value) {
    return value.is_number_integer() && std::abs(value.get<double>()) <= kLargestNumber;
}

int integer(const Json& object, const std::string& name) {
    const Json& value = optional(object, name);
    if (!isInteger(value)) fail("\"{}\" is missing, or is no integer of a sensible size", name);
    return value.get<int>();
}

// A value of the wrong type or size also gives the fallback: with "nd" at 12.5 the assist rate is
// 30.
int integerOr(const Json& object, const std::string& name, int fallback) {
    const Json& value = optional(object, name);
    return isInteger(value) ? value.get<int>() : fallback;
}

void appendAmounts(const Json& object, Amounts& list) {
    for (const auto& item : object.items()) list.push_back({item.key(), integer(object, item.key())});
}

// The text of a cell of an array of rows; nothing when there is no such cell.
std::optional<std::string> cellText(const Json& rows, int row, int col) {
    const auto r = static_cast<std::size_t>(row);
    const auto c = static_cast<std::size_t>(col);
    if (!rows.is_array() || r >= rows.size() || !rows[r].is_array() || c >= rows[r].size()) return {};
    const Json& cell = rows[r][c];
    if (cell.is_string()) return cell.get<std::string>();
    // A number becomes its JSON text, so 12 and "12" read alike. A null, a boolean or a nested
    // value counts as no cell.
    return cell.is_number() ? std::optional(cell.dump()) : std::nullopt;
}

// Rows and columns beyond the size are ignored, while one missing cell or an absent grid raises
// the error. On a board 9 high, the file's row 0 lands in grid row 8.
Grid<std::string> readGrid(const Json& board, const std::string& name, LevelManager::Size size) {
    const Json& rows = optional(board, name);
    Grid<std::string> grid(size.height, size.width);
    for (int row = 0; row < size.height; ++row) {
        for (int col = 0; col < size.width; ++col) {
            std::optional<std::string> text = cellText(rows, row, col);
            if (!text) fail("\"{}\" does not cover the board", name);
            // The file has the top row first.
            grid(size.height - 1 - row, col) = std::move(*text);
        }
    }
    return grid;
}

// An absent list, a value that is no object or an entry that is no integer brings in the defaults.
// An empty object counts as readable and adds nothing.
void readSpecialWeights(const Json& weights, Amounts& list) {
    bool readable = weights.is_object();
    for (auto item = weights.begin(); readable && item != weights.end(); ++item) {
        readable = isInteger(*item);
        if (readable) list.push_back({item.key(), item->get<int>()});
    }
    if (readable) return;
    for (const auto& [letter, weight] : kDefaultSpecialWeights) list.push_back({letter, weight});
}

// Only the table's first row is read. "H#25" gives its column the code H at 25 percent; an
// unreadable percentage becomes 0. The first cell without two fields ends the reading for the
// columns after it too.
void readColumnSpawns(const Json& table, LevelManager& level) {
    for (int col = 0; col < LevelManager::kSpawnColumns; ++col) {
        const std::string text = cellText(table, 0, col).value_or("");
        const std::vector<std::string_view> fields = split(text, '#');
        if (fields.size() < 2) return;
        level.topDownData.at(static_cast<std::size_t>(col)) = {std::string(fields[0]),
                                                               parseInt(fields[1]).value_or(0)};
        level.levelHeadRandm = true;
    }
}

void readBoard(const Json& board, LevelManager& level) {
    const Json& sizes = requiredObject(board, named(Property::Size));
    const LevelManager::Size size{integer(sizes, named(Property::Width)),
                                  integer(sizes, named(Property::Height))};
    // Tested before the grids are made, since integer() would let either side be 10,000,000.
    if (size.width < 1 || size.width > LevelManager::kMostColumns || size.height < 1 ||
        size.height > kMostRows) {
        fail("a board cannot be {} wide and {} high", size.width, size.height);
    }
    level.GribVisibleSize = size;
    level.floor = readGrid(board, named(Property::Floor), size);
    level.top = readGrid(board, named(Property::Covers), size);
    level.down = readGrid(board, named(Property::Tiles), size);
    level.obj = readGrid(board, named(Property::Pieces), size);
    level.collect = readGrid(board, named(Property::Collect), size);
    level.chuansong = readGrid(board, named(Property::Portals), size);
    readColumnSpawns(optional(board, "TopDownData"), level);
}

// Locks never make a level unusable: the first malformed one ends the reading, and those before it
// stay. One object may hold several.
void readLocks(const Json& locks, LevelManager& level) {
    if (!locks.is_array()) return;
    for (const Json& lock : locks) {
        if (!lock.is_object()) return;
        for (const auto& item : lock.items()) {
            if (!item.value().is_string()) return;
            level.suoconfig.push_back({item.key(), item.value().get<std::string>()});
        }
    }
}

// A list kind collects every property of every object. A single-goal kind takes an object's first
// property in file order and overwrites the goal before it, so the last object that is not empty
// counts.
void readGoals(const Json& settings, LevelManager& level) {
    for (const Json& element : required(settings, "target", Json::value_t::array)) {
        if (!element.is_object()) fail("a goal is no object");
        if (LevelManager::checkNew()) {
            appendAmounts(element, level.NewTarget);
        } else if (!element.empty()) {
            level.ObjTarget_Queue = {element.begin().key(), integer(element, element.begin().key())};
        }
    }
    if (LevelManager::checkNew()) readLocks(optional(settings, "suodata"), level);
    // Required, although every timed level lasts as long as any other.
    if (*LevelManager::levelsType == LevelsType::Timed) integer(settings, "bosstime");
}

void readSettings(const Json& settings, LevelManager& level) {
    level.gamend = integerOr(settings, "nd", kDefaultAssistRate);
    level.crush3 = integerOr(settings, "crush3", kDefaultFreeDraws);
    level.moveStep = integer(settings, named(Property::Moves));
    if (level.moveStep > kMostMoves) fail("a level cannot have {} moves", level.moveStep);
    const auto kind = static_cast<LevelsType>(integer(settings, named(Property::Kind)));
    if (kind < LevelsType::Spread || kind > LevelsType::Coins) {
        fail("there is no goal kind {}", static_cast<int>(kind));
    }
    // Stored only once it is known to be valid, and before readGoals, which asks checkNew about
    // the stored kind.
    LevelManager::levelsType = kind;
    readGoals(settings, level);
}

}  // namespace

// The lists are appended to, so the level has to come in with empty ones.
void readLevelDescription(std::string_view text, LevelManager& level) {
    // Without exceptions, text that cannot be parsed gives a discarded value, which the next test
    // refuses.
    const Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!root.is_object()) fail("the description is no JSON object");
    required(root, "name", Json::value_t::string);  // for designers only
    readSettings(requiredObject(root, named(Property::Settings)), level);
    level.levelMasteryScore1 = integer(root, named(Property::Star1));
    level.levelMasteryScore2 = integer(root, named(Property::Star2));
    level.levelMasteryScore3 = integer(root, named(Property::Star3));
    appendAmounts(requiredObject(root, named(Property::Colours)), level.gemSpawnChance);
    readSpecialWeights(optional(root, "gemSpawnChanceskill"), level.gemSpawnChanceSkill);
    readBoard(requiredObject(root, named(Property::Board)), level);
}

// Indexed by column first, and not turned over as in readGrid: a column's first code comes from
// the file's first row. Text that cannot be parsed has no "obj" and gives nothing.
std::vector<std::vector<std::string>> readDropScript(std::string_view text, int width, int height) {
    if (text.empty()) return {};
    const Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    const Json& rows = optional(root, "obj");
    std::vector<std::vector<std::string>> columns;
    for (int col = 0; col < width; ++col) {
        std::vector<std::string>& codes = columns.emplace_back();
        for (int row = 0; row < height; ++row) {
            const std::optional<std::string> cell = cellText(rows, row, col);
            if (!cell) return {};
            codes.push_back(LevelManager::cellField(*cell, 0));
        }
    }
    return columns;
}

}  // namespace ostrel
