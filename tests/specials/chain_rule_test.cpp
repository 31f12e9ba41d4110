// What happens when firings meet other special pieces, covers, holes and each other.
#include "data/utilities.h"
#include "engine/engine.h"
#include "obstacles/groups.h"
#include "play/level_play.h"
#include "resolution/board_view.h"
#include "resolution/effects.h"
#include "resolution/removal.h"
#include "specials/firing_fixture.h"
#include "specials/special_pieces.h"

namespace ostrel {
namespace {

using ChainRule = FiringTest;

SkillManager& specials() {
    return *SkillManager::insance;
}

TEST_F(ChainRule, AWaveFiresOldSpecialPiecesButNotYoungOrCoveredOnes) {
    playCalm({{{4, 4}, '-'}, {{4, 1}, '|'}, {{4, 6}, '|'}, {{4, 8}, 'k'}}, "key k special:column cover:B");
    // Stamped with the present time, the piece counts as new and the wave passes it by. Without
    // this it would fire down its column, as the older one at {4, 1} does.
    piece({4, 6}).SkillTime = Ulti::gethaomiao();
    fire({4, 4});
    const Departures gone = watch(42);
    EXPECT_TRUE(gone.contains({8, 1}));
    // The cells in row 5 stand for the two columns: had either special piece fired, they would be
    // gone. The covered one loses its cover and no more.
    for (const Cell kept : {Cell{4, 6}, Cell{5, 6}, Cell{4, 8}, Cell{5, 8}})
        EXPECT_FALSE(gone.contains(kept));
    EXPECT_EQ(coverAt({4, 8}), "");
    expectRedsCreditedOnce();
}

TEST_F(ChainRule, ATapOnAYoungSpecialPieceCostsNoMove) {
    playCalm({{{4, 4}, '-'}});
    const int moves = movesLeft();
    piece({4, 4}).SkillTime = Ulti::gethaomiao();
    tap({4, 4});
    // A second is enough for the piece to stop being young, so the same tap now fires it and costs
    // a move.
    wait(1);
    EXPECT_EQ(movesLeft(), moves);
    tap({4, 4});
    settle();
    EXPECT_EQ(movesLeft(), moves - 1);
}

TEST_F(ChainRule, AWaveOutlivesItsPiece) {
    playCalm({{{4, 4}, '-'}});
    fire({4, 4});
    // The piece goes before its wave has spread, and the whole row must still be cleared.
    RemoveManager::instance->KillObj(piece({4, 4}));
    wait(0.45);
    EXPECT_EQ(row(4), "ooooooooo");
    settle();
}

TEST_F(ChainRule, ColourBombsTakeTurnsAndHoldOffLosing) {
    playCalm({{{4, 4}, '-'}, {{4, 3}, 'G'}, {{4, 5}, 'G'}});
    fire({4, 4});
    // The '-' sets off both colour bombs beside it. The times add up from the firing: beams still
    // run at 1.05 seconds and are over by 1.2, while loseCSkill is still set at 6 and cleared by
    // 6.3.
    wait(1.05);
    EXPECT_TRUE(specials().isCCSillIng) << "the second began half a second after the first";
    wait(0.15);
    EXPECT_FALSE(specials().isCCSillIng);
    wait(4.8);
    EXPECT_TRUE(specials().loseCSkill);
    wait(0.3);
    EXPECT_FALSE(specials().loseCSkill);
    expectRedsCreditedOnce();
}

TEST_F(ChainRule, BeamsWhoseBombVanishesHoldNothingForGood) {
    // The bomb is taken away once right after firing and once with its beams well under way. In
    // both cases the reds must be credited and no effect may go on holding the board.
    for (const double after : {0.05, 0.4}) {
        playCalm({{{4, 4}, 'G'}});
        fire({4, 4});
        wait(after);
        RemoveManager::instance->KillObj(piece({4, 4}));
        expectRedsCreditedOnce();
        EXPECT_TRUE(FxGeneration::instance->checkFxingisNull());
    }
}

TEST_F(ChainRule, ALineCompletedWhileAColourBombFiresIsNotLeftStanding) {
    playCalm({{{8, 8}, 'G'}, {{0, 0}, 'F'}, {{0, 1}, 'F'}, {{0, 3}, 'F'}});
    // This completes the line of F just before the bomb fires. Matches are refused while
    // isCCSillIng is set, so the line has to be found again afterwards.
    combine({0, 3}, {0, 2});
    fire({8, 8});
    settle();
    EXPECT_EQ(count("F"), 0);
}

// The plane goes for the tile, and so lands on whatever stands on it.
TEST_F(ChainRule, APlaneLandingOnAQueuedColourBombFiresNothing) {
    playCalm({{{0, 0}, '+'}, {{7, 7}, 'g'}}, "key g G tile:NDC1");
    fire({0, 0});
    // The plane is already on its way when its target is fired, so both come to the same piece.
    wait(0.1);
    fire({7, 7});
    settle();
    EXPECT_FALSE(GameManager::instance->skillPlayIng);
}

TEST_F(ChainRule, APlaneLandingOnACoveredSpecialPieceHitsTheCover) {
    playCalm({{{0, 0}, '+'}, {{7, 7}, 'k'}}, "key k special:row cover:B1");
    fire({0, 0});
    settle();
    // One layer of the cover goes, from B1 to B, and the special piece beneath stays unfired.
    EXPECT_EQ(coverAt({7, 7}), "B");
    EXPECT_EQ(piece({7, 7}).data.skillType, SkillType::H_SKILL);
}

TEST_F(ChainRule, ConnectedPlanesLeaveTogetherButACoveredOneStays) {
    playCalm({{{4, 4}, '+'}, {{4, 5}, '+'}, {{4, 6}, '+'}, {{5, 4}, 'k'}}, "key k special:plane cover:B1");
    fire({4, 4});
    wait(0.15);
    EXPECT_EQ(row(4).substr(4, 3), "ooo");
    // The covered plane touches the one at {4, 4}, yet neither leaves nor loses a layer of its
    // cover.
    EXPECT_EQ(coverAt({5, 4}), "B1");
    expectRedsCreditedOnce();
}

TEST_F(ChainRule, APlaneWhoseTargetHasGoneFindsAnother) {
    playCalm({{{0, 0}, '+'}, {{8, 8}, 'c'}, {{8, 6}, 'c'}}, "key c NMB1");
    fire({0, 0});
    // Either crate may be chosen, so the test asks which one the plane is flying to and removes
    // that. The other must then be hit for the count to reach 0.
    const Cell first = specials().CheckFindX({8, 8}) ? Cell{8, 8} : Cell{8, 6};
    RemoveManager::instance->KillObj(piece(first));
    settle();
    EXPECT_EQ(count("NMB1"), 0);
}

TEST_F(ChainRule, APlaneDoesNotTurnAwayFromASingleGoal) {
    playCalm({{{0, 0}, '+'}, {{8, 8}, 'm'}}, "key m MB\nkind 8\ngoals MB:1");
    fire({0, 0});
    settle();
    EXPECT_TRUE(won());
}

// On a level with a single goal a carried bomb always goes to the bottom left corner.
TEST_F(ChainRule, ABombCarriedToAHoleGoesOffThere) {
    playCalm({{{0, 0}, '_'}, {{6, 6}, '+'}, {{6, 7}, '*'}, {{8, 8}, 'm'}}, "key m MB\nkind 8\ngoals MB:1");
    combine({6, 6}, {6, 7});
    // The hole has no piece to hit, so {2, 2}, two cells up and two across from it, shows that the
    // bomb went off in the corner.
    EXPECT_TRUE(watch(90).contains({2, 2}));
    settle();
}

TEST_F(ChainRule, TheSixWavesOfALineAndBombHitAnObstacleOnce) {
    playCalm({{{4, 4}, '-'}, {{4, 5}, '*'}, {{5, 6}, 'n'}}, "key n NNT");
    combine({4, 4}, {4, 5});
    wait(1.1);
    // The obstacle lies beside the combined pieces, where waves along rows and columns can cross.
    // A hit for each wave that reaches it would leave max below 3.
    EXPECT_EQ(piece({5, 6})._Obj_NT->max, 3);
}

}  // namespace
}  // namespace ostrel
