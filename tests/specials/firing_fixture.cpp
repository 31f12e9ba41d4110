/*
 * Builds a calm board, sets off a special piece or a pair on it, and records the frame in which
 * each piece left. A test calls playCalm first, because that also counts the red pieces, then fire
 * or combine, then watch, and at the end expectRedsCreditedOnce. watch and expected give the same
 * kind of map, so a rule written per cell can be compared with what happened.
 */
#include "specials/firing_fixture.h"

#include "board/piece_board.h"
#include "engine/engine.h"
#include "specials/special_pieces.h"

namespace ostrel {

std::string FiringTest::calmLevel(const Drawing& drawn, std::string_view header) {
    std::string source(header);
    if (!contains(header, "goals")) source += "\ngoals";
    if (!contains(header, "kind")) source += fmt::format(" A:{}", kRedGoal);
    source += "\ncolours BCDE\nboard\n";
    for (int row = kSide - 1; row >= 0; --row) {
        source += "  ";
        for (int col = 0; col < kSide; ++col) {
            const auto found = drawn.find({row, col});
            // Colours advance by one along a row and by two up a column, so no two neighbours are
            // alike: cell (1, 3) gives (2 + 3) % 5 = 0, an A.
            source += found != drawn.end() ? found->second : static_cast<char>('A' + (2 * row + col) % 5);
        }
        source += '\n';
    }
    return source;
}

void FiringTest::playCalm(const Drawing& drawn, std::string_view header) {
    play(calmLevel(drawn, header));
    redsAtStart_ = count("A");
}

FiringTest::Departures FiringTest::watch(int frames) {
    std::map<Cell, Ref<Obj>> present;
    Departures departures;
    for (int row = 0; row < kSide; ++row) {
        for (int col = 0; col < kSide; ++col) {
            if (Obj* found = ObjGeneration::instance->pieceAt({row, col})) present[{row, col}] = found;
        }
    }
    for (int frame = 1; frame <= frames; ++frame) {
        wait(1.0 / kFramesPerSecond);
        // The pieces were noted by their first cell, so one that falls is still followed under it.
        // try_emplace keeps the first frame in which a piece was missing.
        for (const auto& [cell, watched] : present) {
            if (!watched || !watched->isOnBoard()) departures.try_emplace(cell, frame);
        }
    }
    return departures;
}

FiringTest::Departures FiringTest::expected(const std::function<int(Cell)>& frameOf) {
    Departures departures;
    for (int row = 0; row < kSide; ++row) {
        for (int col = 0; col < kSide; ++col) {
            if (const int frame = frameOf({row, col}); frame >= 0) departures[{row, col}] = frame;
        }
    }
    return departures;
}

void FiringTest::expectRedsCreditedOnce() {
    settle();
    // Holds because no red is refilled: with 16 at the start and 14 left, the goal must stand at
    // 498.
    EXPECT_EQ(kRedGoal - goalLeft("A"), redsAtStart_ - count("A"));
}

void FiringTest::fire(Cell cell) {
    SkillManager::insance->Skill_ClickPoint(piece(cell));
}

void FiringTest::combine(Cell from, Cell to) {
    ASSERT_TRUE(ObjGeneration::instance->RuleChecker(piece(from), piece(to)));
}

}  // namespace ostrel
