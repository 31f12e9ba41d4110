// Turns a level source into the files that the game reads.
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "board/level_paths.h"
#include "data/container.h"
#include "level_grids.h"
#include "level_source.h"

namespace ostrel::pack {

namespace {

using Json = nlohmann::ordered_json;

// A level of this kind also gets a "bosstime" of kTimedLevelSeconds.
constexpr int kTimedKind = 10;
constexpr int kTimedLevelSeconds = 60;
constexpr int kSpawnColumns = 10;

// Writes the JSON texts of one level. The grids are spelled once, in the constructor, so a board
// that is not drawn whole is refused before any text is made.
class Describer final {
public:
    Describer(const LevelSource& level, const LevelVocabulary& words)
        : level_(level), words_(words), grids_(level) {}

    // Only the moves depend on `folder`; everything else comes out the same for each folder of the
    // level.
    std::string description(const std::string& folder) const {
        Json root;
        root["name"] = level_.name.empty() ? fmt::format("Level {}", level_.number) : level_.name;
        root[name("Level_2")] = settings(folder);
        root[name("Level_5")] = level_.stars.at(0);
        root[name("Level_6")] = level_.stars.at(1);
        root[name("Level_7")] = level_.stars.at(2);
        root[name("Level_8")] = amounts(level_.colours);
        if (!level_.specials.empty()) root["gemSpawnChanceskill"] = amounts(level_.specials);
        root[name("Level_9")] = board();
        return root.dump();
    }

    // The game wants as many rows as the board has, and uses them from the last.
    std::string dropScript() const {
        // Blank rows come first, which puts the given ones at the bottom: a board of 9 rows with 2
        // drops gets 7 blank rows and then the 2. There must be no more drops than board rows,
        // because the difference is unsigned.
        Drawing<std::string> rows(level_.board.size() - level_.drops.size(),
                                  std::vector<std::string>(level_.board.front().size()));
        rows.insert(rows.end(), level_.drops.begin(), level_.drops.end());
        return Json{{"obj", rows}}.dump();
    }

    std::string tutorialScript() const {
        Json steps = Json::object();
        for (const TutorialStep& step : level_.tutorial) {
            // The size is taken before the step is added, so the names run from Step1 without
            // gaps.
            const std::string stepName = fmt::format("Step{}", steps.size() + 1);
            steps[stepName] = tutorialStep(step);
        }
        return Json{{name("Guide_1"), level_.tutorial.size()}, {name("Guide_3"), steps}}.dump();
    }

private:
    // Throws std::out_of_range if the DataKey table has no such id.
    const std::string& name(const std::string& id) const { return words_.propertyNames.at(id); }

    // Starts from an object rather than null, so an empty list is written as {}. If a key occurs
    // twice, the later value stands.
    static Json amounts(const std::vector<Amount>& list) {
        Json object = Json::object();
        for (const Amount& amount : list) object[amount.key] = amount.value;
        return object;
    }

    Json settings(const std::string& folder) const {
        const auto tuned = level_.movesByFolder.find(folder);
        Json result;
        // A folder with an entry of its own in movesByFolder uses that number; the others share
        // the level's.
        result[name("Level_3")] = tuned == level_.movesByFolder.end() ? level_.moves : tuned->second;
        result[name("Level_4")] = level_.kind;
        // These two keys are left out altogether when the source does not set them.
        if (level_.assist) result["nd"] = *level_.assist;
        if (level_.luck) result["crush3"] = *level_.luck;
        result["target"] = Json::array({amounts(level_.goals)});
        if (level_.kind == kTimedKind) result["bosstime"] = kTimedLevelSeconds;
        // Each lock becomes an object with one key, appended to an array that the first push_back
        // creates. Without locks the key is absent.
        for (const auto& [code, setting] : grids_.locks) result["suodata"].push_back(Json{{code, setting}});
        return result;
    }

    Json board() const {
        Json result;
        result[name("Level_10")] =
            Json{{name("Level_11"), level_.width()}, {name("Level_12"), level_.height()}};
        result[name("Level_13")] = grids_.floor;
        result[name("Level_14")] = grids_.top;
        result[name("Level_15")] = grids_.down;
        result[name("Level_16")] = grids_.obj;
        result[name("Level_17")] = grids_.collect;
        result[name("Level_18")] = grids_.portals;
        if (level_.spawns.empty()) return result;
        // There are ten columns whatever the width of the board, and those without a spawn keep
        // "N#0". A spawn with key A and value 2 in column 3 makes the fourth entry "A#2"; a column
        // outside 0 to 9 makes at() throw.
        std::vector<std::string> columns(kSpawnColumns, "N#0");
        for (const auto& [col, spawn] : level_.spawns) {
            columns.at(static_cast<std::size_t>(col)) = fmt::format("{}#{}", spawn.key, spawn.value);
        }
        // The columns are wrapped in an outer array, as its only row.
        result["TopDownData"].push_back(columns);
        return result;
    }

    Json tutorialStep(const TutorialStep& step) const {
        Json result{{name("Guide_4"), step.type},
                    {name("Guide_5"), ""},
                    {name("Guide_6"), step.text},
                    {name("Guide_7"), step.x},
                    {name("Guide_8"), step.y}};
        for (const std::string& row : step.marks) {
            std::vector<std::string> marks;
            // Each character becomes a string of its own, with a dot written as 0: the row "A.B"
            // gives "A", "0", "B".
            for (const char mark : row) marks.emplace_back(1, mark == '.' ? '0' : mark);
            result[name("Guide_9")].push_back(marks);
        }
        if (!step.delay.empty()) result["Time"] = step.delay;
        return result;
    }

    // Held by reference, so the level and the vocabulary must outlive the describer.
    const LevelSource& level_;
    const LevelVocabulary& words_;
    LevelGrids grids_;
};

}  // namespace

// Maps each file's path to its contents. One describer serves all the folders, since the board is
// the same in each.
std::map<std::string, std::string> levelFiles(const LevelSource& level, const LevelVocabulary& words) {
    const Describer describer(level, words);
    std::map<std::string, std::string> files;
    for (const std::string& folder : level.folders) {
        // Only the description goes through the container's encoding; the two scripts are stored
        // as plain JSON, and only if the level has drops or a tutorial.
        files[folder + "/" + level_paths::fileName(level.number)] =
            container::encode(describer.description(folder));
        const std::string scripts = level_paths::scriptFolder(folder, level.number);
        if (!level.drops.empty()) {
            files[level_paths::dropScript(scripts, level.number)] = describer.dropScript();
        }
        if (!level.tutorial.empty()) {
            files[level_paths::tutorialScript(scripts, level.number)] = describer.tutorialScript();
        }
    }
    return files;
}

}  // namespace ostrel::pack
