// Games on random boards that are thick with special pieces, covers and holes. For a long run:
//
//     OSTREL_CROWDED_GAMES=1000 ostrel-tests --gtest_filter='CrowdedBoards.*'
//
// OSTREL_CROWDED_FIRST names the first game. Each is a function of its number, so one can be replayed alone.
#include <cstdlib>
#include <functional>

#include "data/level_counters.h"
#include "data/user_data.h"
#include "drive/board_control.h"
#include "drive/bot.h"
#include "engine/engine.h"
#include "play/level_display.h"
#include "play/level_play.h"
#include "resolution/board_view.h"
#include "resolution/effects.h"
#include "resolution/gravity.h"
#include "specials/booster_bar.h"
#include "specials/special_pieces.h"
#include "support/board_fixture.h"

namespace ostrel {
namespace {

// Gives the fallback both when the variable is unset and when parseInt finds no number in its
// text.
int fromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe)
    return value != nullptr ? parseInt(value).value_or(fallback) : fallback;
}

// Writes the source of one level from its number: the fixed keys, the test's rules, the colours,
// then the drawing with its top row first.
std::string crowdedLevel(int number, std::string_view rules) {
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
        key j tile:NDD1
        assist 60)";
    // Each character is as likely as any other.
    constexpr std::string_view kCrowd = "--||***++++GGndgfsrpbcttjk__X";
    // The number is the only seed, and the draws come in a fixed order: rows, columns, crowding,
    // then two for each cell whatever they decide. One more draw anywhere changes every later one,
    // and with it the board that a number stands for.
    Random random(number);
    // The engine's upper bound is exclusive, so one is added: pick(6, 9) can give 9.
    const auto pick = [&random](int min, int max) { return random.integer(min, max + 1); };
    const int rows = pick(6, 9);
    const int cols = pick(6, 9);
    const int crowdedPercent = pick(25, 70);
    std::string source =
        fmt::format("{}\n{}\ncolours {}\nboard\n", kKeys, rules, number % 3 == 0 ? "ABCD" : "ABCDE");
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            // Repeats in kCrowd act as weights. Four of its 29 characters are '+', so about one
            // drawn piece in seven is a plane.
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

// Plays a run of numbered boards, each in a freshly launched game, and lets one bad game fail
// without ending the run.
class CrowdedBoards : public BoardTest {
protected:
    void forEachGame(const std::function<std::string_view(int)>& rules,
                     const std::function<void(int)>& playGame) {
        // Lives as long as the loop. ADD_FAILURE does not stop the test, and the trace in force at
        // that moment adds the game's number and drawing to the logged line.
        const LogListener naming([](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) ADD_FAILURE() << line;
        });
        const int first = fromEnvironment("OSTREL_CROWDED_FIRST", 1);
        // One past the last game: games 1 to 16 by default, while a first of 37 with a count of 1
        // plays only game 37.
        const int end = first + fromEnvironment("OSTREL_CROWDED_GAMES", 16);
        for (int game = first; game < end; ++game) {
            const std::string source = crowdedLevel(game, rules(game));
            // Set before the launch so that a failure in loading is named too. The cut at
            // "\nboard" leaves out the keys and rules, and crowdedLevel writes that line in every
            // source.
            SCOPED_TRACE(fmt::format("game {}:{}", game, source.substr(source.find("\nboard"))));
            relaunch();
            load(source);
            // An exception ends this game only. The text after it is built at that moment, so it
            // shows the board and the gates as they stood when the game gave up.
            EXPECT_NO_THROW(playGame(game)) << pieces() << '\n' << gates() << boardFaults();
        }
    }
};

TEST_F(CrowdedBoards, EveryGameEndsWithoutAnErrorOrAStall) {
    // A and B are in both the four-colour and the five-colour palette, so either goal can be fed
    // by refills in every game.
    forEachGame([](int) { return "moves 12\ngoals A:150 B:150"; },
                [this](int game) {
                    // The bot is seeded with the game's number too, or a replay would get the same
                    // board but other moves. Even games also let it move during cascades.
                    const BotReport report =
                        autoplay(driver, {.seed = static_cast<std::uint64_t>(game),
                                          .duringCascades = game % 2 == 0,
                                          .onSettled = [] { EXPECT_EQ(boardFaults(), "") << pieces(); }});
                    // Raised as an error so that forEachGame prints the pieces and the gates.
                    if (report.result == BotReport::Result::Stalled) fail("stalled");
                });
}

// Swipes, taps and boosters as fast as the board takes them, with no regard for what it is doing.
TEST_F(CrowdedBoards, AfterAFlurryOfTouchesNothingIsLeftHeldOrHanging) {
    const auto rules = [](int game) {
        return game % 4 == 0 ? "kind 11\nmoves 99\ngoals NGB:1" : "moves 99\ngoals A:999";
    };
    forEachGame(rules, [this](int game) {
        Random random(game);
        for (int touch = 0; touch < 40; ++touch) {
            // Too short for a long cascade to end, so touches also land while pieces are falling
            // or firing.
            wait(random.real(0.3f, 0.6f));
            const Cell cell{random.integer(0, board_view::rows() - 1),
                            random.integer(0, board_view::cols() - 1)};
            // Actions 0 to 2 select a booster and then tap, 3 and 4 only tap, and from 5 on the
            // piece is swapped, upward for even numbers and to the right for odd ones.
            const int action = random.integer(0, 12);
            if (action < 3) {
                UserData::DB_PropsSkill(static_cast<PropsSkillType>(action), true, 1);
                GameUI::instance->RefreshPropsSkill();
                GameUI::instance->propsSkills.at(action)->OnPointerClick();
            }
            if (action < 5) {
                tap(cell);
            } else {
                swap(cell, action % 2 == 0 ? cell.up() : cell.right());
            }
        }
        settle();
        if (GameUI::instance->isLost) return;
        // A board at rest must not change when gravity is asked to look again. A difference means
        // that settle returned while a piece still had somewhere to fall.
        const std::string rested = pieces();
        DropManager::instance->StartDetectDrop();
        wait(0.1);
        EXPECT_EQ(pieces(), rested) << "gravity was owed";
    });
}

}  // namespace
}  // namespace ostrel
