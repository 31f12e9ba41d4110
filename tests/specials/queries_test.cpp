/*
 * Checks how the targets of special pieces are chosen: what a pair combines into, which cells a
 * line, square or ring covers around holes, which colour a colour bomb takes and where a plane
 * goes. Most tests draw a board and call the query directly, without firing anything. Choosing a
 * plane's target changes what the next call returns, so the number and order of those calls
 * matter. The last two tests run a launcher's items over time instead.
 */
#include <set>

#include "engine/engine.h"
#include "play/level_display.h"
#include "resolution/flights.h"
#include "specials/area_queries.h"
#include "specials/firing_fixture.h"
#include "specials/special_pieces.h"
#include "specials/target_choice.h"

namespace ostrel {
namespace {

using Cells = std::vector<Cell>;
using Queries = FiringTest;

TEST(Combinations, EveryPairHasItsKindInEitherOrder) {
    using enum SkillType;
    using Max = SkillTypeMax;
    const std::vector<std::tuple<SkillType, SkillType, Max>> cases{
        {None, C_SKILL, Max::None},       {X_SKILL, X_SKILL, Max::XX7},     {X_SKILL, T_SKILL, Max::XT8},
        {X_SKILL, H_SKILL, Max::XH9},     {X_SKILL, V_SKILL, Max::XV10},    {C_SKILL, C_SKILL, Max::C2Max},
        {C_SKILL, X_SKILL, Max::C3Skill}, {C_SKILL, S_SKILL, Max::C3Skill}, {V_SKILL, V_SKILL, Max::H_V_HV4},
        {H_SKILL, L_SKILL, Max::HL_VL5},  {L_SKILL, T_SKILL, Max::HL_VL6},  {S_SKILL, X_SKILL, Max::HL_VL6}};
    for (const auto& [a, b, kind] : cases) {
        EXPECT_EQ(Ulti::combinationOf(a, b), kind) << nameOf(a) << " + " << nameOf(b);
        EXPECT_EQ(Ulti::combinationOf(b, a), kind) << nameOf(a) << " + " << nameOf(b);
    }
}

TEST(SureMoves, TheFirstTemplateThatFitsIsTaken) {
    const auto plan = Ulti::GetConnectionPos({3, 3}, {{3, 2}, {2, 2}, {4, 2}});
    // Swapping (3, 3) with (3, 2) would complete column 2 from row 2 to row 4. value_or turns a
    // missing plan into a failed comparison instead of an exception.
    EXPECT_EQ(plan.value_or(ShuffleData{}).changePos, (Cell{3, 2}));
    EXPECT_EQ(plan.value_or(ShuffleData{}).targetPos, (std::array<Cell, 3>{{{3, 3}, {2, 2}, {4, 2}}}));
    EXPECT_FALSE(Ulti::GetConnectionPos({3, 3}, {{3, 2}, {2, 2}, {4, 4}}));
}

TEST_F(Queries, ARowSkipsHolesAndAColumnVisitsThem) {
    playCalm({{{4, 3}, '_'}, {{3, 4}, '_'}, {{4, 4}, '-'}});
    // Order matters, because it is the order of the wave: outward, lower side first. The hole at
    // (4, 3) is dropped from the row, while the column below keeps its hole as the second stop.
    EXPECT_EQ(Ulti::GetObjLittleH_Skill_Pos({4, 4}),
              (Cells{{4, 4}, {4, 5}, {4, 2}, {4, 6}, {4, 1}, {4, 7}, {4, 0}, {4, 8}}));
    EXPECT_EQ(Ulti::GetObjLittleV_Skill_Pos({4, 4}).at(1), (Cell{3, 4}));
    EXPECT_EQ(Ulti::getwjj({4, 4}, 3), (Cells{{4, 2}, {4, 1}, {4, 0}}));
}

TEST_F(Queries, AWallOfHolesStopsTwoBombsButNotTheRings) {
    Drawing drawn{{{4, 4}, '-'}};
    for (int row = 0; row < kSide; ++row) drawn[{row, 6}] = '_';
    playCalm(drawn);
    // The holes fill column 6, so only the six columns to their left are covered, nine rows high.
    EXPECT_EQ(Ulti::GetObjBigGround_Tian9_9({4, 4}).size(), 9U * 6);
    std::vector<std::size_t> sizes;
    for (const Cells& ring : SkillManager::CC_SkillDesAllObj({4, 4})) sizes.push_back(ring.size());
    // Full rings would have 8, 16, 24 and 32 cells. The holes take 5 from the second and 2 from
    // each of the last two, and the cells beyond the wall still count.
    EXPECT_EQ(sizes, (std::vector<std::size_t>{8, 11, 22, 30}));
}

TEST_F(Queries, AColourBombChoosesItsColour) {
    // B, D and E each have three pieces in the open; the fourth B lies under the cover drawn as k.
    play("key k B cover:B\nboard\n  BEAG\n  EkCD\n  ABDE\n  CDB-");
    const auto colourAndCount = [](int asked) {
        const Pieces targets = Ulti::GetObj_C_Skill(asked);
        return targets.front()->data.key + std::to_string(targets.size());
    };
    EXPECT_EQ(colourAndCount(1), "B3") << "a covered piece is out of sight";
    EXPECT_EQ(colourAndCount(kColourBombType), "E3") << "the higher colour wins a tie";
    piece({0, 0}).data.objState = ObjState::WaitRemove;
    EXPECT_EQ(colourAndCount(Ulti::kFirstFreeColour), "D3");
}

TEST_F(Queries, PlanesTakeObstaclesThenTheGoalsColourAndNeverShareACell) {
    playCalm({{{4, 4}, '-'}, {{6, 2}, 'c'}}, "key c NMB1");
    EXPECT_EQ(Ulti::GetObjGround_X_Skill(), (Cell{6, 2}));
    const int reds = count("A") - 1;
    std::set<Cell> taken;
    for (int i = 0; i < reds; ++i) {
        const Cell cell = Ulti::GetObjGround_X_Skill();
        EXPECT_TRUE(piece(cell).isPlain() && codeAt(cell) == "A");
        taken.insert(cell);
    }
    // The set drops repeats, so it is as large as the number of calls only if no cell was given
    // twice.
    EXPECT_EQ(std::ssize(taken), reds);
}

TEST_F(Queries, PlanesClearTheWayForAnItem) {
    playCalm({{{8, 8}, '-'}, {{3, 5}, 'x'}}, "key x NXN\ngoals NXN:1");
    std::set<Cell> taken;
    for (int i = 0; i < 3; ++i) taken.insert(Ulti::GetObjGround_X_Skill());
    // The item stands in row 3 of column 5, and the three cells below it are what it must fall
    // through. The line queries that follow choose along the same path.
    EXPECT_EQ(taken, (std::set<Cell>{{0, 5}, {1, 5}, {2, 5}}));
    EXPECT_EQ(Ulti::GetObjGround_H_SkillMax().row, 0);
    EXPECT_EQ(Ulti::GetObjGround_V_SkillMax().col, 5);
}

TEST_F(Queries, ALaunchersItemsConvertOnlyPlainPieces) {
    playCalm({{{4, 4}, '-'}});
    SkillManager::insance->XNFlyTOp({});
    // A special piece that a match has made keeps its colour.
    Pieces madeSpecial;
    // Finds the pieces already chosen for the items and makes them special before the items
    // arrive.
    for (int col = 0; col < kSide; ++col) {
        if (!SkillManager::insance->XNArray(kSide - 1, col)) continue;
        madeSpecial.emplace_back(piece({kSide - 1, col}));
        madeSpecial.back()->data.skillType = SkillType::H_SKILL;
    }
    // Without three chosen pieces the last check would pass with nothing to look at.
    ASSERT_EQ(madeSpecial.size(), 3U);
    wait(2.5);
    EXPECT_EQ(count("NXN"), 3);
    for (const Ref<Obj>& special : madeSpecial) EXPECT_NE(special->data.key, "NXN");
}

TEST_F(Queries, ALaunchersItemsStopSearchingOnceTheLevelIsWon) {
    // There is no plain piece on this full board, so the items find nothing to convert and stay in
    // flight until the win is set.
    play("board\n  -|\n  |-");
    SkillManager::insance->XNFlyTOp({});
    wait(2);
    EXPECT_FALSE(FlyGeneration::instance->idle());
    GameUI::instance->isWin = true;
    wait(0.6);
    EXPECT_TRUE(FlyGeneration::instance->idle());
}

}  // namespace
}  // namespace ostrel
