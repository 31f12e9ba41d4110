// The bot plays random boards that are thick with special pieces, covers and holes. For a long run:
//
//     OSTREL_CROWDED_GAMES=1000 ostrel-tests --gtest_filter='CrowdedBoards.*'
//
// OSTREL_CROWDED_FIRST names the first game. Each is a function of its number, so one can be replayed alone.
#include <cstdlib>

#include "data/level_counters.h"
#include "drive/board_control.h"
#include "drive/bot.h"
#include "engine/engine.h"
#include "play/level_play.h"
#include "resolution/effects.h"
#include "specials/special_pieces.h"
#include "support/board_fixture.h"

namespace ostrel {
namespace {

int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe)
    return value != nullptr ? parseInt(value).value_or(fallback) : fallback;
}

std::string crowdedLevel(int number) {
    constexpr std::string_view kKeys = R"(
        key n cover:B
        key d cover:B1
        key g cover:GEL1
        key f cover:NHTOP
        key s cover:NTS
        key r special:row cover:B
        key p special:plane cover:B1
        key b special:bomb cover:NHTOP
        key c G cover:B
        key t tile:NDC2
        key k NMB1
        moves 12
        assist 60
        goals A:150 B:150)";
    // Each character is as likely as any other.
    constexpr std::string_view kCrowd = "--||***++++GGndgfsrpbcttk__X";
    Random random(number);
    const auto pick = [&random](int min, int max) { return random.integer(min, max + 1); };
    const int rows = pick(6, 9);
    const int cols = pick(6, 9);
    const int crowdedPercent = pick(25, 70);
    std::string source = fmt::format("{}\ncolours {}\nboard\n", kKeys, number % 3 == 0 ? "ABCD" : "ABCDE");
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const char drawn = kCrowd[pick(0, static_cast<int>(kCrowd.size()) - 1)];
            // Refills must be able to get in.
            source += pick(1, 100) <= crowdedPercent && (row > 0 || drawn != 'X') ? drawn : '.';
        }
        source += '\n';
    }
    return source;
}

// What might be holding a stalled game up.
std::string gates() {
    const GameManager& game = *GameManager::instance;
    const SkillManager& specials = *SkillManager::insance;
    return fmt::format(
        "moves {}, paused {}, shuffling {}, firing {}, busy {}, colour bombs {}, planes {}, effects {}\n",
        DataManager::moveStep(), game.gamePaused, game.shufflePlayIng, game.skillPlayIng, specials.busy(),
        specials.isCCSillIng, specials.skillXFlying, !FxGeneration::instance->checkFxingisNull());
}

using CrowdedBoards = BoardTest;

TEST_F(CrowdedBoards, EveryGameEndsWithoutAnErrorOrAStall) {
    const int first = fromEnvironment("OSTREL_CROWDED_FIRST", 1);
    const int end = first + fromEnvironment("OSTREL_CROWDED_GAMES", 16);
    for (int game = first; game < end; ++game) {
        const std::string source = crowdedLevel(game);
        SCOPED_TRACE(fmt::format("game {}:{}", game, source.substr(source.find("\nboard"))));
        const LogListener naming([](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) ADD_FAILURE() << line;
        });
        relaunch();
        load(source);
        const BotReport report =
            autoplay(driver, {.seed = static_cast<std::uint64_t>(game),
                              .duringCascades = game % 2 == 0,
                              .onSettled = [] { EXPECT_EQ(boardFaults(), "") << pieces(); }});
        EXPECT_NE(report.result, BotReport::Result::Stalled) << pieces() << '\n' << gates() << boardFaults();
    }
}

}  // namespace
}  // namespace ostrel
