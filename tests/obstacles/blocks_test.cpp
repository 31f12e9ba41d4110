/*
 * Tests blocks that cover several cells or hold a count of their own. The boards are laid out from
 * text with row 0 at the bottom, and a block's state is read from the piece at its upper left
 * cell. Blasts and matches beside a block are separate ways to hit it, and several blocks treat
 * them differently. Short waits between hits are part of the cases, since some blocks ignore a
 * second match that comes too soon.
 */
#include "obstacles/lamp.h"
#include "obstacles/obstacle_fixture.h"
#include "obstacles/slot_blocks.h"

namespace ostrel {
namespace {

using BlockTest = ObstacleTest;

TEST_F(BlockTest, EveryCellReachesItsOwnBlockAmongOthers) {
    play(R"(
        goals NCD1:99
        key l NCD1
        board
          XXXlllX
          llllllX
          llllllX
          lllXXX*)");
    for (int down = 0; down < 3; ++down) {
        // Covers rows 3 to 1 and columns 3 to 5, which is the whole of the upper right block. Its
        // nine hits bring the goal from 99 to 90, and the lower left block keeps its 9.
        for (int right = 0; right < 3; ++right) blast(Cell{3, 3} + Cell{-down, right});
    }
    EXPECT_EQ(count("NCD1"), 9);
    EXPECT_EQ(piece({2, 0})._obj_deng->max, 9);
    EXPECT_EQ(goalLeft(), 90);
}

TEST_F(BlockTest, TheBasketEmptiesIntoItsSingleGoal) {
    play(R"(
        kind 6
        goals CM
        key b CM
        board
          bbX
          bb*)");
    // Two hits on each of the four cells empty the basket, but the goal stays at 1. One more blast
    // takes the block away, and the win follows only after a while.
    for (const Cell cell : {Cell{1, 0}, Cell{1, 1}, Cell{0, 0}, Cell{0, 1}}) blasts(cell, 2);
    wait(3);
    EXPECT_EQ(goalLeft(), 1);
    blast({0, 1});
    EXPECT_EQ(count("CM"), 0);
    wait(3);
    EXPECT_TRUE(won());
}

TEST_F(BlockTest, MatchesInQuickSuccessionCountOnceButBlastsAlwaysCount) {
    play(R"(
        goals NBP:99
        key k NBP
        board
          kkX
          kk*)");
    matchBeside({1, 0}, "A");
    // Too short for the second match to count, so the goal goes from 99 to 98 and no further.
    wait(0.1);
    matchBeside({1, 0}, "A");
    EXPECT_EQ(goalLeft(), 98);
    // Both blasts carry the same name and count as one, although they hit different cells. They
    // also count right after a match, taking the goal from 98 to 97.
    blast({0, 1}, "one firing");
    blast({0, 0}, "one firing");
    EXPECT_EQ(goalLeft(), 97);
    // Both red slots are now full, and there is none for violet.
    for (const char* colour : {"A", "E", "D"}) {
        // Long enough for each match to be taken by itself, so the one point gained here depends
        // on the colours and not on the timing.
        wait(0.2);
        matchBeside({0, 0}, colour);
    }
    EXPECT_EQ(goalLeft(), 96);
}

TEST_F(BlockTest, AFullKegBlastsTheBoardOnceAfterItsFuse) {
    play(R"(
        goals NBP:8 NMB1:9
        key k NBP
        key c NMB3
        board
          XXXXXX
          kkXcX*
          kkXXXX)");
    // One such shot is worth all 8 of the goal. NMB1 stays open, so the level goes on while the
    // fuse burns.
    blast({1, 0}, "shot", SkillType::WJJ_SKILL);
    EXPECT_EQ(goalLeft("NBP"), 0);
    wait(1);
    blast({1, 1}, "shot 2", SkillType::WJJ_SKILL);
    // The two checks fall 1.9 and 2.05 seconds after the first shot. NMB3 drops one step to NMB2,
    // so the keg goes off once although it was shot twice.
    wait(0.9);
    EXPECT_EQ(codeAt({1, 3}), "NMB3");
    wait(0.15);
    EXPECT_EQ(count("NBP"), 0);
    EXPECT_EQ(codeAt({1, 3}), "NMB2");
}

TEST_F(BlockTest, TheShrineFreesTheMatchedColourAndForgetsPlanesThatHadClaimedIt) {
    play(R"(
        goals NYS:99
        key s NYS slots:ABEA
        board
          ssX
          ss*)");
    Obj_YS& shrine = *piece({1, 0})._Obj_YS;
    // Four planes claim the four slots, after which CheckFind is true.
    for (int plane = 0; plane < 4; ++plane) shrine.findRemove();
    EXPECT_TRUE(shrine.CheckFind());
    // The slots are A, B, E and A. Two matches of A and one of E free three of them, the third A
    // and the C find none, and 1 is left. CheckFind then turns false, so the old claims no longer
    // count against that slot.
    for (const char* colour : {"A", "A", "A", "C", "E"}) matchBeside({0, 1}, colour);
    EXPECT_EQ(shrine.max, 1);
    EXPECT_FALSE(shrine.CheckFind());
    matchBeside({0, 1}, "B");
    EXPECT_EQ(count("NYS"), 0);
    EXPECT_EQ(goalLeft(), 95);
}

TEST_F(BlockTest, SeagrassSowsTheFreeCellsAroundItAndRaisesTheirGoal) {
    play(R"(
        goals NDC1:1 NCX:1
        key g NCX
        key t tile:NDC1
        key e NE
        board
          XXXX
          AtX*
          ggeB
          ggCD)");
    blasts({0, 0}, 3);
    EXPECT_EQ(goalLeft("NCX"), 0);
    // The sowing adds 6 to the goal of 1. The cell at 2, 1 keeps the single layer it had, and the
    // emitter's cell gets none.
    EXPECT_EQ(goalLeft("NDC1"), 1 + 6);
    EXPECT_EQ(tileAt({0, 2}), "NDC2");
    EXPECT_EQ(tileAt({2, 1}), "NDC1");
    EXPECT_EQ(tileAt({1, 2}), "");
}

TEST_F(BlockTest, TheBeaconTakesItsNextColourAfterAMove) {
    play(R"(
        goals NCD1:99
        key l NCD4
        board
          XXXXXXXX
          lllXBCBB
          lllXXXXX
          lllXXXX*)");
    swap({2, 4}, {2, 5});
    wait(4);
    // After the move the beacon wants A, so this match of D must leave the goal at 99.
    matchBeside({0, 0}, "D");
    EXPECT_EQ(goalLeft(), 99);
    matchBeside({0, 0}, "A");
    EXPECT_EQ(goalLeft(), 98);
}

// Neither the lamp nor the sand dollar bed is the goal here, so hitting them must not lower the
// count of 5.
TEST_F(BlockTest, ABlockInASingleGoalLevelEarnsNothing) {
    play(R"(
        kind 8
        goals MB:5
        key l NCD1
        key z NBZ
        board
          lllX
          lllz
          lll*)");
    blast({0, 0});
    blast({1, 3});
    EXPECT_EQ(goalLeft(), 5);
}

TEST_F(BlockTest, SpongesPopOnceEachThroughTheirOwnGroupOnly) {
    play(R"(
        goals NNT:99
        key s NNT
        key g NNT2
        board
          XXXXX
          sssgX
          sssX*)");
    // All five hits go to one sponge, and the popping then passes through the six that touch. Each
    // counts once, which makes 93, while the NNT2 beside them stays.
    blasts({1, 0}, 5);
    EXPECT_EQ(count("NNT"), 6);
    wait(0.15);
    EXPECT_EQ(count("NNT"), 5) << "the first pops half a second after its last bubble";
    wait(2);
    EXPECT_EQ(count("NNT"), 0);
    EXPECT_EQ(count("NNT2"), 1);
    EXPECT_EQ(goalLeft(), 99 - 6);
}

TEST_F(BlockTest, SandDollarBedsGoTogetherWhenAllAreEmpty) {
    play(R"(
        goals NBZ:99
        key z NBZ
        key y NBZ2
        board
          XXXX
          zXXX
          zzy*)");
    // The second match beside the same bed finds it empty and counts for nothing, so three matches
    // give 99 - 2 = 97. Empty beds stay until the last of the three is emptied.
    for (const Cell cell : {Cell{1, 0}, Cell{1, 0}, Cell{0, 1}}) matchBeside(cell);
    EXPECT_EQ(count("NBZ"), 3);
    EXPECT_EQ(goalLeft(), 97);
    matchBeside({0, 0});
    EXPECT_EQ(count("NBZ"), 0);
    EXPECT_EQ(count("NBZ2"), 1);
}

TEST_F(BlockTest, AChainWindsInFromItsFarEndAndLeavesItsNeighbourAlone) {
    play(R"(
        goals NDJ1:9
        key h NDJ4
        key b NDJ0
        board
          XXXXXXXX
          hbAbhbX*)");
    // The two matches are 0.05 seconds apart and take one link, at column 3, the end farthest from
    // the head at column 0. The two blasts then take columns 1 and 0. The whole chain earns 1, so
    // the goal falls from 9 to 8, and the chain at columns 4 and 5 keeps both its links.
    matchBeside({0, 1});
    wait(0.05);
    matchBeside({0, 0});
    wait(1);
    EXPECT_EQ(row(0), "[NDJ4][NDJ0]Ao[NDJ4][NDJ0]_*");
    blasts({0, 0}, 2);
    wait(1);
    EXPECT_EQ(row(0), "ooAo[NDJ4][NDJ0]_*");
    EXPECT_EQ(goalLeft(), 8);
}

}  // namespace
}  // namespace ostrel
