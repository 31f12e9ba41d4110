/*
 * Checks what lies around, under and over the pieces: the border of the floor, portals, covers,
 * tiles and the large objects that ice hides. Most tests read a board from text, where a key line
 * says what a letter puts on its cell, then hit cells directly through the cover and tile
 * singletons or make a real swap. Hits carry an id, and the expected codes and goal counts depend
 * on which hits share one. Rows count from the bottom, so the last line of a drawn board is row 0.
 */
#include <gmock/gmock.h>

#include "board/border.h"
#include "board/piece_board.h"
#include "data/level_counters.h"
#include "data/utilities.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "frame/draw_order.h"
#include "resolution/board_view.h"
#include "support/board_fixture.h"

namespace ostrel {
namespace {

using testing::ElementsAre;

// Outside corners, half lines, inner corners.
std::array<int, 3> borderOf(const std::set<Cell>& floor) {
    // Indexing creates a count of 0, so a type that never occurs still reads as 0 in the result.
    std::map<EdgeType, int> counts;
    for (const Cell cell : floor) {
        for (const EdgeObj& piece : borderAround(cell, [&](Cell at) { return floor.contains(at); })) {
            ++counts[piece.type];
        }
    }
    return {counts[EdgeType::OutSide], counts[EdgeType::Line], counts[EdgeType::Interior]};
}

// Each edge of the outline has two halves, and a corner of either sort uses up two of them. The L
// of three cells has 8 edges, so 16 halves: 5 outside corners and 1 inner corner take 12 and leave
// 4 half lines. Two cells that touch at a point share two inner corners there, which leaves 6 of
// their 8 outside ones.
TEST(Border, FollowsTheFloor) {
    EXPECT_THAT(borderOf({{0, 0}}), ElementsAre(4, 0, 0));
    EXPECT_THAT(borderOf({{0, 0}, {0, 1}}), ElementsAre(4, 4, 0));
    EXPECT_THAT(borderOf({{0, 0}, {0, 1}, {1, 0}}), ElementsAre(5, 4, 1));
    EXPECT_THAT(borderOf({{0, 0}, {1, 1}}), ElementsAre(6, 0, 2));
}

class LayersTest : public BoardTest {
protected:
    static GridGeneration& floor() { return *GridGeneration::instance; }
    static TopGeneration& covers() { return *TopGeneration::instance; }
    static DownGeneration& tiles() { return *DownGeneration::instance; }
    // Hits the covers that a clear on this cell would reach, without clearing the cell itself.
    static void clearBeside(Cell cell, std::string_view id) {
        covers().DesTopObj(covers().IsTopGround(cell.row, cell.col), id);
    }
};

TEST_F(LayersTest, AnEntryUsesTheFirstFreeExit) {
    load("key i in:1\nkey e out:1\nboard\ni.ee .Aoo\n.... ABCD");
    EXPECT_EQ(floor().Get_PortalPosA(0), (Cell{1, 2}));
    EXPECT_TRUE(floor().PD_portal_B(0, 0));
    EXPECT_FALSE(floor().PD_portal_B(1, 0));

    // B now stands on the exit at {1, 2}, so the entry passes on to {1, 3}. The cell {1, 1} holds
    // no entry and reports false.
    load("key i in:1\nkey e out:1\nboard\ni.ee .ABo\n.... ABCD");
    Cell exit;
    EXPECT_TRUE(floor().PD_IsPortal(1, 0, exit));
    EXPECT_EQ(exit, (Cell{1, 3}));
    EXPECT_FALSE(floor().PD_IsPortal(1, 1, exit));

    // Both exits are occupied here, and an entry with nowhere to lead counts as no portal.
    load("key i in:1\nkey e out:1\nboard\ni.ee\n....");
    EXPECT_FALSE(floor().PD_IsPortal(1, 0, exit));
}

TEST_F(LayersTest, TheRefillListRunsUpwardAndGoesInFront) {
    // From {3, 0} the walk goes down over the empty cells and stops above the A at {1, 0}, so the
    // empty cell {0, 0} is not listed. What it finds goes in front of the {9, 9} that the list
    // held already.
    load("board\nv\no\no\nA\no");
    EXPECT_TRUE(floor().checkDiaoluoD(4, 0));
    std::vector<Cell> list{{9, 9}};
    floor().addDownList(3, 0, list);
    EXPECT_THAT(list, ElementsAre(Cell{2, 0}, Cell{3, 0}, Cell{9, 9}));
}

TEST_F(LayersTest, TheTutorialLiftsEveryLayerOfACell) {
    load("key a cover:B tile:ICE1 collect:P2x1\nboard\naa.");
    const auto orders = [] {
        return std::array{floor().floorObjArray(0, 0)->node().order(), tiles().tileAt({0, 0})->node().order(),
                          covers().coverAt({0, 0})->node().order()};
    };
    // An otter's rim shows over whatever lies on its cells, and comes up with any one of them.
    const auto rimOrder = [] { return floor().collectArray(0, 1)->node().find("Rim")->order(); };
    const auto before = orders();
    const int rimBefore = rimOrder();
    EXPECT_GT(rimBefore, before.back());
    // Only {0, 0} is lifted, yet the rim read through {0, 1} has to rise too, because the object
    // spans both cells. Clearing must then give back exactly the orders noted before.
    floor().SetGridHightLayer(0, 0);
    EXPECT_THAT(orders(), testing::Each(draw_order::kTutorialFocus));
    EXPECT_GT(rimOrder(), draw_order::kTutorialFocus);
    floor().ClearGridHightLayer(0, 0);
    EXPECT_EQ(orders(), before);
    EXPECT_EQ(rimOrder(), rimBefore);
}

TEST_F(LayersTest, AnOtterIsCollectedWithItsLastIce) {
    play(R"(
        kind 2
        goals P2x1
        key i tile:ICE1 collect:P2x1
        key I tile:ICE2 collect:P2x1
        board
          BBA  ...
          AAB  iI.
        drops
          DEC)");
    // The swap makes AAA in row 0 and BBB above it. The clear takes one layer from each tile, so
    // ICE1 at {0, 0} goes while ICE2 at {0, 1} becomes ICE1 and still holds the object back.
    swap({1, 2}, {0, 2});
    settle();
    EXPECT_EQ(tileAt({0, 0}), "");
    EXPECT_EQ(tileAt({0, 1}), "ICE1");
    EXPECT_FALSE(floor().collectArray(0, 0)->PD_IsClear());
    EXPECT_EQ(goalLeft(), 1);
    tiles().DesDownObj(0, 1);
    EXPECT_TRUE(floor().collectArray(0, 0)->PD_IsClear());
}

TEST_F(LayersTest, AnOttersFaceSitsOnItsRimWhereNoOtherOtterTouchesIt) {
    // A point of the grid, as the top left corner of a cell.
    const auto faceOf = [](Cell anchor) {
        const Node& object = floor().collectArray[anchor]->node();
        const Node& rim = *object.find("Rim");
        const Node* face = rim.find("Badge");
        // Exactly one of the two must show the face: a separate badge goes with a plain rim
        // picture, and no badge with a picture that has the face in it.
        EXPECT_EQ(face != nullptr, rim.require<Sprite>().picture.name().ends_with("_plain")) << "one face";
        if (face == nullptr) return anchor;  // the rim's own picture wears it at the top left
        // Measured in cells from the centre of {0, 0}, the top left corner of a cell lies half a
        // cell left and half a cell up. Adding {0.5, -0.5} undoes that, so a point at (1.5, 0.5)
        // becomes row 0, column 2.
        const Vec2 at = object.parent()->worldTransform().inverse().point(face->worldPosition());
        const Vec2 corner = (at - positionOf({0, 0})) / DataManager::gridSize + Vec2{0.5f, -0.5f};
        return Cell{static_cast<int>(std::lround(corner.y)), static_cast<int>(std::lround(corner.x))};
    };
    // A corner point that another object touches, even diagonally, is passed over. In the third
    // case the tall ones touch both top corners of ff, at {0, 1} and {0, 3}, so the face goes to
    // {0, 2}, halfway along the top edge.
    const struct {
        const char* what;
        std::string rows;
        Cell anchor;
        Cell face;
    } cases[] = {
        {"alone: top left", "a", {0, 0}, {0, 0}},
        {"beside another: top right", "aa", {0, 1}, {0, 2}},
        {"with one above each top corner: the top edge", "b..b\n b..b\n .ff.", {0, 1}, {0, 2}},
        {"under a wide one: bottom left", "ff.\n .a.", {0, 1}, {-1, 1}},
    };
    for (const auto& [what, rows, anchor, face] : cases) {
        load(
            "key a tile:ICE1 collect:P1x1\n key b tile:ICE1 collect:P1x2\n key f tile:ICE1 collect:P2x1\n "
            "board\n " +
            rows);
        EXPECT_EQ(faceOf(anchor), face) << what;
    }
}

TEST_F(LayersTest, ACoverTakesOneHitForEachIdInAMove) {
    play("goals NTS:5 B:5\nkey a cover:NTS1\nkey b cover:B\nboard\nab.");
    covers().DesTopObj(0, 0, "3");
    covers().DesTopObj(0, 0, "3");
    EXPECT_EQ(coverAt({0, 0}), "NTS");
    // Clear forgets the ids that were used, so id 3 counts again and takes away NTS, the last
    // layer. That frees the piece to drop and credits the goal once.
    covers().Clear();
    covers().DesTopObj(0, 0, "3");
    EXPECT_EQ(coverAt({0, 0}), "");
    EXPECT_TRUE(piece({0, 0}).data.drop);
    EXPECT_EQ(goalLeft("NTS"), 4);

    // The cover and the colour share the code B, so removing the cover must not be credited to the
    // colour's goal.
    covers().DesTopObj(0, 1, "");
    EXPECT_EQ(goalLeft("B"), 5) << "a net is no starfish";
}

TEST_F(LayersTest, OnlyItsOwnItemCountsForASingleGoal) {
    play("kind 3\ngoals J\nkey j J cover:GEL2\nkey n cover:NTS tile:NDC1\nboard\nj.nXj");
    EXPECT_EQ(covers().IsTopGround(0, 1).size(), 1U) << "shackles ignore a clear beside them";
    // The NTS cover and the NDC1 tile are broken here to show that neither is credited to the goal
    // J.
    covers().DesTopObj(0, 2, "");
    tiles().DesDownObj(0, 2);
    clearBeside({0, 1}, "0");
    settle();
    EXPECT_EQ(goalLeft(), 2);
    // Id 0 took GEL2 down one layer; a new id is needed to take the rest, which frees the J and
    // credits it.
    clearBeside({0, 1}, "1");
    settle();
    EXPECT_EQ(goalLeft(), 1);
    EXPECT_EQ(count("J"), 1);
}

TEST_F(LayersTest, ACurtainRollsUpFromBelowOneCellAHit) {
    play("key c curtain\nboard\nc. AB\nc. CD\nc. EA");
    // Both clears carry id 0 and reach the same curtain at different cells, so together they are
    // one hit and open one cell.
    clearBeside({2, 1}, "0");
    clearBeside({1, 1}, "0");
    EXPECT_EQ(coverAt({0, 0}), "");
    EXPECT_EQ(coverAt({1, 0}), "CL2");
    // The hit lands on the top cell, but it is the lowest cell still covered that opens.
    covers().DesTopObj(2, 0, "1");
    EXPECT_EQ(coverAt({1, 0}), "");
    EXPECT_EQ(coverAt({2, 0}), "CL1");
    clearBeside({2, 1}, "2");
    EXPECT_EQ(coverAt({2, 0}), "");
    EXPECT_TRUE(piece({2, 0}).data.drop);
    settle();
}

TEST_F(LayersTest, ALockOpensWithItsLastPieceAndFreesWhatItHeld) {
    play(R"(
        key a lock:A3
        key b lock:B3
        board
          CDAXCDXDE  ....aa.bb
          AABXDEXEC  ....aa.bb
          XXXXooXXX  .........
        drops
          DEC......)");
    covers().DesTopObj(1, 5, "");
    EXPECT_EQ(covers().clearTopSuo("A")->clearcount, 3) << "only the cell with the count takes hits";
    // The swap brings a third A into row 1, and the three cleared pieces use up the count of lock
    // A. The D and E it held then fall into row 0, while lock B stays shut.
    move({2, 2}, {1, 2});
    EXPECT_EQ(coverAt({1, 5}), "");
    EXPECT_EQ(row(0), "____DE___");
    EXPECT_EQ(coverAt({2, 7}), "NSUOXB");
}

TEST_F(LayersTest, ANewTileIgnoresHitsForAMoment) {
    play("goals NZC1:3\nboard\n...");
    tiles().initDown(0, 0, "NZC1", Ulti::gethaomiao());
    // The tile is still protected after 0.15 seconds and no longer after 0.25.
    wait(0.15);
    EXPECT_FALSE(tiles().DesDownObj(0, 0));
    wait(0.1);
    EXPECT_TRUE(tiles().DesDownObj(0, 0));
    EXPECT_EQ(goalLeft(), 2);

    // After the skip the tile's starting time lies an hour ahead of the clock, so its age is
    // negative and has to pass as old enough.
    tiles().initDown(0, 1, "NZC1", Ulti::gethaomiao());
    drive("skip -3600");
    EXPECT_TRUE(tiles().DesDownObj(0, 1)) << "a clock that is set back must not protect it for an hour";
}

TEST_F(LayersTest, CoralSpreadsThroughAMatchAndCountsOnceForEachCell) {
    play(R"(
        kind 1
        goals NDD1
        key c tile:NDD1
        key e floor:E
        board
          CDA_  ....
          AABC  c..e
        drops
          DEC.)");
    // Eight cells, less the covered one, the hole and the bare cell e, leave five to cover.
    ASSERT_EQ(goalLeft(), 5);
    // The A that moves down completes AAA over the covered cell {0, 0}, so {0, 1} and {0, 2}
    // become covered and the goal falls from 5 to 3.
    move({1, 2}, {0, 2});
    EXPECT_EQ(tileAt({0, 2}), "NDD1");
    EXPECT_EQ(goalLeft(), 3);
    for (const Cell cell : {Cell{0, 1}, Cell{0, 3}, Cell{1, 3}})
        tiles().Affect(cell.row, cell.col, "NDD1", true);
    EXPECT_EQ(goalLeft(), 3) << "covered already, bare, and a hole";
    EXPECT_EQ(tileAt({1, 3}), "");
}

}  // namespace
}  // namespace ostrel
