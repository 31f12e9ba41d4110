/*
 * Covers what the game does while the player is idle, and the praise shown for long cascades.
 * Boards are built from calmLevel() with a few pieces drawn in, and the checks come just before
 * and just after the expected moment, so the waits depend on the delay before play opens. The
 * praise test sets the combo count by hand and needs no real cascade.
 */
#include <set>

#include "engine/engine.h"
#include "play/level_display.h"
#include "play/level_play.h"
#include "resolution/removal.h"
#include "specials/firing_fixture.h"

namespace ostrel {
namespace {

using Hints = FiringTest;

// The frame may not have been created yet, which counts as not showing.
bool hintShows() {
    const Ref<Node>& frame = GameManager::instance->warnKuang1;
    return frame && frame->active();
}

TEST_F(Hints, TheStrongestSwapIsFramedAfterTwoSeconds) {
    Drawing drawn;
    // Each board keeps the swaps of those before it.
    const std::vector<std::pair<Drawing, std::set<Cell>>> cases{
        {{{{0, 0}, 'F'}, {{0, 1}, 'F'}, {{0, 3}, 'F'}}, {{0, 2}, {0, 3}}},
        {{{{3, 4}, 'F'}, {{3, 5}, 'F'}, {{3, 7}, 'F'}, {{2, 6}, 'F'}}, {{2, 6}, {3, 6}}},
        {{{{8, 0}, 'F'}, {{8, 1}, 'F'}, {{8, 3}, 'F'}, {{8, 4}, 'F'}, {{7, 2}, 'F'}}, {{7, 2}, {8, 2}}},
        {{{{6, 8}, '-'}, {{7, 8}, '+'}}, {{6, 8}, {7, 8}}}};
    // The boards add in turn a line of three, of four and of five, and then two special pieces
    // side by side. Since the weaker swaps stay available, framing the right pair proves the
    // ranking.
    for (const auto& [added, swap] : cases) {
        drawn.insert(added.begin(), added.end());
        load(calmLevel(drawn));
        // The hint is due at about 2.4 seconds: 0.4 until play opens and two of idleness. The
        // checks at 2.3 and 2.6 enclose that moment.
        wait(2.3);  // play opens after 0.4 s
        EXPECT_FALSE(hintShows());
        wait(0.3);
        ASSERT_TRUE(hintShows());
        const GameManager& game = *GameManager::instance;
        // Compared as a set, since it does not matter which of the two pieces is held first.
        EXPECT_EQ((std::set<Cell>{game.warnObj1->data.pos, game.warnObj2->data.pos}), swap);
    }
    swap({0, 3}, {0, 2});
    EXPECT_FALSE(hintShows());
}

TEST_F(Hints, ADeadBoardIsShuffledUnlessASpecialPieceCanBeTapped) {
    // A is an ordinary piece and k a row special under a cover, which cannot be tapped, so both
    // boards are dead. The bare '-' can be tapped, and its board must stay as it is.
    for (const auto& [drawn, shuffled] :
         {std::pair{'A', true}, std::pair{'k', true}, std::pair{'-', false}}) {
        load(calmLevel({{{0, 0}, drawn}}, "key k special:row cover:B"));
        const std::string before = pieces();
        wait(3.3);
        EXPECT_EQ(pieces(), before);
        wait(0.3);
        EXPECT_EQ(pieces() != before, shuffled) << drawn;
        settle();
    }
}

TEST_F(Hints, PraiseGrowsWithTheCascadeAndAlternatesInTheMiddle) {
    playCalm({{{0, 0}, '-'}});
    for (const auto& [steps, word] : std::vector<std::pair<int, std::string_view>>{
             {4, ""}, {5, "Good"}, {7, "Perfect"}, {14, "Great"}, {15, "Unbelievable"}}) {
        RemoveManager::instance->comboCount = steps;
        GameManager::instance->combosound();
        // The Ref turns empty once the word's object is gone, which is how the check after two
        // seconds sees that it was removed.
        const Ref<Animator> shown = GameUI::instance->animation_Good;
        EXPECT_EQ(shown ? shown->state() : "", word);
        wait(2);
        EXPECT_FALSE(shown);
    }
}

}  // namespace
}  // namespace ostrel
