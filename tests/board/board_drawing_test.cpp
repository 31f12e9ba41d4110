#include <algorithm>

#include "board/piece_board.h"
#include "data/level_counters.h"
#include "engine/engine.h"
#include "engine/scene/camera.h"
#include "resolution/board_view.h"
#include "support/board_fixture.h"

namespace ostrel {
namespace {

// What the board looks like on the screen. A small window draws quickly.
class GlBoardDrawing : public BoardTest {
protected:
    GlBoardDrawing() : BoardTest(DriverOptions{.size = {360, 640}}) {}

    Bitmap shot() { return driver.screenshots().take(); }

    // The window's row of pixels (from the top, in fractions) at a height of the board.
    static float rowAt(const Node& boardNode, float height) {
        const Vec2 world = boardNode.worldTransform().point({0, height});
        return screen().windowPixels().y / 2 - camera().toScreen(world).y * screen().pixelsPerDesignPixel();
    }

    // The rows of the pixels that a node adds to the screen: those that change when it is hidden.
    std::vector<int> rowsShownBy(Node& node) {
        const Bitmap with = shot();
        node.setAlpha(0);
        const Bitmap without = shot();
        node.setAlpha(1);
        std::vector<int> rows;
        for (int y = 0; y < with.height; ++y) {
            if (!std::equal(with.row(y), with.row(y) + with.width, without.row(y))) rows.push_back(y);
        }
        return rows;
    }
};

TEST_F(GlBoardDrawing, NewPiecesShowNothingBeforeTheyPassWhereTheyComeIn) {
    // A ragged top on the left, a drop point in the middle and a plain top on the right, walled apart so
    // that nothing slides across. The row piece empties a cell of each.
    play(R"(
        goals E:999 F:999
        board
          _XCXB
          AXDXC
          BXvXD
          CXAXA
          -XBXC
        drops
          D.B.C)");
    wait(2);  // till the goals' banner has gone
    const Pieces before = ObjGeneration::instance->pieces();
    tap({0, 0});
    const struct {
        Cell cell;
        Cell comesInAt;  // whose top edge it passes
    } cases[] = {{{3, 0}, {3, 0}}, {{1, 2}, {1, 2}}, {{4, 4}, {4, 4}}};
    const auto isNew = [&](Cell cell) {
        const Obj* piece = board_view::pieceAt(cell);
        return piece != nullptr && std::ranges::count(before, piece, &Ref<Obj>::get) == 0;
    };
    for (int frame = 0; !std::ranges::all_of(cases, [&](const auto& each) { return isNew(each.cell); });
         ++frame) {
        ASSERT_LT(frame, kFramesPerSecond * 2) << "the refill has not come";
        driver.runFrames();
    }

    struct Watched {
        Ref<Obj> piece;
        float line;  // in window pixels
        int framesSeen = 0;
    };
    std::vector<Watched> watched;
    for (const auto& [cell, comesInAt] : cases) {
        Obj& newPiece = piece(cell);
        const float edge = positionOf(comesInAt).y + DataManager::gridSize / 2;
        watched.push_back({newPiece, rowAt(*newPiece.node().parent(), edge)});
    }
    const auto landed = [&] {
        return std::ranges::all_of(watched, [](const Watched& each) { return each.piece->isIdle(); });
    };
    for (int frame = 0; frame < kFramesPerSecond * 2 && !landed(); ++frame) {
        for (Watched& each : watched) {
            const std::vector<int> rows = rowsShownBy(each.piece->node());
            if (rows.empty()) continue;
            ++each.framesSeen;
            EXPECT_GE(rows.front() + 1, each.line) << each.piece->node().name() << " shows above its way in";
        }
        driver.runFrames();
    }
    EXPECT_TRUE(landed());
    for (const Watched& each : watched)
        EXPECT_GT(each.framesSeen, 0) << each.piece->node().name() << " never shows";
    EXPECT_EQ(pieces(), "__C_C/D_D_B/A___C/B_B_D/C_A_A");
}

}  // namespace
}  // namespace ostrel
