/*
 * Checks what a swap does, from the move it costs to the special pieces it fires or would make,
 * and how a board without moves is shuffled or lost. Small boards are drawn so that one chosen
 * swap has one known outcome. The shuffle tests hold the board busy with an effect first, because
 * a requested shuffle waits for it and looks at the board again before it starts.
 */
#include "board/piece_board.h"
#include "data/level_counters.h"
#include "data/utilities.h"
#include "engine/engine.h"
#include "play/level_display.h"
#include "play/level_play.h"
#include "resolution/effects.h"
#include "support/board_fixture.h"

namespace ostrel {
namespace {

class SwappingTest : public BoardTest {
protected:
    static ObjGeneration& board() { return *ObjGeneration::instance; }

    // No swap makes a line or a square here.
    static constexpr std::string_view kDeadBoard = "board\n ABCD\n CDAB\n ABCD\n CDAB";
};

TEST_F(SwappingTest, ASwapCostsAMoveOnlyWhenItMakesSomething) {
    const struct {
        const char* what;
        std::string rows;
        bool accepted;
    } cases[] = {
        {"a line for the dragged piece", "CDAB\n ABAC\n DCAD\n ABAA", true},
        {"a line for its neighbour", "CDAB\n BCDC\n BCAD\n ABCA", true},
        {"a square", "CDAB\n DCDC\n DAAD\n ABAC", true},
        {"a special piece", "CDAB\n DCDC\n CDAD\n -BCA", true},
        {"a pair", "CDAB\n DCDC\n CDBD\n ABAC", false},
        {"a line through a net", "CDAB\n DCDC\n CDBD\n ABnA", true},
        {"a line through gel", "CDAB\n DCDC\n CDBD\n ABgA", false},
        {"an egg out of the way", "CDAB\n DCDC\n CDBD\n AeAA", true},
        {"two eggs", "CDAB\n DCDC\n CDBD\n eeAC", false},
    };
    for (const auto& [what, rows, accepted] : cases) {
        play("key n A cover:B\n key g A cover:GEL1\n key e NJD\n board\n " + rows);
        const std::string before = pieces();
        // In the first case ABAA becomes BAAA, a line for the dragged A. In the second the B that
        // moves to {0, 0} completes a column of three.
        swap({0, 0}, {0, 1});
        // The move is charged at once, but the pieces are compared after settling, when a refused
        // swap has gone back.
        EXPECT_EQ(movesLeft(), accepted ? 19 : 20) << what;
        settle();
        EXPECT_EQ(pieces() != before, accepted) << what;
    }
}

TEST_F(SwappingTest, ASpecialPieceFiresWhereItWasPut) {
    // The swap makes a line of fish under the row piece's new cell.
    play("board\n XXXX\n DCDA\n C-CB");
    // Both D end up in row 0, where the line of C was. The A of row 1 is gone and the B of row 0
    // is still there, so the piece fired along row 1, its new row.
    move({0, 1}, {1, 1});
    EXPECT_EQ(pieces(), "____/oooo/DoDB");
}

TEST_F(SwappingTest, ASwapIsNotWastedOnASpecialPieceTooYoungToFire) {
    play("goals D:99\n board\n XXXX\n DBDD\n C-CA");
    // Makes the row piece look newly made. It must still fire after the swap and take the three D
    // beside it, from 99 to 96.
    piece({0, 1}).SkillTime = Ulti::gethaomiao();
    move({0, 1}, {1, 1});
    EXPECT_EQ(goalLeft(), 96);
}

TEST_F(SwappingTest, HintsTellTheShapesApart) {
    using enum SkillType;
    // The A that comes down lands on {2, 2}. In the last case it completes a line of three and a
    // square at once, and that makes no special piece. The expected kinds stand in the order in
    // which the loop asks for them.
    const struct {
        std::string rows;  // the crab in the middle of the top row moves down
        std::vector<SkillType> makes;
    } cases[] = {
        {"BCACB\n AADAA\n CBCBC\n BCDCB", {H_SKILL, C_SKILL}},
        {"BCACB\n CADAB\n CBABC\n BCACB", {T_SKILL}},
        {"BCACB\n CADAA\n CBDBC\n BCDCB", {H_SKILL}},
        {"BCACB\n CBDAC\n CBAAC\n BCDCB", {X_SKILL}},
        {"BCACB\n CADAC\n CBAAC\n BCDCB", {}},
    };
    for (const auto& [rows, makes] : cases) {
        load("board\n " + rows);
        std::vector<SkillType> found;
        Pieces marked;
        for (const SkillType kind : {X_SKILL, H_SKILL, T_SKILL, C_SKILL}) {
            if (ObjGeneration::PD_CanRemoveSkill(piece({3, 2}), piece({2, 2}), marked, kind))
                found.push_back(kind);
        }
        EXPECT_EQ(found, makes) << rows;
    }
}

TEST_F(SwappingTest, AShuffleAskedForDuringAnEffectWaitsAndLeavesAMove) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        play(kDeadBoard);
        ASSERT_FALSE(board().hasMove());
        // The effect keeps the board busy, so the shuffle has not begun after half a second but
        // has after a whole one.
        FxGeneration::instance->Fx_Swop({}, 0);
        board().xipai();
        wait(0.5);
        ASSERT_FALSE(GameManager::instance->shufflePlayIng);
        wait(0.5);
        ASSERT_TRUE(GameManager::instance->shufflePlayIng);
        EXPECT_TRUE(board().hasMove()) << pieces();
        // Shuffling only moves pieces about, so the four A of the dead board are still there.
        EXPECT_EQ(count("A"), 4);
        settle();
    }
}

TEST_F(SwappingTest, ADeadBoardsShuffleLapsesWhenTheBoardRevives) {
    play(kDeadBoard);
    FxGeneration::instance->Fx_Swop({}, 0);
    board().xipai();
    // The row piece gives the board a move while the shuffle is still waiting, so the pieces must
    // stay where they are.
    board().RangeChangeSkill(SkillType::H_SKILL);
    const std::string before = pieces();
    wait(5);
    EXPECT_EQ(pieces(), before);
}

TEST_F(SwappingTest, ABoardWithNoRoomToShuffleIsLostOnlyWhenItIsDead) {
    play("board\n AB\n C-");
    bool shuffled = false;
    // Four different pieces have no arrangement with a move, so the callback never runs. The
    // special piece can still be fired, so play goes on.
    board().requestShuffle([&shuffled] { shuffled = true; });
    wait(5);
    EXPECT_FALSE(shuffled);
    EXPECT_TRUE(GameManager::instance->takesTouch());

    // Without the special piece there is neither a move nor room to make one, and the level is
    // lost.
    play("board\n AB\n CA");
    wait(5);
    EXPECT_TRUE(GameUI::instance->isLost);
}

TEST_F(SwappingTest, TheDeveloperKeyLosesNoLevelForAPlayer) {
    play("board\n AB\n C-");
    // Asks for a shuffle that this board has no room for, while its special piece is still
    // playable.
    drive("key Q");
    EXPECT_FALSE(GameUI::instance->isLost);
}

}  // namespace
}  // namespace ostrel
