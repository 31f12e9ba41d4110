/*
 * Checks which groups of equal pieces match, which special piece each shape leaves and how many
 * pieces the goal is credited with. A test draws a board, asks RemoveManager about one cell or the
 * whole board, and reads back pieces, covers, tiles or the goal. The cell asked about plays the
 * part of the piece just moved. Rows are drawn from the top, but cells are given as row and column
 * counted from the bottom left.
 */
#include "resolution/removal.h"
#include "specials/special_pieces.h"
#include "support/board_fixture.h"

namespace ostrel {
namespace {

// The shapes are drawn standing: nothing looks at a piece until it moves, or the test asks.
class Matching : public BoardTest {
protected:
    void stand(std::string_view rows, std::string_view settings = "goals A:50") {
        load(fmt::format("{}\nboard\n{}", settings, rows));
    }
    static bool check(Cell cell) { return RemoveManager::instance->CheckObj(piece(cell)); }
};

TEST_F(Matching, EachShapeLeavesItsSpecialPieceAndCreditsEveryPieceOnce) {
    struct Case {
        const char* name;
        const char* board;
        Cell moved;
        const char* after;
        int credited;
    };
    // In "four in a column" the moved cell {1, 0} is in the third row drawn, and there the '-'
    // appears; each 'o' is a gap. Where a shape leaves a special piece, it stands in the moved
    // cell. "four beat a square" credits the row and the A at {1, 0}, but leaves the one at {1,
    // 1}.
    const Case cases[] = {
        {"three", "BCDEB\nAAACD", {0, 1}, "BCDEB/oooCD", 3},
        {"four in a row", "BCDEB\nAAAAD", {0, 2}, "BCDEB/oo|oD", 4},
        {"four in a column", "ABC\nACD\nADB\nABC", {1, 0}, "oBC/oCD/-DB/oBC", 4},
        {"five", "BCDEB\nAAAAA", {0, 2}, "BCDEB/ooGoo", 5},
        {"corner", "ABC\nACD\nAAA", {0, 0}, "oBC/oCD/*oo", 5},
        {"tee", "BAC\nCAD\nAAA", {0, 1}, "BoC/CoD/o*o", 5},
        {"square", "AAC\nAAD", {0, 0}, "ooC/+oD", 4},
        {"square with a tail", "AACB\nAAAD", {0, 1}, "ooCB/o+oD", 5},
        {"four beat a square", "AACB\nAAAA", {0, 0}, "oACB/|ooo", 5},
        {"a pair", "BCD\nAAC", {0, 0}, "BCD/AAC", 0},
    };
    for (const Case& shape : cases) {
        SCOPED_TRACE(shape.name);
        stand(shape.board, "goals A:50\ncolours BCDE");
        SkillManager::insance->skillXFlying = true;  // keeps the gaps open
        EXPECT_EQ(check(shape.moved), shape.credited > 0);
        wait(2);
        EXPECT_EQ(pieces(), shape.after);
        EXPECT_EQ(50 - goalLeft(), shape.credited);
    }
}

TEST_F(Matching, ABombKnowsItsCornerFromItsMiddle) {
    // Here {0, 0} ends both the row and the column. In the second board {1, 0} ends its row but is
    // the middle of its column, which makes it a T.
    stand("ABC\nACD\nAAA");
    EXPECT_EQ(RemoveManager::CheckSearchSkill(piece({0, 0})), SkillType::L_SKILL);
    stand("ABC\nAAA\nACD");
    EXPECT_EQ(RemoveManager::CheckSearchSkill(piece({1, 0})), SkillType::T_SKILL);
}

TEST_F(Matching, ASquareThatIsStillFallingCostsNoPair) {
    stand("AAC\nAAD");
    // The upper two of the square are falling, so the lower two are no more than a pair and must
    // stay.
    piece({1, 0}).data.objState = ObjState::Drop;
    piece({1, 1}).data.objState = ObjState::Drop;
    EXPECT_FALSE(check({0, 0}));
    EXPECT_EQ(pieces(), "AAC/AAD");
}

TEST_F(Matching, APieceBesideAnUncheckedLineGetsNoSpecialPieceForNothing) {
    stand("BACB\nAAAA");
    SkillManager::insance->skillXFlying = true;
    // The checked A has no line of its own, hence false, yet the row of four below it goes. The
    // special piece lands in that row at {0, 1}, and the checked A is neither removed nor
    // credited: 50 less 4 is 46.
    EXPECT_FALSE(check({1, 1}));
    wait(2);
    EXPECT_EQ(pieces(), "BACB/o|oo");
    EXPECT_EQ(goalLeft(), 46);
}

TEST_F(Matching, TheIceUnderANewSpecialPieceLosesOneLayer) {
    stand("BCDE ....\nAAAA iiii", "key i tile:ICE3\ngoals A:50");
    check({0, 1});
    wait(0.1);
    // Column 1 both loses its A and receives the special piece, and must still lose just one
    // layer.
    for (int col = 0; col < 4; ++col) EXPECT_EQ(tileAt({0, col}), "ICE2") << col;
}

TEST_F(Matching, ACagedPieceJoinsALineButIsNeverItsCentre) {
    stand("BCD ...\nAAA c..", "key c cover:B\ngoals A:50");
    EXPECT_FALSE(check({0, 0}));
    // Asked from {0, 2}, the caged A counts as the third of the line. The match costs it its cover
    // and leaves the piece itself.
    EXPECT_TRUE(check({0, 2}));
    wait(0.05);
    EXPECT_EQ(coverAt({0, 0}), "");
    EXPECT_EQ(codeAt({0, 0}), "A");
}

TEST_F(Matching, NothingMatchesWhileColourBombsFire) {
    stand("BCD\nAAA");
    SkillManager::insance->isCCSillIng = true;
    // The line stands ready all along: the same call finds it once the flag is cleared.
    EXPECT_FALSE(RemoveManager::instance->RefreshRemoveObj());
    SkillManager::insance->isCCSillIng = false;
    EXPECT_TRUE(RemoveManager::instance->RefreshRemoveObj());
}

}  // namespace
}  // namespace ostrel
