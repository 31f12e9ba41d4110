/*
 * Starts a drawn level in the game, acts on it through the driver and reads the board back as
 * short text. load only builds the level; play and move end with settle, which runs the board to
 * rest and checks it for faults. The readers look at the running game at the moment of the call,
 * so without a settle they may show a board in mid-fall.
 */
#include "support/board_fixture.h"

#include <algorithm>

#include "drive/board_control.h"
#include "drive/commands.h"
#include "play/level_display.h"
#include "resolution/board_view.h"

namespace ostrel {

namespace {

// The default goal's count, high enough that a short test does not win by accident.
constexpr int kOutOfReach = 999;

std::string drawn(Cell cell) {
    const Obj* piece = board_view::pieceAt(cell);
    if (piece == nullptr) return board_view::hasFloor(cell) ? "o" : "_";
    // The kind is looked at before the key, because a special piece can also hold a colour's key.
    // Both bomb kinds are drawn alike.
    switch (piece->data.skillType) {
        case SkillType::H_SKILL: return "-";
        case SkillType::V_SKILL: return "|";
        case SkillType::L_SKILL:
        case SkillType::T_SKILL: return "*";
        case SkillType::X_SKILL: return "+";
        case SkillType::C_SKILL: return "G";
        default: return piece->data.key.size() == 1 ? piece->data.key : "[" + piece->data.key + "]";
    }
}

}  // namespace

void BoardTest::load(std::string_view source) {
    pack::LevelSource level = pack::parseLevels(source, "the test's level", gameVocabulary()).at(0);
    // Only what the text left open is filled in, so a level that sets its own assist keeps it.
    if (level.goals.empty()) level.goals = {{"F", kOutOfReach}};
    level.assist = level.assist.value_or(0);
    level.luck = level.luck.value_or(0);
    startLevel(driver, level);
    if (!levelIsRunning()) fail("the level has not started");
}

void BoardTest::play(std::string_view source) {
    load(source);
    settle();
}

void BoardTest::swap(Cell from, Cell to) {
    swapCells(driver, from, to);
}

void BoardTest::tap(Cell cell) {
    tapCell(driver, cell);
}

void BoardTest::settle() {
    settleBoard(driver);
    // Once the level is over, the board is not held to the rules of a resting one.
    if (!levelIsRunning() || won() || GameUI::instance->isLost) return;
    EXPECT_EQ(boardFaults(), "") << pieces();
}

void BoardTest::move(Cell from, Cell to) {
    swap(from, to);
    settle();
}

std::string BoardTest::pieces() {
    // Row 0 is the bottom one, so the rows are read from the highest index down.
    std::string text = row(board_view::rows() - 1);
    for (int below = board_view::rows() - 2; below >= 0; --below) text += "/" + row(below);
    return text;
}

std::string BoardTest::row(int row) {
    std::string text;
    for (int col = 0; col < board_view::cols(); ++col) text += drawn({row, col});
    return text;
}

Obj& BoardTest::piece(Cell cell) {
    // The cell must hold a piece; codeAt looks first and is the one to use where there may be
    // none.
    return *board_view::board().objArray[cell];
}

std::string BoardTest::codeAt(Cell cell) {
    return board_view::pieceAt(cell) == nullptr ? "" : piece(cell).data.key;
}

std::string BoardTest::coverAt(Cell cell) {
    const TopObj* cover = board_view::coverAt(cell);
    return cover == nullptr ? "" : cover->top.Key;
}

std::string BoardTest::tileAt(Cell cell) {
    const DownObj* tile = board_view::tileAt(cell);
    return tile == nullptr ? "" : tile->down.Key;
}

int BoardTest::count(std::string_view code) {
    // Compares keys, so a special piece is counted under the key it holds, though pieces() draws
    // it as a symbol.
    return static_cast<int>(std::ranges::count(board_view::level().cells(), code, codeAt));
}

int BoardTest::goalLeft(std::string_view key) {
    const Json board = boardState();
    for (const Json& goal : board.at("goals")) {
        // An empty key matches the first goal in the list.
        if (key.empty() || goal.at("key") == key) return goal.at("left").get<int>();
    }
    fail("the level has no goal {}", key);
}

int BoardTest::movesLeft() {
    return DataManager::moveStep();
}

bool BoardTest::won() {
    return GameUI::instance->isWin;
}

}  // namespace ostrel
