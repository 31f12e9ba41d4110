/*
 * Checks the ranking first as plain text and rows, then the panel that shows it. The first part
 * puts the player into a parsed board and compares the order of names. The second opens the panel
 * from home, waits for the built-in board and then sends another through the host.
 */
#include "platform/social/leaderboard.h"

#include "platform/social/ranking.h"
#include "support/panel_fixture.h"

namespace ostrel {
namespace {

using testing::Contains;
using testing::Not;

// The player's name is a star, so the joined names show the place at a glance.
std::string namesWithPlayer(std::string_view board, int level) {
    std::string names;
    for (const ranking::Entry& row : ranking::withPlayer(ranking::parse(board), {"me", "*", level}))
        names += row.name;
    return names;
}

TEST(Ranking, PlacesThePlayer) {
    struct Case {
        const char* board;
        int level;
        const char* rows;
    };
    // On a tie the player goes below: 20 against B's 20 gives AB*C. A player who would come last
    // is left out. An old row of the player's is replaced, and moves up if the level has grown.
    for (const Case& c : {
             Case{"1,A,,30|2,B,,20|3,C,,10", 40, "*ABC"},
             Case{"1,A,,30|2,B,,20|3,C,,10", 20, "AB*C"},
             Case{"1,A,,30|2,B,,20|3,C,,10", 10, "ABC"},
             Case{"1,A,,30|me,Old,,20|3,C,,10", 5, "A*C"},
             Case{"1,A,,30|2,B,,20|me,Old,,10|4,D,,5", 25, "A*BD"},
             Case{"||1,A,,30|2,,,25|3,B,,many|4,C,9|,,,|", 10, "A*C"},
             Case{"1,A,,30|2,Ostrel,,20", 25, "A*Beachcomber"},
         }) {
        EXPECT_EQ(namesWithPlayer(c.board, c.level), c.rows) << c.board << " at " << c.level;
    }
}

class LeaderboardTest : public PanelsTest {
protected:
    static float listHeight() {
        return findLive<ScrollView>(PhbUI::action->node()).at(0)->content().size().y;
    }
    static auto rowCount() { return findLive<PhbItem>().size(); }
};

TEST_F(LeaderboardTest, FallsBackOnTheBuiltInBoardAndThenShowsWhateverArrives) {
    UserData::DB_PhbName.set("Ada");
    goHome(2);
    drive("click MainBtn::OnClickBtn 5\n wait 2.5");
    EXPECT_EQ(rowCount(), 0);
    wait(1);
    EXPECT_EQ(rowCount(), 51);
    // Each row takes 130 and the rest of the list 250: 51 rows make 6880, and 50 make 6750.
    EXPECT_EQ(listHeight(), 6880);

    drive("set PassLevel 100\n click MainBtn::OnClickBtn 5");
    EXPECT_EQ(rowCount(), 50);
    EXPECT_EQ(listHeight(), 6750);

    // The open panel is filled anew without another click: the two rows sent and the player's own.
    drive("native fishdd 1,<color=#ff0000>Red</color>,,300|2,Low,,7");
    EXPECT_EQ(rowCount(), 3);
    EXPECT_THAT(labels(), Contains("<color=#ff0000>Red</color>"));
    EXPECT_THAT(labels(), Contains("Ada"));
    EXPECT_THAT(labels(), Not(Contains("Moonjelly")));
}

}  // namespace
}  // namespace ostrel
