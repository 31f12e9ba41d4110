/*
 * Plays small boards written as text and compares where the pieces come to rest. The rows are
 * written from the top down, but cells are counted from the bottom row, as {row, column}. In the
 * results "o" is an empty cell, and "_" stands for both a hole and a rock. Most tests use play,
 * which lets the board settle; one uses load, to change the state before anything falls.
 */
#include "board/cover_layer.h"
#include "board/piece_board.h"
#include "engine/engine.h"
#include "resolution/gravity.h"
#include "specials/special_pieces.h"
#include "support/board_fixture.h"

namespace ostrel {
namespace {

using FallingTest = BoardTest;

TEST_F(FallingTest, PiecesComeToRestWhereTheFloorAllows) {
    // Each board is walled in at the top, so that nothing new enters.
    const struct {
        const char* what;
        std::string rows;
        const char* result;
    } cases[] = {
        {"through a hole", "XX\n A_\n __\n o_", "__/o_/__/A_"},
        {"not through a rock", "XX\n A_\n X_\n o_", "__/A_/__/o_"},
        {"right before left", "XXX\n XAX\n omo", "___/_o_/o[MB]A"},
        {"left when right is full", "XXX\n XAX\n omm", "___/_o_/A[MB][MB]"},
        {"several steps in one slide", "XXX\n AXX\n moX\n mmo", "___/o__/[MB]o_/[MB][MB]A"},
        {"not out of a net", "XX\n n_\n o_", "__/A_/o_"},
        {"out from under foam", "XX\n f_\n o_", "__/o_/A_"},
        {"through a portal, and on", "XXX\n iXu\n XXo", "___/o_o/__A"},
    };
    for (const auto& [what, rows, result] : cases) {
        play(
            "key m MB\n key n A cover:B\n key f A cover:NHTOP\n key i A in:1\n key u out:1 empty\n board\n " +
            rows);
        // In "right before left", A stands over a piece that cannot fall, with an empty cell on
        // either side below, and ends in the right one.
        EXPECT_EQ(pieces(), result) << what;
    }
}

TEST_F(FallingTest, ACellThatItsOwnColumnWillFillIsLeftAlone) {
    play(R"(
        board
          Ao
          Bo
        drops
          .D
          .C)");
    // A could slide into the empty cell at its lower right, but C and then D come down that column
    // first.
    EXPECT_EQ(pieces(), "AD/BC");
}

TEST_F(FallingTest, ARingOfPortalsComesToRest) {
    play(R"(
        key i in:1 empty
        key u A out:1
        board
          XX
          u_
          o_
          i_)");
    // The portal at the bottom leads back to the cell where A began, so A must stop at the
    // entrance or it would circle for ever.
    EXPECT_EQ(pieces(), "__/o_/o_/A_");
}

TEST_F(FallingTest, APortalReleasesItsPieceWhileMatchChecksAreRefused) {
    load("key i A in:1\n key u out:1 empty\n board\n XXX\n iXu");
    SkillManager::insance->isCCSillIng = true;
    wait(2);
    EXPECT_TRUE(piece({0, 2}).isIdle());
}

TEST_F(FallingTest, AnItemIsCollectedHoweverItReachesTheBottom) {
    const std::string keys = "goals NXN:2\n key p NXN\n key i NXN in:1\n key u out:1 empty\n board\n";
    play(keys + "XXX\n iXu");
    // Two are wanted, so 1 left means that one was collected.
    EXPECT_EQ(goalLeft(), 1) << "by a portal";

    play(keys + "ApC\n AAB\n DAC");
    // The swap lines up no three pieces, so both go back, and the item above stays where it was.
    move({1, 0}, {0, 0});
    EXPECT_EQ(goalLeft(), 2) << "a refused swap moves nothing";

    play(keys + "CDB\n BpD\n C|B");
    // The swap itself puts the item in the bottom row.
    move({0, 1}, {1, 1});
    EXPECT_EQ(goalLeft(), 1) << "by a special piece's swap";
    EXPECT_EQ(pieces().find('o'), std::string::npos) << "and its cell is refilled";
}

TEST_F(FallingTest, APieceThatBouncesDuringACascadeFallsAfterward) {
    play("board\n XXX\n AB_\n CD_\n ___\n XXX\n ...\n ...\n ...");
    const Ref<Obj> bouncing = piece({6, 0});
    swap({6, 0}, {6, 1});
    Obj& below = piece({5, 0});
    // While the refused swap is still under way, the piece below is taken out by hand, so the fall
    // is looked for when A cannot yet take part.
    ObjGeneration::instance->vacate(below);
    below.node().destroy();
    DropManager::instance->StartDetectDrop();
    settle();
    EXPECT_EQ(bouncing->data.pos, (Cell{5, 0}));
}

TEST_F(FallingTest, ABalloonRisesOnlyPastWhatCanMove) {
    play("goals NQW:5\n key q NQW\n key m MB\n board\n Am\n qq\n BC\n CD");
    piece({2, 0}).QWTiao();
    piece({2, 1}).QWTiao();
    settle();
    // The left balloon changes places with A, while the right one stays under the MB.
    EXPECT_EQ(pieces(), "[NQW][MB]/A[NQW]/BC/CD");
}

}  // namespace
}  // namespace ostrel
