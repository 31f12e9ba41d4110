// Commands that start and play a level, and the board's share of the state.
#include <algorithm>

#include "drive/board_control.h"
#include "drive/commands.h"
#include "play/goal_counter.h"
#include "play/level_display.h"
#include "resolution/board_view.h"

namespace ostrel {
namespace {

Cell readCell(Arguments& arguments) {
    const int row = arguments.integer();
    return {row, arguments.integer()};
}

// The word after the number may be left out or be "event". Anything else is refused before the
// game is touched.
void level(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    const int number = arguments.integer();
    const std::string_view mode = arguments.rest();
    if (!mode.empty() && mode != "event") fail("unknown choice: {}", mode);
    startLevel(driver, number, mode == "event");
}

// Starts the level numbered N from the file, or the first one in it when N is left out. The
// arguments and the file are checked before the launch, so a mistyped path fails at once.
void source(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    const std::string file(arguments.word());
    const std::optional<int> number = arguments.empty() ? std::nullopt : std::optional(arguments.integer());
    arguments.requireEnd();
    const std::optional<std::string> text = readFile(file);
    if (!text) fail("cannot read {}", file);
    // The launch has to come before the parsing, because gameVocabulary reads the tables of the
    // running game.
    if (!driver.launched()) driver.launch();
    for (const pack::LevelSource& candidate : pack::parseLevels(*text, file, gameVocabulary())) {
        if (number && candidate.number != *number) continue;
        startLevel(driver, candidate);
        return;
    }
    fail("{} has no such level", file);
}

// Four integers: the row and column of the piece to drag, then those of the cell to drag it to.
void swap(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    const Cell from = readCell(arguments);
    const Cell to = readCell(arguments);
    arguments.requireEnd();
    swapCells(driver, from, to);
}

void tap(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    const Cell cell = readCell(arguments);
    arguments.requireEnd();
    tapCell(driver, cell);
}

void settle(Driver& driver, Arguments& arguments, Json& /*answer*/) {
    arguments.requireEnd();
    settleBoard(driver);
}

// Each entry holds the command's name, its arguments as shown to the user, and the function that
// carries it out.
constexpr Command kCommands[] = {
    {"level", "N [event]", level}, {"source", "FILE [N]", source}, {"swap", "R C R C", swap},
    {"tap", "R C", tap},           {"settle", "", settle},
};

// Null stands for a cell without a piece, so that the grid keeps its shape.
Json pieceState(Cell cell) {
    const Obj* piece = board_view::pieceAt(cell);
    if (piece == nullptr) return nullptr;
    const ObjState state = piece->data.objState;
    return {{"code", piece->data.key}, {"special", nameOf(piece->data.skillType)}, {"state", nameOf(state)}};
}

Json coverState(Cell cell) {
    const TopObj* cover = board_view::coverAt(cell);
    return cover == nullptr ? Json() : Json(cover->top.Key);
}

Json tileState(Cell cell) {
    const DownObj* tile = board_view::tileAt(cell);
    return tile == nullptr ? Json() : Json(tile->down.Key);
}

// Calls the function for each cell and gathers the answers in one array per row. A new row is
// opened at column 0, so the cells must come row by row, each row from its first column; otherwise
// answers would land in the wrong row. A board of two rows and three columns gives two arrays of
// three.
Json gridOf(Json (*describe)(Cell)) {
    Json rows = Json::array();
    for (const Cell cell : board_view::level().cells()) {
        if (cell.col == 0) rows.push_back(Json::array());
        rows.back().push_back(describe(cell));
    }
    return rows;
}

Json goalStates() {
    Json goals = Json::array();
    // The single goal kept in the level is reported only when this check says no. The goals of the
    // list follow it in either case.
    if (!LevelManager::checkNew()) {
        const LevelManager::LevelObject& goal = board_view::level().ObjTarget_Queue;
        goals.push_back({{"key", goal.key}, {"left", std::max(goal.value, 0)}});
    }
    for (const Ref<TargetItem>& goal : GameUI::instance->newtargetObjList) {
        // A cascade can take more than a goal asked for; a count of -2 is reported as 0.
        goals.push_back({{"key", goal->key}, {"left", std::max(goal->numberint, 0)}});
    }
    return goals;
}

}  // namespace

std::span<const Command> boardCommands() {
    return kCommands;
}

// Null when no level is running. That test has to come first, since the rest reads objects of the
// game scene.
Json boardState() {
    if (!levelIsRunning()) return nullptr;
    return {
        {"moves", DataManager::moveStep()}, {"score", *DataManager::score}, {"won", GameUI::instance->isWin},
        {"lost", GameUI::instance->isLost}, {"goals", goalStates()},        {"pieces", gridOf(pieceState)},
        {"covers", gridOf(coverState)},     {"tiles", gridOf(tileState)}};
}

}  // namespace ostrel
