/*
 * Lets the bot play whole levels and checks how they end: won for each kind of goal, lost when the
 * moves run out, or stalled. BotTest plays in the fixture's game and examines the board at each
 * rest. The determinism test builds its own drivers instead, and compares whole games by a hash of
 * what their boards showed.
 */
#include "drive/bot.h"

#include "drive/board_control.h"
#include "drive/commands.h"
#include "engine/engine.h"
#include "play/level_play.h"
#include "support/board_fixture.h"

namespace ostrel {
namespace {

using Result = BotReport::Result;

class BotTest : public BoardTest {
protected:
    using BoardTest::BoardTest;

    // Unless the caller brings its own onSettled, each rest of the board is checked for faults,
    // with the pieces printed on failure. A caller's hook replaces that check.
    BotReport playOut(BotOptions options = {}) {
        if (!options.onSettled) options.onSettled = [] { EXPECT_EQ(boardFaults(), "") << pieces(); };
        return autoplay(driver, options);
    }
};

// Seven columns, with five open rows above the ones given.
std::string levelWith(std::string_view head, std::string_view lastRows) {
    // The head goes in after the common settings, and `lastRows` brings its own line breaks, with
    // a space to start each further row.
    return fmt::format("moves 60\n colours ABCD\n assist 30\n {}\n board\n{}{}", head,
                       " .......\n .......\n .......\n .......\n .......\n ", lastRows);
}

TEST_F(BotTest, WinsALevelOfEveryGoalKind) {
    const std::pair<std::string_view, std::string_view> levels[] = {
        {"kind 1\n goals NDD1\n key c tile:NDD1", "..ccc..\n _....._"},
        {"kind 2\n goals P2x2\n key i tile:ICE2 collect:P2x2", "..ii...\n ..ii..."},
        {"kind 3\n goals J\n key p J cover:GEL2", ".......\n .p...p."},
        {"kind 4\n goals H:2", "..H.H..\n .......\n .......\n ......."},
        {"kind 5\n goals S4\n key s S1", ".......\n .s...s."},
        {"kind 6\n goals CM\n key b CM", "..bb...\n ..bb..."},
        {"kind 7\n goals YU1:3\n key y YU3", ".y.y.y.\n ......."},
        {"kind 8\n goals MB:3\n key m MB2", ".......\n .m.m.m."},
        {"kind 9\n goals A:20 NDC1:3 NTS:1 NXN:1\n key g tile:NDC2\n key s cover:NTS1\n key p NXN",
         ".s...p.\n ..ggg.."},
        {"kind 10\n goals A:20 B:20", "......."},
        {"kind 11\n goals NGB:0\n spawn NGB:10 3", "......."},
    };
    for (const auto& [head, rows] : levels) {
        load(levelWith(head, rows));
        EXPECT_EQ(playOut().result, Result::Won) << head;
        // All the levels run in one game, so the board must come to rest before the next is
        // loaded.
        settle();
    }
}

TEST_F(BotTest, PrefersWhatTheGoalNeeds) {
    // One swap matches the crabs, and another the starfish.
    for (const std::string goal : {"A", "B"}) {
        // With one move and a goal of three, only the right swap wins. In the last row, swapping C
        // with the A after it lines up three A's, and swapping D with the B after it lines up
        // three B's.
        play("moves 1\n goals " + goal + ":3\n board\n XXXXXXXXX\n AACAXBBDB");
        EXPECT_EQ(playOut().result, Result::Won) << goal;
        relaunch();
    }
}

TEST_F(BotTest, TellsALossFromAStall) {
    play(levelWith("goals A:999", "......."));
    const BotReport report = playOut({.duringCascades = true, .secondsPerMove = BotOptions::kHumanPace});
    EXPECT_EQ(report.result, Result::Lost);
    // The bot must use up all 60 moves that levelWith() grants, since the goal of 999 is not met
    // by then.
    EXPECT_EQ(report.movesMade, 60);
    EXPECT_GE(report.seconds, 60 * BotOptions::kHumanPace);

    relaunch();
    play(levelWith("goals A:999", "......."));
    // The same level, but with this flag left on the bot ends with Stalled instead of playing on
    // to a loss.
    GameManager::instance->skillPlayIng = true;
    EXPECT_EQ(playOut().result, Result::Stalled);
}

// Everything that the board shows at each rest of one game, and when.
std::size_t hashOfGame(std::uint64_t seed) {
    Driver driver({.seed = seed});
    driver.launch();
    const std::string source =
        levelWith("goals A:150 NMB1:2\n key m NMB3\n key g tile:NDC2", ".G.*.+.\n .mgggm.");
    startLevel(driver, pack::parseLevels(source, "the test's level", gameVocabulary()).at(0));
    std::string history;
    // The frame number is part of each entry, so two games that show the same boards at different
    // times still differ.
    autoplay(driver, {.onSettled = [&history] {
                 history += fmt::format("{} {}\n", frameNumber(), printed(boardState()));
             }});
    // Guards the comparison: games with hardly any rests would give histories too short to prove
    // anything.
    EXPECT_GT(std::ranges::count(history, '\n'), 5);
    return std::hash<std::string>{}(history);
}

// Seed 8 is played between the two games of seed 7, so anything that one game leaves behind to
// change the next would show. That its hash differs proves that the seed matters at all.
TEST(Determinism, OneSeedGivesOneGame) {
    const std::size_t first = hashOfGame(7);
    EXPECT_NE(hashOfGame(8), first);
    EXPECT_EQ(hashOfGame(7), first);
}

}  // namespace
}  // namespace ostrel
