// What a level must be like for the game to play it.
#include <fmt/format.h>

#include <algorithm>

#include "board/codes.h"
#include "board/level_paths.h"
#include "level_grids.h"
#include "level_source.h"

namespace ostrel::pack {

namespace {

// One limit for both width and height, in validateLevel.
constexpr int kMostCellsAcross = 12;
constexpr std::size_t kGoalSlots = 4;
// Kinds from here on may have several goals, and cellFault allows locks only from here on.
constexpr int kFirstMultiGoalKind = 9;
constexpr int kCollectingKind = 11;

// The message is built before the test is looked at, so whatever it mentions must be valid even
// when the rule holds.
void require(const LevelSource& level, bool holds, const std::string& otherwise) {
    if (!holds) level.refuse(otherwise);
}

void checkFolders(const LevelSource& level) {
    using namespace level_paths;
    // Each folder has its own highest level number, so a level in several folders must fit the
    // shortest of them.
    static const std::map<std::string_view, int> lastFiles{{kMainFolder, kLastFile},
                                                           {kLineBFolder, kLastLineBFile},
                                                           {kLineCFolder, kLastLineCFile},
                                                           {kSideEventFolder, kLastSideEventFile}};
    const auto isIn = [&](std::string_view folder) {
        return std::find(level.folders.begin(), level.folders.end(), folder) != level.folders.end();
    };
    for (const std::string& folder : level.folders) {
        const auto last = lastFiles.find(folder);
        // This must come before the next check, which reads `last->second` and would otherwise
        // follow the end iterator. Refusing throws, so an unknown folder never gets that far.
        require(level, last != lastFiles.end(), fmt::format("unknown folder '{}'", folder));
        require(level, level.number <= last->second, fmt::format("'{}' ends at {}", folder, last->second));
    }
    for (const auto& [folder, moves] : level.movesByFolder) {
        require(level, isIn(folder),
                fmt::format("moves are given for '{}', which the level is not in", folder));
    }
    // A level in the main folder may always have scripts. Any other level may have them only up to
    // kLastOwnScript, and not if it is also in the side event folder.
    const bool ownsScripts = isIn(kMainFolder) || (level.number <= kLastOwnScript && !isIn(kSideEventFolder));
    require(level, ownsScripts || (level.drops.empty() && level.tutorial.empty()),
            "this level shares its drops and tutorial with the one in 'l'");
}

void checkGoals(const LevelSource& level) {
    const bool isMultiGoal = level.kind >= kFirstMultiGoalKind;
    require(level, !level.goals.empty(), "the level has no goal");
    // Kinds below 9 take exactly one goal, together with the check above; kinds 9, 10 and 11 take
    // one to four.
    require(level, level.goals.size() <= (isMultiGoal ? kGoalSlots : 1), "too many goals for this kind");
    std::set<std::string> keys;
    for (const Amount& goal : level.goals) {
        require(level, keys.insert(goal.key).second, fmt::format("two goals are '{}'", goal.key));
        // For these kinds a goal may stay at 0, which is what the parser stores for a goal without
        // a number. In kind 11 that goes for NGB alone, so `goals NGB` passes there but a second
        // goal needs a count.
        const bool isCounted = level.kind <= 3 || level.kind == 5 || level.kind == 6 ||
                               (level.kind == kCollectingKind && goal.key == "NGB");
        require(level, isCounted || goal.value > 0, fmt::format("the goal '{}' needs a count", goal.key));
    }
    // Needs the check for an empty list above, since it reads the first goal.
    require(level, level.kind != kCollectingKind || level.goals.front().key == "NGB",
            "the first goal of kind 11 is NGB");
}

// What is wrong with the cell, or nothing.
std::string_view cellFault(const CellSource& cell, const LevelSource& level, const LevelVocabulary& words) {
    // Comparing with a cell that has only this floor covers all the other fields at once, and a
    // field added to CellSource joins in by itself.
    CellSource bare;
    bare.floor = cell.floor;
    const int covers = int{!cell.cover.empty()} + int{!cell.lock.empty()} + int{cell.curtain};
    // Compares text, so "A" to "F" count as colours, while "G" and longer codes do not.
    const bool isColour = cell.piece.size() == 1 && cell.piece <= "F";
    if (words.holes.contains(cell.floor) && cell != bare) return "a hole holds nothing";
    if (covers > 1) return "a cell has one cover";
    if (cell.portalIn != 0 && cell.portalOut != 0) return "a cell has one portal";
    if (cell.portalOut != 0 && floorOf(cell) != code::kPortalFloor) return "an exit needs floor W";
    if (cell.empty && !(cell.piece.empty() && cell.special.empty())) return "an empty cell has no piece";
    if (!cell.special.empty() && !cell.piece.empty() && !isColour) return "only a colour can be special";
    // Two faults in one test: NYS without slots gives true == true, and slots on another piece
    // give false == false. The two correct cases differ.
    if ((cell.piece == "NYS") == cell.slots.empty()) return "slots belong on NYS, which needs them";
    if (!cell.lock.empty() && level.kind < kFirstMultiGoalKind) return "locks need kind 9, 10 or 11";
    if (!cell.collect.empty() && !code::contains(cell.tile, code::kIceFamily)) {
        return "a collect object lies under ice";
    }
    return {};
}

// Rows are drawn from the top but numbered from the bottom, so the count runs down: a board of
// three rows is numbered 2, 1, 0. The messages use these numbers too.
void checkCells(const LevelSource& level, const LevelVocabulary& words) {
    std::set<int> entries;
    std::set<int> exits;
    int row = level.height();
    for (const auto& cells : level.board) {
        --row;
        for (std::size_t col = 0; col < cells.size(); ++col) {
            const CellSource& cell = cells[col];
            std::string_view fault = cellFault(cell, level, words);
            // Row 0 is the lowest, so nothing lies beneath it. This message replaces any that
            // cellFault found.
            if (row == 0 && cell.floor == code::kDropPoint) fault = "a drop point needs a cell below it";
            if (!fault.empty()) level.refuse(fmt::format("row {}, column {}: {}", row, col, fault));
            if (cell.portalIn != 0) entries.insert(cell.portalIn);
            if (cell.portalOut != 0) exits.insert(cell.portalOut);
        }
    }
    // Compares the numbers in use, not how often each occurs: entries 1 and 2 with exit 1 alone
    // are refused, but two entries numbered 3 with one exit 3 pass.
    require(level, entries == exits, "every portal needs both an entry and an exit");
}

}  // namespace

// Stops at the first fault, because refuse throws. The parser has already checked single words and
// rows; here are the rules that need several parts of the level together, and so the finished
// level.
void validateLevel(const LevelSource& level, const LevelVocabulary& words) {
    require(level, !level.board.empty(), "the level has no board");
    require(level, level.width() <= kMostCellsAcross && level.height() <= kMostCellsAcross,
            "a board is at most 12 cells each way");
    require(level, level.stars.at(0) < level.stars.at(1) && level.stars.at(1) < level.stars.at(2),
            "star scores must rise");
    // Weights of 0 are allowed for single colours, as long as one is above 0.
    require(
        level,
        std::any_of(level.colours.begin(), level.colours.end(), [](const Amount& c) { return c.value > 0; }),
        "no colour has a weight");
    require(level, level.drops.size() <= level.board.size(), "drops have at most as many rows as the board");
    // The map is sorted by column, so its last key is the largest and checking that one is enough.
    require(level, level.spawns.empty() || level.spawns.rbegin()->first < level.width(),
            "a spawn's column is off the board");
    for (const TutorialStep& step : level.tutorial) {
        // Only the number of rows is left to check, as the parser has compared each row's width
        // with the board.
        require(level, step.marks.empty() || step.marks.size() == level.board.size(),
                "a step's marks must cover the board");
    }
    checkFolders(level);
    checkGoals(level);
    checkCells(level, words);
}

}  // namespace ostrel::pack
