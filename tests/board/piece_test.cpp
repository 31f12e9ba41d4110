/*
 * Exercises single pieces and the board that holds them: the guarded removal state, reuse of
 * pooled nodes, special pieces, hits on neighbours, and the fit of the board on the screen. Most
 * tests fill a board from text, act on pieces through the board singleton, and compare the drawn
 * codes afterwards.
 */
#include "board/piece.h"

#include <set>

#include "board/piece_board.h"
#include "board/piece_pool.h"
#include "data/level_counters.h"
#include "engine/engine.h"
#include "resolution/removal.h"
#include "support/board_fixture.h"

namespace ostrel {
namespace {

class PieceTest : public BoardTest {
protected:
    static ObjGeneration& board() { return *ObjGeneration::instance; }

    static std::string openBoard(int cols, int rows) {
        std::string source = "board";
        for (int row = 0; row < rows; ++row)
            source += "\n " + std::string(static_cast<std::size_t>(cols), '.');
        return source;
    }
};

TEST(PieceState, ALateCallbackNeitherReleasesNorRevives) {
    // Once removal is pending, assigning None has no effect. After RemoveOK the state is final,
    // and not even force can change it.
    PieceState state;
    state = ObjState::WaitRemove;
    state = ObjState::None;
    EXPECT_EQ(state, ObjState::WaitRemove);
    state = ObjState::RemoveOK;
    state = ObjState::ReMoveIng;
    state.force(ObjState::None);
    EXPECT_EQ(state, ObjState::RemoveOK);
}

TEST_F(PieceTest, APooledNodeComesBackAsAnotherPiece) {
    // Seven by three gives 21 pieces, one more than the reserve of twenty, so one pooled node can
    // be handed out again. It must be the node of old, which is marked in many ways first.
    play(openBoard(7, 3));
    const Pieces all = board().pieces();
    const Ref<Obj> old = all.back();
    const Node* node = &old->node();
    old->ChangeToSkill(SkillType::H_SKILL);
    old->SkillTime = 5;
    old->bremove = true;
    old->fdconfig = "E";
    old->pulse();
    old->MoveTo({9, 9});
    for (const Ref<Obj>& piece : all) RemoveManager::instance->KillObj(piece);
    PoolManager::instance->AddObjStack(old->node());

    board().BuildObj({{0, 0}, {0, 1}});
    EXPECT_FALSE(old);
    EXPECT_TRUE(all[19]) << "twenty stay in reserve";
    // Gives a pulse or a move to {9, 9} left over from the old piece time to show itself on the
    // new one.
    wait(1);
    const Obj& fresh = piece({0, 0});
    ASSERT_EQ(&fresh.node(), node);
    EXPECT_TRUE(fresh.isPlain());
    EXPECT_EQ(fresh.otherObj->childCount(), 0);
    EXPECT_EQ(std::tuple(fresh.SkillTime, fresh.bremove, fresh.fdconfig), std::tuple(0, false, "R"));
    EXPECT_EQ(fresh.node().position(), positionOf({0, 0}));
    EXPECT_EQ(fresh.node().require<Animator>().state(), "rest");
}

TEST_F(PieceTest, BeamsTurnCrowdedLinePiecesAndGiveEachItsOwnId) {
    play(openBoard(9, 9));
    std::set<std::string> ids;
    for (const Ref<Obj>& piece : board().pieces()) {
        piece->ChangeToSkill(SkillType::V_SKILL, true, 1, true);
        ids.insert(piece->data.skillid);
    }
    // Upright pieces fill row 0, but the first one of row 1 is turned sideways because too many
    // already stand the same way.
    EXPECT_EQ(row(0), "|||||||||");
    EXPECT_EQ(row(1).front(), '-');
    EXPECT_EQ(ids.size(), 81U);
}

TEST_F(PieceTest, AClearHitsEachNeighbourOnceAndOnlyIfItsCauseCounts) {
    play("key a NMBA2\n key b NMBB2\n key s MB2\n key n MB2 cover:GEL1\n board\n XaX\n bAs\n XnX");
    const auto touched = [](SkillType cause) { return board().IsObjGround(1, 1, "A", cause); };
    // A row piece as the cause reaches just the box of colour A; a plain clear also reaches MB2.
    EXPECT_EQ(touched(SkillType::H_SKILL), Pieces{piece({2, 1})});
    // The second round repeats id 7 and changes nothing, so NMBA2 and MB2 each go down one step.
    // NMBB2 needs another colour, and the lower MB2 is shielded by its gel.
    for (int repeat = 0; repeat < 2; ++repeat) {
        board().DesGroundObjObj("A", touched(SkillType::None), "7", SkillType::None, "");
    }
    EXPECT_EQ(pieces(), "_[NMBA1]_/[NMBB2]A[MB]/_[MB2]_");
    EXPECT_TRUE(board().DesObjObj("MB2", piece({0, 1}), "", SkillType::WJJ_SKILL, "shot"))
        << "all layers at once";
}

TEST_F(PieceTest, EveryBoardFitsBetweenTheDisplaysAndTouchesFindTheirCells) {
    for (const auto& [cols, rows] : {std::pair{9, 9}, {12, 12}, {5, 12}, {12, 4}, {7, 7}, {6, 5}}) {
        load(openBoard(cols, rows));
        const Vec2 half{DataManager::gridSize / 2, DataManager::gridSize / 2};
        const Vec2 low = camera().toScreen(positionOf({0, 0}) - half);
        const Vec2 high = camera().toScreen(positionOf({rows - 1, cols - 1}) + half);
        SCOPED_TRACE(fmt::format("{} x {}", cols, rows));
        // The board has to stay between -470 and 430 in height; boards of nine or more columns
        // must also use nearly the full width.
        EXPECT_GT(low.y, -640 + 170);
        EXPECT_LT(high.y, 640 - 210);
        EXPECT_LT(high.x, 345);
        if (cols >= 9) EXPECT_GT(high.x, 325);
        // One unit inside the top right corner finds the last cell, and one unit outside the
        // bottom left corner finds nothing.
        EXPECT_EQ(board().GetTouchObj(high - Vec2{1, 1}).get(), &piece({rows - 1, cols - 1}));
        EXPECT_FALSE(board().GetTouchObj(low - Vec2{1, 1}));
    }
}

}  // namespace
}  // namespace ostrel
