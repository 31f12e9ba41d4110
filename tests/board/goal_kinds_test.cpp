/*
 * Builds one small level for each pair of goal and item and lets the automatic player finish it,
 * expecting a win. The goal lines and the item are pasted into one level text, so a further kind
 * needs just another pair.
 */
#include "drive/bot.h"
#include "support/board_fixture.h"

namespace ostrel {
namespace {

using GoalKindTest = BoardTest;

// Each goal is all that its board holds, so one lost credit makes the level unwinnable.
TEST_F(GoalKindTest, EveryItemOfEveryKindIsCredited) {
    // Key a covers a two by two block. That is four single items, matching the goals that ask for
    // 4, but one object for P2x2.
    const std::pair<const char*, const char*> cases[] = {
        {"kind 1\ngoals NDD1", "tile:NDD1"},
        {"kind 2\ngoals P2x2", "tile:ICE2 collect:P2x2"},
        {"kind 3\ngoals J", "J cover:GEL2"},
        {"kind 4\ngoals H:4", "H"},
        {"kind 5\ngoals S4", "S2"},
        {"kind 6\ngoals CM", "CM"},
        {"kind 7\ngoals YU1:4", "YU1"},
        {"kind 8\ngoals MB:4", "MB"},
        {"goals NDC1:4", "tile:NDC2 lock:A9"},
        {"goals NDC1:4", "tile:NDC1 curtain"},
        {"goals NTS:4", "cover:NTS1"},
        {"goals NHTOP:4", "cover:NHTOP"},
    };
    for (const auto& [goal, item] : cases) {
        load(
            fmt::format("{}\nmoves 200\ncolours ABCD\nassist 30\nkey a {}\nboard\n"
                        "......\n......\n..aa..\n..aa..\n......\n......",
                        goal, item));
        EXPECT_EQ(nameOf(autoplay(driver, {}).result), "won") << item;
    }
}

}  // namespace
}  // namespace ostrel
