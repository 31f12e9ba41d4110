/*
 * Asks the refill which pieces it would bring, without placing them, and checks that choice
 * against the board, the goals and the assist. The same cell can therefore be drawn many times on
 * an unchanged board, and rules that involve chance are judged by how often a key appears.
 */
#include "board/refill.h"

#include <gmock/gmock.h>

#include <set>

#include "board/level.h"
#include "board/ready_matches.h"
#include "play/goal_counter.h"
#include "play/level_display.h"
#include "support/board_fixture.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

class RefillTest : public BoardTest {
protected:
    // What the refill would put on these cells.
    std::vector<std::string> keysFor(const std::vector<Cell>& cells) {
        std::vector<std::string> keys;
        for (Refill::NewPiece& piece : refill_.choose(cells)) keys.push_back(std::move(piece.key));
        return keys;
    }
    // What earlier draws have already brought still counts in later ones, which is why a supply
    // can run dry within one call.
    int timesDrawn(std::string_view key, Cell cell, int draws) {
        int times = 0;
        for (int i = 0; i < draws; ++i) times += keysFor({cell}).at(0) == key ? 1 : 0;
        return times;
    }

private:
    Refill refill_;
};

TEST_F(RefillTest, ALevelStartsWithoutAMatch) {
    // The open cells are filled at random, so one good start would prove little.
    for (int attempt = 0; attempt < 20; ++attempt) {
        load("colours ABC\n board\n ......\n ..AA..\n ......\n .B..o.\n .B....\n ......");
        ASSERT_EQ(codeAt({2, 4}), "");
        for (const Cell cell : LevelManager::instance->cells()) {
            const auto holds = [cell](Cell other) { return codeAt(other) == codeAt(cell); };
            // Empty cells carry equal codes and would otherwise look like a line.
            if (codeAt(cell).empty()) continue;
            ASSERT_FALSE(completesLine(cell, holds) || completesSquare(cell, kAllCorners, holds)) << pieces();
        }
    }
}

TEST_F(RefillTest, OnlyLuckCompletesALine) {
    const std::string board = "colours AB:1 C:1\n board\n AAo\n CCB\n BBC";
    load(board);
    EXPECT_EQ(timesDrawn("A", {2, 2}, 100), 0);
    load("luck 100\n" + board);
    // Full luck lifts the ban on completing the line, and A then comes as one of three equally
    // weighted colours, about 100 times in 300.
    EXPECT_NEAR(timesDrawn("A", {2, 2}, 300), 100, 30);
}

TEST_F(RefillTest, AColumnBringsFiveMoreThanTheGoalNeedsAndNoneOnceItIsMet) {
    load("goals NPIG:3 NYZ:2\n spawn NPIG 0\n spawn NYZ 1\n board\n oo\n AB");
    // The goal of 3 plus 5 spare gives 8 in 30 draws. NYZ shows no such limit and comes every time
    // until its goal stands at 0.
    EXPECT_EQ(timesDrawn("NPIG", {1, 0}, 30), 8);
    EXPECT_EQ(timesDrawn("NYZ", {1, 1}, 30), 30);
    GameUI::instance->newtargetObjList[1]->numberint = 0;
    EXPECT_EQ(timesDrawn("NYZ", {1, 1}, 30), 0);
}

TEST_F(RefillTest, AColumnHoldsOneItemToBringDownAtATime) {
    load("goals NXN:9\n spawn NXN 0 1\n key p NXN\n board\n oo\n op\n AB");
    // Column 0 receives one NXN, so its second cell gets something else, and column 1 already
    // holds the one drawn as p.
    const std::vector<std::string> keys = keysFor({{1, 0}, {2, 0}, {2, 1}});
    EXPECT_EQ(keys[0], "NXN");
    EXPECT_EQ(std::ranges::count(keys, "NXN"), 1);
}

TEST_F(RefillTest, TheAssistCompletesOneShapeForEachPointAboveOne) {
    load("board\n BoC\n DoB\n DoA\n CAB");
    LevelManager::instance->gemSpawnChanceSkill = {{"X", 1}};
    LevelManager::DropCreateSkill = 2;
    // A value of 2 pays for one shape: D at {1, 1} and {2, 1} completes a square with the two D on
    // the left. The value drops to 1, at which nothing more is arranged.
    EXPECT_THAT(keysFor({{1, 1}, {2, 1}, {3, 1}}), ElementsAre("D", "D", testing::_));
    EXPECT_EQ(*LevelManager::DropCreateSkill, 1);
    EXPECT_LT(timesDrawn("D", {1, 1}, 50), 50);
}

TEST_F(RefillTest, TheAssistCopiesNothingButColoursAndEndsWithOnlyTheFreeShapeWeighted) {
    load("goals NPIG:1\n spawn NPIG 0\n board\n oo\n oo\n oo\n oo");
    const std::vector<Cell> cells{{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (const char* letter : {"X", "S"}) {
        LevelManager::instance->gemSpawnChanceSkill = {{letter, 1}};
        LevelManager::DropCreateSkill = 2;
        // NPIG fills both cells of column 0. A third one would mean that the assist had copied it
        // into column 1, and the unspent 2 shows that no shape was made.
        EXPECT_EQ(std::ranges::count(keysFor(cells), "NPIG"), 2) << letter;
        EXPECT_EQ(*LevelManager::DropCreateSkill, 2);
    }
}

TEST(AssistShapes, EveryPlacementOfATOrLIsListedOnce) {
    std::set<std::set<Cell>> placements;
    for (const AssistShape& shape : assistShapes(SkillType::T_SKILL)) {
        std::set<Cell> cells(shape.begin(), shape.end());
        // A shape lists only the cells around the new piece, so the piece's own cell is added.
        cells.insert(Cell{});
        const auto holds = [&cells](Cell cell) { return cells.contains(cell); };
        EXPECT_EQ(std::ranges::count_if(cells, [&](Cell cell) { return completesLine(cell, holds); }), 5);
        placements.insert(cells);
    }
    // T and L have four turns each, and each of the five cells can be the new piece: 8 times 5 is
    // 40.
    EXPECT_EQ(placements.size(), 40U);
}

}  // namespace
}  // namespace ostrel
