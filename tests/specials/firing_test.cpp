// Which cells each special piece and each combination clears, and in which frame.
#include <algorithm>

#include "engine/engine.h"
#include "resolution/board_view.h"
#include "specials/firing_fixture.h"
#include "specials/special_pieces.h"

namespace ostrel {
namespace {

// Any negative number would do, since expected() leaves such cells out of the map.
constexpr int kUntouched = -1;
// Must agree with the number in kCrates. It is more than the four crates that any test here draws,
// so clearing them does not win the level in the middle of a measurement.
constexpr int kCrateGoal = 9;
constexpr std::string_view kCrates = "key c NMB1\ngoals NMB1:9";

// Distance in king's moves, which makes squares: from (4, 4) to (6, 5) it is 2.
int reach(Cell a, Cell b) {
    return std::max(std::abs(a.row - b.row), std::abs(a.col - b.col));
}

// Distance without diagonals: from (4, 4) to (6, 5) it is 3.
int steps(Cell a, Cell b) {
    return std::abs(a.row - b.row) + std::abs(a.col - b.col);
}

// The frame in which a line's wave from `from` hits `at`: three to wind up, then two a cell, outward, the
// lower side first. `gap` is a place that the wave does not visit.
int waveFrame(int from, int at, int gap = -1) {
    // Ranks the places in visiting order: from 4, the places 4, 3, 5, 2, 6 get 0, 1, 2, 3, 4.
    const auto turn = [from](int place) { return 2 * std::abs(place - from) - (place < from ? 1 : 0); };
    int visited = 0;
    // Counts the places visited up to and including `at`, the firing one among them. From 4, place
    // 3 is second and is hit in frame 3 + 2 * 2 = 7, and place 6 is fifth, in frame 13. With a gap
    // at 5 it becomes fourth and is hit in frame 11.
    for (int place = 0; place < 9; ++place) visited += place != gap && turn(place) <= turn(at) ? 1 : 0;
    return 3 + 2 * visited;
}

// The parameter is the cell that fires. In a combination, the piece is dragged there from the right.
class Firing : public FiringTest, public testing::WithParamInterface<Cell> {
protected:
    void combineWith(char dragged, char partner, std::string_view header = {}) {
        playCalm({{beside, dragged}, {centre, partner}}, header);
        combine(beside, centre);
    }
    bool isPair(Cell cell) const { return cell == centre || cell == beside; }

    const Cell centre = GetParam();
    // Initialised from centre, so it has to stay declared after it.
    const Cell beside = centre.right();
};

// In the corner a wave has only one side to visit and the squares are cut off by the edges, which
// the middle cell does not show.
INSTANTIATE_TEST_SUITE_P(MiddleAndCorner, Firing, testing::Values(Cell{4, 4}, Cell{0, 0}));

TEST_P(Firing, Row) {
    playCalm({{centre, '-'}});
    fire(centre);
    // The last cell of a line is hit in frame 21, and the longer watch also catches pieces that
    // leave when they should not. The firing piece has a case of its own, since it goes in frame 3
    // and waveFrame would give 5.
    EXPECT_EQ(watch(45), expected([&](Cell c) {
                  return c == centre ? 3 : c.row == centre.row ? waveFrame(centre.col, c.col) : kUntouched;
              }));
    expectRedsCreditedOnce();
}

TEST_P(Firing, Column) {
    playCalm({{centre, '|'}});
    fire(centre);
    EXPECT_EQ(watch(45), expected([&](Cell c) {
                  return c == centre ? 3 : c.col == centre.col ? waveFrame(centre.row, c.row) : kUntouched;
              }));
    expectRedsCreditedOnce();
}

TEST_P(Firing, Bomb) {
    playCalm({{centre, '*'}});
    fire(centre);
    // The maps must be equal, so an extra entry fails as well: the bomb itself must not be seen
    // leaving during the watch.
    EXPECT_EQ(watch(40),
              expected([&](Cell c) { return c != centre && reach(c, centre) <= 2 ? 12 : kUntouched; }));
    expectRedsCreditedOnce();
}

TEST_P(Firing, PlaneStrikesItsNeighboursAndThenTheGoal) {
    const Cell crate{7, 7};
    playCalm({{centre, '+'}, {crate, 'c'}}, kCrates);
    const float flight = distance(positionOf(centre), positionOf(crate)) * 0.045f + 0.5f;
    fire(centre);
    // The 0.1 s before the flight is 6 frames, and 4 are spare for the landing.
    Departures gone = watch(6 + static_cast<int>(flight * 60) + 4);
    // If the crate never left, the lookup inserts a 0 and the check fails. One frame of tolerance
    // absorbs the rounding of a time to whole frames; the crate is then erased so that the rest
    // can be compared exactly.
    EXPECT_NEAR(gone[crate], (0.1f + flight + 0.02f) * 60, 1);
    gone.erase(crate);
    EXPECT_EQ(gone, expected([&](Cell c) { return steps(c, centre) == 1 ? 12 : kUntouched; }));
    expectRedsCreditedOnce();
}

TEST_P(Firing, ColourBombTakesThePartnersColourAllAtOnce) {
    // F is not among the five colours of the calm pattern, so these four are the only targets.
    playCalm({{centre, 'G'}, {beside, 'F'}, {{8, 0}, 'F'}, {{6, 6}, 'F'}, {{2, 8}, 'F'}});
    combine(centre, beside);
    // The swap's 0.15 s, 0.1 s to choose, a beam for each of the four, and half a second.
    constexpr int kStrike = 9 + 6 + 4 * 6 + 30;
    // The strike falls in frame 69. Two more frames let a late piece show up with its real frame.
    const Departures gone = watch(kStrike + 2);
    EXPECT_EQ(
        gone,
        (Departures{
            {centre, kStrike}, {beside, kStrike}, {{8, 0}, kStrike}, {{6, 6}, kStrike}, {{2, 8}, kStrike}}));
    expectRedsCreditedOnce();
}

TEST_P(Firing, LineAndLine) {
    combineWith('-', '|');
    EXPECT_EQ(watch(50), expected([&](Cell c) {
                  if (isPair(c)) return 6;
                  // The dragged piece has left its place beside the centre, so the row's wave
                  // passes over it and the cells further right are hit two frames sooner. The
                  // column has no such gap.
                  if (c.row == centre.row) return 6 + waveFrame(centre.col, c.col, beside.col);
                  return c.col == centre.col ? 6 + waveFrame(centre.row, c.row) : kUntouched;
              }));
    expectRedsCreditedOnce();
}

TEST_P(Firing, LineAndBomb) {
    combineWith('-', '*');
    EXPECT_EQ(watch(75), expected([&](Cell c) {
                  if (isPair(c)) return kUntouched;  // gone before the watch began
                  std::vector<int> frames;
                  // Three rows and three columns each send a wave, and a cell on both goes with
                  // the earlier one. With the centre at (4, 4), cell (5, 4) is hit in frame 5 by
                  // its row and 9 by its column, so it leaves in 30 + 5 = 35.
                  if (std::abs(c.row - centre.row) <= 1) {
                      frames.push_back(waveFrame(centre.col, c.col, c.row == centre.row ? beside.col : -1));
                  }
                  if (std::abs(c.col - centre.col) <= 1) frames.push_back(waveFrame(centre.row, c.row));
                  return frames.empty() ? kUntouched : 30 + std::ranges::min(frames);
              }));
    expectRedsCreditedOnce();
}

TEST_P(Firing, BombAndBomb) {
    combineWith('*', '*');
    EXPECT_EQ(watch(110), expected([&](Cell c) {
                  // The square of reach 4 is the whole board from the middle, but only five by
                  // five from the corner.
                  return isPair(c) ? 90 : reach(c, centre) <= 4 ? 96 : kUntouched;
              }));
    expectRedsCreditedOnce();
}

TEST_P(Firing, PlaneAndPlaneSendThreeToDifferentCells) {
    playCalm({{centre, '+'}, {beside, '+'}, {{8, 8}, 'c'}, {{7, 6}, 'c'}, {{2, 8}, 'c'}, {{8, 3}, 'c'}},
             kCrates);
    combine(beside, centre);
    EXPECT_EQ(watch(50),
              expected([&](Cell c) { return steps(c, centre) == 1 && !isPair(c) ? 12 : kUntouched; }));
    EXPECT_EQ(count("NMB1"), 4) << "none lands before the gate, the unfolding and the shortest flight";
    watch(32);
    // Three planes and four crates: if two planes had chosen the same crate, more than one would
    // be left.
    EXPECT_EQ(count("NMB1"), 1);
    expectRedsCreditedOnce();
}

TEST_P(Firing, PlaneCarriesALineOrABombToWhereTheGoalsAre) {
    struct Case {
        char cargo;
        std::vector<Cell> crates;
    };
    // Each set of crates fits one blast of its cargo: a shared row, a shared column, or three
    // corners of a square that only a bomb landing on (6, 6) covers whole.
    const std::vector<Case> cases{
        {'-', {{7, 6}, {7, 8}}},
        {'|', {{6, 7}, {8, 7}}},
        {'*', {{4, 8}, {8, 8}, {8, 4}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.cargo);
        Drawing drawn{{centre, test.cargo}, {beside, '+'}};
        for (const Cell crate : test.crates) drawn[crate] = 'c';
        playCalm(drawn, kCrates);
        combine(beside, centre);
        // Pieces fall into the take-off's gaps as the plane lands, so only the columns beyond them are
        // compared.
        wait(0.8);
        while (count("NMB1") > 0 && SkillManager::insance->busy()) wait(1.0 / 60);
        // The loop above also ends when the specials fall idle, so a plane that missed fails here
        // instead of hanging the test.
        EXPECT_EQ(count("NMB1"), 0);
        if (test.cargo == '*') {
            for (const Cell cell : board_view::level().cells()) {
                if (reach(cell, {6, 6}) <= 2 && cell.col > beside.col)
                    EXPECT_EQ(codeAt(cell), "") << cell.row << ',' << cell.col;
            }
        }
        settle();
        EXPECT_EQ(goalLeft("NMB1"), kCrateGoal - std::ssize(test.crates));
    }
}

TEST_P(Firing, ColourBombTurnsAColourIntoItsPartnersKind) {
    for (const auto& [partner, kind] :
         {std::pair{'-', SkillType::H_SKILL}, std::pair{'*', SkillType::L_SKILL},
          std::pair{'+', SkillType::X_SKILL}}) {
        SCOPED_TRACE(partner);
        combineWith('G', partner);
        std::array<int, kColourCount> colours{};
        for (const Ref<Obj>& each : board_view::board().pieces()) {
            if (each->isPlain()) ++colours.at(each->data.type);
        }
        // Counted before any frame has run, while the calm pattern is still whole.
        const int targets = std::ranges::max(colours) + 1;  // the most numerous colour, and the partner
        // Six frames to choose, six for each beam and one short of half a second: with 17 targets,
        // 6 + 102 + 29 = 137 frames in which nothing may leave. The first departures must then
        // come within the next eight.
        EXPECT_TRUE(watch(6 + 6 * targets + 29).empty()) << "nothing goes until every beam has arrived";
        const auto converted =
            std::ranges::count_if(board_view::board().pieces(), [kind = kind](const Ref<Obj>& each) {
                // A line partner may produce rows and columns, so both count as its kind.
                return each->data.skillType == kind ||
                       (kind == SkillType::H_SKILL && each->data.skillType == SkillType::V_SKILL);
            });
        EXPECT_EQ(converted, targets);
        EXPECT_FALSE(watch(8).empty());
        expectRedsCreditedOnce();
    }
}

TEST_P(Firing, TwoColourBombsClearRingByRingAndFireNothing) {
    playCalm({{centre, 'G'}, {beside, 'G'}, {{2, 2}, '*'}});
    combine(beside, centre);
    // The rings go six frames apart: next to the centre in frame 174, and the far corner in 192
    // from the middle or 216 from the corner. The drawn bomb must leave with its own ring, and any
    // blast from it would put other cells out of step.
    EXPECT_EQ(watch(230),
              expected([&](Cell c) { return isPair(c) ? kUntouched : 168 + 6 * reach(c, centre); }));
    expectRedsCreditedOnce();
}

}  // namespace
}  // namespace ostrel
