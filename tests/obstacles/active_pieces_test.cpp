/*
 * Tests pieces that act when they are hit, loaded or when a move ends. Each case lays out a small
 * board from text, with row 0 at the bottom, and triggers the piece by blasts or by a real swap.
 * It then waits for flights and falls to finish before it reads the goals and the codes left in
 * the cells. Where a swap is made, the row is laid out so that it gives a match of three.
 */
#include <fmt/format.h>

#include "obstacles/cannon.h"
#include "obstacles/lightning.h"
#include "obstacles/obstacle_fixture.h"
#include "obstacles/slot_blocks.h"
#include "resolution/flights.h"

namespace ostrel {
namespace {

using ActivePieceTest = ObstacleTest;

TEST_F(ActivePieceTest, EmittersShareOneAllowanceAndCloseTogether) {
    struct Case {
        const char* code;
        int staying;
    };
    for (const Case emitter : {Case{"NE", 2}, Case{"NGT", 0}, Case{"NFEID", 0}}) {
        SCOPED_TRACE(emitter.code);
        // The goal of 3 is shared by both emitters, which get two blasts each. The second goal,
        // F:99, stays open, so the level does not end when the first is met.
        play(fmt::format("goals {0}:3 F:99\nkey e {0}\nboard\n ee*", emitter.code));
        for (const int col : {0, 1, 1, 0}) blast({0, col});
        wait(6);
        EXPECT_LE(goalLeft(), 0);
        EXPECT_EQ(count(emitter.code), emitter.staying);
        EXPECT_NE(codeAt({0, 0}), "") << "the cells that they leave are refilled";
    }
}

TEST_F(ActivePieceTest, APortholeOpensWithAMoveAndGivesOneItem) {
    play(R"(
        goals NHDJ1:5
        key p NHDJ2
        board
          .XXXXXXX
          pXBCBBX*)");
    blast({0, 0});
    wait(3);
    EXPECT_EQ(goalLeft(), 5);
    // Turns B C B B into C B B B, which matches and so counts as a move. The blast before it hit a
    // closed porthole and left the goal at 5.
    swap({0, 2}, {0, 3});
    wait(4);
    blasts({0, 0}, 2);
    wait(3);
    EXPECT_EQ(goalLeft(), 4);
    EXPECT_EQ(count("NHDJ2"), 0);
    EXPECT_NE(codeAt({1, 0}), "");
}

TEST_F(ActivePieceTest, ConvertersChangeThreePiecesAtEveryThirdHit) {
    struct Case {
        const char* code;
        const char* goal;
        const char* made;
    };
    for (const Case converter : {Case{"NMAOZI", "E", "E"}, Case{"NNG", "NNG", "NNG2"}}) {
        SCOPED_TRACE(converter.code);
        play(fmt::format("goals {}:9\nkey c {}\nboard\n XXXXXXXXXXX\n cXAXBXCXDX*", converter.goal,
                         converter.code));
        // Two hits must change nothing yet. The third changes 3 of the 4 coloured pieces in the
        // row.
        blasts({0, 0}, 2);
        wait(2);
        EXPECT_EQ(count(converter.made), 0);
        blast({0, 0});
        wait(2);
        EXPECT_EQ(count(converter.made), 3);
    }
}

TEST_F(ActivePieceTest, AnItemPassesOverAPieceThatBecameSpecialAndWaitsOutOfSight) {
    play(R"(
        goals NDC1:9
        key p NYC
        board
          XXXXXXX
          pXAXBX*)");
    blasts({0, 0}, 2);
    blast({0, 0});
    wait(0.15);
    // Done 0.15 seconds after the third hit, while the item is still on its way. It then has to
    // settle on B in column 4 instead of A in column 2.
    piece({0, 2}).data.skillType = SkillType::H_SKILL;  // as a match leaves it: still of its colour
    wait(3);
    EXPECT_EQ(tileAt({0, 2}), "");
    EXPECT_EQ(tileAt({0, 4}), "NDC2");
    EXPECT_TRUE(FlyGeneration::instance->idle());
}

TEST_F(ActivePieceTest, TheEelStrikesOneColourEvenWhenATargetGoesMeanwhile) {
    play(R"(
        goals C:99
        key e MQ
        board
          XXXXXXXXXXX
          eXCXCXBXCX*)");
    blasts({0, 0}, 3);
    EXPECT_EQ(count("C"), 3);
    blast({0, 0});
    // Takes one of the three C out of the row after the fourth hit has set off the strike. It must
    // still be counted once, so that the goal falls from 99 to 96.
    blast({0, 4});
    blasts({0, 0}, 2);
    wait(5);
    // Cells that were X are printed as _ and emptied ones as o. The B between the targets has to
    // be left alone.
    EXPECT_EQ(row(0), "[MQ]_o_o_B_o_*");
    EXPECT_EQ(goalLeft(), 96);
    EXPECT_EQ(piece({0, 0}).obj_MQ->number, 1) << "hits during the firing are lost";
}

TEST_F(ActivePieceTest, CannonsLoadInTheirOrderAndFireOnce) {
    play(R"(
        goals NMB1:9
        key 1 NWJJA4 count:2 order:2
        key 2 NWJJA3 count:2
        key s NYS slots:BBBB
        board
          XXXXXXX
          ACAAXX*
          XXXXXXX
          11XXXXX
          ss22XXX
          ssXXXXX)");
    const Obj_YS* shrine = piece({1, 0})._Obj_YS.get();
    // Makes A C A A into C A A A. Of the three charges two fill the cannon with count 2 and no
    // order given, and the third takes the one with order 2 from 2 to 1.
    move({4, 0}, {4, 1});
    wait(4);
    EXPECT_EQ(count("NWJJA3"), 0);
    EXPECT_EQ(piece({2, 0})._Obj_WJJ->max, 1);
    // The shrine starts with four slots and loses one, so the full cannon fired a single time.
    EXPECT_EQ(shrine->max, 3) << "two charges landed on an empty counter";
}

TEST_F(ActivePieceTest, EveryCannonClearsItsOwnLineAndGoes) {
    // The cell that each direction hits, at index dir - 1: up, down, left, right. Each holds an
    // NST3 at the start.
    constexpr Cell kAhead[] = {{4, 2}, {0, 2}, {2, 0}, {2, 5}};
    for (const char colour : std::string("ABCDE")) {
        for (int dir = 1; dir <= 4; ++dir) {
            const bool upright = dir <= 2;
            const std::string code = fmt::format("NWJJ{}{}", colour, dir);
            SCOPED_TRACE(code);
            play(fmt::format(
                "goals NST1:9\nkey c {} count:1\nkey s NST3\nboard\n XXsXX*\n XXXXXX\n sXc{}Xs\n XX{}XXX\n "
                "{}XsXXX",
                code, upright ? 'X' : 'c', upright ? 'c' : 'X', colour));
            // Removes the one piece of the cannon's colour, which is enough for count:1. One of
            // the four NST3 goes and the other three stay.
            blast({0, 0});
            wait(5);
            EXPECT_EQ(count(code), 0);
            EXPECT_EQ(count("NST3"), 3);
            EXPECT_NE(codeAt(kAhead[dir - 1]), "NST3");
        }
    }
}

TEST_F(ActivePieceTest, AJellyfishRisesOneCellAMove) {
    play(R"(
        goals NQW:1
        key j NQW
        board
          XXXXXXXX
          AXBCBBXX
          CXXXXXXX
          DXBCBBXX
          jXXXXXXX
          AXXXXXX*)");
    // The jellyfish starts in row 1. This match takes it to row 2, and the one below to row 3.
    swap({4, 2}, {4, 3});
    wait(6);
    EXPECT_EQ(codeAt({2, 0}), "NQW");
    swap({2, 2}, {2, 3});
    wait(6);
    EXPECT_EQ(codeAt({3, 0}), "NQW");
}

}  // namespace
}  // namespace ostrel
