/*
 * Tests what follows when a piece is hit: what leaves, which neighbours suffer, what the goal is
 * credited with and when gravity may close the gap. Most tests load a small board, hit single
 * cells directly in place of playing moves, and read the board after a wait. Where the gaps
 * themselves matter, gravity is held by a flag of SkillManager, because falling pieces would hide
 * what was removed. Cells are row and column, counted from the bottom left.
 */
#include "resolution/removal.h"

#include "board/piece_board.h"
#include "engine/engine.h"
#include "play/level_display.h"
#include "resolution/effects.h"
#include "resolution/flights.h"
#include "resolution/gravity.h"
#include "specials/special_pieces.h"
#include "support/board_fixture.h"

namespace ostrel {
namespace {

class Removal : public BoardTest {
protected:
    static RemoveManager& removal() { return *RemoveManager::instance; }
    // Gives the piece a removal number and the state ReMoveIng before calling Remove, which so
    // meets a piece already marked as going. It takes the piece and not a cell, so that a test can
    // also hit one that no longer stands anywhere.
    static bool hit(Ref<Obj> target, SkillType cause = SkillType::None) {
        target->SetRemoveStr(std::to_string(RemoveManager::GetRemoveNumber()));
        target->data.objState = ObjState::ReMoveIng;
        return removal().Remove(target, cause, true, "0");
    }
    static void holdGravity() { SkillManager::insance->skillXFlying = true; }
};

TEST_F(Removal, APieceThatHasLeftTheBoardCannotBeHitAgain) {
    load("goals A:5\ncolours BCD\nboard\nBCD\nACB");
    const Ref<Obj> gone = piece({0, 0});
    EXPECT_TRUE(hit(gone));
    DropManager::instance->StartDetectDrop();
    ASSERT_EQ(codeAt({0, 0}), "B");

    // The B from above now stands where the removed A was. Each of these four calls gets the old
    // piece, and none may touch the B or credit the A again: the goal goes from 5 to 4 and no
    // further.
    EXPECT_FALSE(hit(gone));
    EXPECT_FALSE(removal().CheckObj(gone));
    removal().DesObjGame(gone);
    removal().KillObj(gone);
    EXPECT_EQ(codeAt({0, 0}), "B");
    wait(2);
    EXPECT_EQ(goalLeft(), 4);
}

TEST_F(Removal, TheCauseDecidesWhichNeighboursAreHit) {
    struct Case {
        SkillType cause;
        const char* cover;
        const char* crate;
    };
    // The A at {0, 1} is hit, between a gel on its left and a crate on its right. A plain hit
    // clears the gel and takes the crate from NMB2 to NMB1, C_SKILL clears just the gel, and
    // H_SKILL leaves both alone.
    for (const Case& expected : {Case{SkillType::None, "", "NMB1"}, Case{SkillType::C_SKILL, "", "NMB2"},
                                 Case{SkillType::H_SKILL, "GEL1", "NMB2"}}) {
        SCOPED_TRACE(nameOf(expected.cause));
        load("key g cover:GEL1\nkey n NMB2\nboard\nBCD ...\nCAn g..");
        hit(piece({0, 1}), expected.cause);
        EXPECT_EQ(coverAt({0, 0}), expected.cover);
        EXPECT_EQ(codeAt({0, 2}), expected.crate);
    }
}

TEST_F(Removal, AnObstacleTakesOneHitFromEachMatch) {
    load("key n NMB4\nboard\nAnB\nACB\nADB");
    // Two separate columns, of A and of B, match on either side of the crate, so it loses two
    // layers. In the second board it touches two pieces of one corner match, and loses one.
    removal().RefreshRemoveObj();
    wait(0.1);
    EXPECT_EQ(codeAt({2, 1}), "NMB2");
    load("key n NMB4\nboard\nABC\nAnD\nAAA");
    removal().CheckObj(piece({0, 0}));
    wait(0.1);
    EXPECT_EQ(codeAt({1, 1}), "NMB3");
}

TEST_F(Removal, ItemsToBringDownSurviveEveryHit) {
    load("key x NXN\ngoals NXN:1\nboard\nBxD\nCAB");
    EXPECT_FALSE(hit(piece({1, 1}), SkillType::H_SKILL));
    // The helper had set the piece to ReMoveIng, so the refused hit has to put it back to idle, or
    // it could not fall when the A below it goes.
    EXPECT_TRUE(piece({1, 1}).isIdle());
    hit(piece({0, 1}));
    settle();
    EXPECT_TRUE(won());
}

TEST_F(Removal, AnOtterIsCollectedOnceWhenItsLastIceGoes) {
    load(R"(
        kind 2
        goals P2x2
        key i tile:ICE1
        key a collect:P2x2
        board
          ABCD iiii aaaa
          CDAB iiii aaaa)");
    holdGravity();
    // Three of the four cells over the left otter lose their ice, and nothing may fly yet.
    for (const Cell cell : {Cell{0, 0}, Cell{0, 1}, Cell{1, 0}}) hit(piece(cell));
    EXPECT_TRUE(FlyGeneration::instance->idle());
    // As a plane does on a cell without a piece.
    removal().hitTile({1, 1});
    // The tile hit has already taken the last ice, so this second hit on the same cell must not
    // collect the otter again. Two are laid out, and one is left to collect.
    hit(piece({1, 1}));
    wait(2);
    EXPECT_EQ(goalLeft(), 1);
}

TEST_F(Removal, ABottleCountsWhetherItIsHitOrBrokenFromBeside) {
    load("kind 5\ngoals S4\nkey s S4\nboard\nsCDs\nABCD");
    // Hitting the A at {0, 0} breaks the bottle above it from beside; the other bottle takes its
    // hit directly.
    hit(piece({0, 0}));
    hit(piece({1, 3}), SkillType::H_SKILL);
    wait(2);
    EXPECT_EQ(goalLeft(), 0);
}

TEST_F(Removal, ARipeCoralTakesItsFamilyAlongAndEachCountsOnce) {
    load("key r SJ5\nkey y SJ2\nkey z SJ7\ngoals SJ5:9\nboard\nABCD\nryyz");
    holdGravity();
    hit(piece({0, 0}), SkillType::H_SKILL);
    wait(2);
    // The SJ5 takes both SJ2 along, while the SJ7 stays. Three are credited, so the goal falls
    // from 9 to 6.
    EXPECT_EQ(row(0), "ooo[SJ7]");
    EXPECT_EQ(goalLeft(), 6);
}

TEST_F(Removal, AConchClearsItsCrossAndLaysCoralOnItsFloor) {
    load("key m MFG1\nboard\nA_C\nBmD\nCAB");
    holdGravity();
    hit(piece({1, 1}), SkillType::H_SKILL);
    wait(0.35);
    EXPECT_EQ(pieces(), "A_C/ooo/CoB");
    for (const Cell cell : {Cell{1, 0}, Cell{1, 1}, Cell{1, 2}, Cell{0, 1}}) EXPECT_EQ(tileAt(cell), "NDD1");
    // The hole above the conch gets no coral, though it lies in the cross.
    EXPECT_EQ(tileAt({2, 1}), "");
}

TEST_F(Removal, AFlowerSowsPetalsAndRaisesTheirGoal) {
    load("key f NZHUA1\nkey p tile:NZC1\ngoals NZC1:1\nboard\nABC p..\nBfD ...\nCAB ...");
    hit(piece({1, 1}), SkillType::H_SKILL);
    // The board has nine cells and one had petals from the start, so the goal climbs from 1 to 9.
    // The corner {0, 2} was bare before.
    EXPECT_EQ(goalLeft(), 9);
    EXPECT_EQ(tileAt({0, 2}), "NZC1");
}

TEST_F(Removal, AnOpenedGiftBecomesASpecialPieceThatIsSparedAtFirst) {
    load("key g NFDC\nboard\nABC\nBgD");
    hit(piece({0, 1}), SkillType::H_SKILL);
    // No time passes between the two hits, so the second finds a special piece that is still
    // spared.
    hit(piece({0, 1}), SkillType::H_SKILL);
    EXPECT_EQ(row(0), "B+D");
    EXPECT_TRUE(SkillManager::isSpared(piece({0, 1})));
}

TEST_F(Removal, ABurstIsAComboStepAndHoldsTheBoardForASecond) {
    load("board\nABC\nBFD");
    holdGravity();
    hit(piece({0, 1}));
    EXPECT_TRUE(FxGeneration::instance->checkFxingisNull());
    EXPECT_EQ(removal().comboCount, 0);

    for (int i = 0; i < 25; ++i) FxGeneration::instance->Fx_ObjRemove({}, SkillColor::_Blue);
    // The count stops at 20, though 25 bursts were made.
    EXPECT_EQ(removal().comboCount, 20);
    // Still held after 0.9 seconds and free after 1.1, which brackets the second.
    wait(0.9);
    EXPECT_FALSE(FxGeneration::instance->checkFxingisNull());
    wait(0.2);
    EXPECT_TRUE(FxGeneration::instance->checkFxingisNull());
}

TEST_F(Removal, GravityWaitsForCannonsGroupsAndPlanes) {
    struct Case {
        const char* name;
        void (*obstruct)();
        double seconds;
    };
    const Case cases[] = {
        {"cannon", [] { GameUI::instance->wjjing = true; }, 1.5},
        {"group", [] { GameUI::instance->nttime = static_cast<double>(utcMilliseconds()); }, 0.6},
        {"bonus", [] { GameUI::instance->bwinsendskill = true; }, 0.2},
    };
    for (const Case& delay : cases) {
        SCOPED_TRACE(delay.name);
        play("board\nBCDB\nAABA");
        delay.obstruct();
        removal().KillObj(piece({0, 0}));
        DropManager::instance->StartDetectDrop();
        // The gap is looked at 0.05 seconds before and after the expected moment: for the cannon,
        // still open at 1.45 and filled at 1.55.
        wait(delay.seconds - 0.05);
        EXPECT_EQ(codeAt({0, 0}), "");
        wait(0.1);
        EXPECT_EQ(codeAt({0, 0}), "B");
        EXPECT_FALSE(GameUI::instance->wjjing);
    }

    play("board\nBCDB\nAABA");
    holdGravity();
    removal().KillObj(piece({0, 0}));
    DropManager::instance->StartDetectDrop();
    // Unlike the delays above, a flying plane leaves no drop waiting to happen. StartDetectDrop
    // must be called again once the flag is cleared, or the gap stays.
    EXPECT_TRUE(DropManager::instance->idle());
    SkillManager::insance->skillXFlying = false;
    DropManager::instance->StartDetectDrop();
    EXPECT_EQ(codeAt({0, 0}), "B");
}

TEST_F(Removal, ColumnsAreRefilledThroughHolesAndBelowDropPointsButNotUnderRock) {
    load(R"(
        key n NMB4
        board
          _XXXX.
          oXoXv.
          oXoXo.
          nnnnn.)");
    // Column 0 fills through the hole at its top. Column 2 has rock above it and stays empty.
    // Column 4 has rock too, but the drop point at {2, 4} lies below it and feeds the cell
    // underneath.
    wait(1.2);
    EXPECT_NE(codeAt({1, 0}), "");
    EXPECT_NE(codeAt({2, 0}), "");
    EXPECT_EQ(codeAt({1, 2}), "");
    EXPECT_NE(codeAt({1, 4}), "");
}

TEST_F(Removal, FlightsBendAndTakeTheirTime) {
    load(
        "board\n.........\n.........\n.........\n.........\n.........\n.........\n.........\n.........\n....."
        "....");
    // The midpoint of the flight is {0, 4}; the bend moves it sideways by 1 to one side, or by 2
    // to the other.
    EXPECT_EQ(FlyGeneration::GetCenterPost({0, 0}, {0, 8}, 4, true), (Vec2{-1, 4}));
    EXPECT_EQ(FlyGeneration::GetCenterPost({0, 0}, {0, 8}, 2, false), (Vec2{2, 4}));
    EXPECT_NEAR(FlyGeneration::swoopSeconds(2, 4, 0), 1.53, 1e-4);
    EXPECT_NEAR(FlyGeneration::swoopSeconds(2, 4, 4), 1.01, 1e-4);
    EXPECT_EQ(FlyGeneration::swoopSeconds(8, 0, 9), 0);
}

TEST_F(Removal, InTheBonusPhasePiecesEarnCoinsInPlaceOfCredit) {
    load("goals A:5\nboard\nBCD\nACB");
    holdGravity();
    GameUI::instance->bwinsendskill = true;
    hit(piece({0, 0}));
    hit(piece({0, 1}));
    wait(1.5);
    // The A that was hit would have counted for the goal, which stays at 5; both pieces go into
    // the coins.
    EXPECT_EQ(GameUI::instance->NewTargetWinNumber, 12);
    EXPECT_EQ(goalLeft(), 5);
}

}  // namespace
}  // namespace ostrel
