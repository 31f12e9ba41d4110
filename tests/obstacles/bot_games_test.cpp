// Whole games, played by the bot. OSTREL_MIXED_GAMES sets how many random boards it plays, and
// OSTREL_FIRST_SEED where it starts; a failure prints its seed and its level.
#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "support/board_fixture.h"
#include "support/source_tree.h"

namespace ostrel {
namespace {

// Each without its `level` line.
std::vector<std::string> familyLevels() {
    // The lines before the first `level` line belong to no level and are dropped. Each `level`
    // line starts a new entry, and the lines under it are joined again with their newlines, ready
    // for load().
    std::ifstream file(sourcePath("tests/obstacles/families.levels"));
    std::vector<std::string> levels;
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with("level ")) {
            levels.emplace_back();
        } else if (!levels.empty()) {
            levels.back() += line + '\n';
        }
    }
    return levels;
}

using FamilyLevelTest = BoardTest;

TEST_F(FamilyLevelTest, TheBotWinsALevelOfEveryFamily) {
    const std::vector<std::string> levels = familyLevels();
    ASSERT_FALSE(levels.empty());
    for (const std::string& level : levels) {
        // Luck can cost it a game, but not three.
        std::string result = "lost";
        // Each attempt loads the level afresh. Only a lost game is played again: any other result
        // ends the loop at once, and the check below then fails unless it is "won".
        for (int attempt = 0; attempt < 3 && result == "lost"; ++attempt) {
            load(level);
            result = drive("autoplay")["result"];
        }
        EXPECT_EQ(result, "won") << level << pieces();
    }
}

// One entry of the mixture: `words` is what its key line says, `goal` the name it is counted
// under, and `rows` by `cols` the cells it covers. Without a `body` every cell gets the head's
// letter. {"NDJ1", "NDJ1", 3, 1, "NDJ0", true} puts NDJ0 in the upper two cells and NDJ1 in the
// lowest.
struct Shape {
    const char* words;
    const char* goal;
    int rows = 1;
    int cols = 1;
    const char* body = nullptr;  // all cells but the head, which is the first, or the last when `headLast`
    bool headLast = false;
};

// clang-format off
constexpr Shape kShapes[] = {
    {"NMB3", "NMB1", 1, 3}, {"NMBA2", "NMBMAX"}, {"NMBMAX", "NMBMAX"}, {"NST2", "NST1", 2, 1}, {"MB2", "MB"},
    {"SJ3", "SJ5", 2, 2}, {"SJ9", "SJ10", 1, 3}, {"MFG2", "NDD1"}, {"NJD", "NJD", 1, 2}, {"NPIG", "NPIG"},
    {"NDL1", "NDL1", 1, 2}, {"NHP2", "NHP1"}, {"NBS2", "NBS1"}, {"NZHUA2", "NZHUA1"}, {"NZZ3", "NZZ1"},
    {"NYZ", "NYZ"}, {"NGB", "NGB"}, {"YU3", "YU1"}, {"NFD", "NFD", 1, 2}, {"NXN", "NXN"}, {"NQW", "NQW", 2, 1},
    {"CM", "A", 2, 2}, {"NPANZI", "NPANZI", 2, 2}, {"NBQL", "NBQL", 2, 2}, {"NTM", "NTM", 2, 2},
    {"NNW", "NXN", 2, 2}, {"NCX", "NDC1", 2, 2}, {"NBP", "NBP", 2, 2}, {"NYS slots:ABCE", "NYS", 2, 2},
    {"NTGH", "NTGH", 2, 2}, {"NCD2", "NCD1", 3, 3}, {"NNT", "NNT", 2, 3}, {"NNT2", "NNT", 3, 1},
    {"NBZ", "NBZ", 1, 3}, {"NBZ2", "NBZ", 2, 1},
    {"NDJ1", "NDJ1", 3, 1, "NDJ0", true}, {"NDJ4", "NDJ1", 1, 4, "NDJ0"},
    {"NXDJ2", "NXDJ1", 3, 1, "NXDJ0"}, {"NXDJ3", "NXDJ1", 1, 3, "NXDJ0", true},
    {"NE", "NE"}, {"NGT", "NGT", 1, 2}, {"NFEID", "NFEID"}, {"NHDJ1", "NHDJ1", 1, 2}, {"NHDJ2", "NHDJ1"},
    {"NMAOZI", "E", 1, 2}, {"NNG", "NNG"}, {"NYC", "NDC1"}, {"MQ", "B"},
    {"NWJJA1 count:4", "A", 2, 1}, {"NWJJB2 count:6", "B", 2, 1}, {"NWJJC3 count:3", "C", 1, 2},
    {"NWJJD4 count:5", "D", 1, 2},
    {"cover:B", "A", 1, 2}, {"cover:GEL2 NJD", "NJD"}, {"cover:NTS NMB2", "NTS"}, {"cover:NWK", "NWK", 2, 2},
    {"tile:NDD1", "NDD1"}, {"floor:N", "C"}, {"floor:R", "D"}, {"special:bomb", "A"}, {"special:plane", "B"},
    {"G", "C"},
};
// clang-format on

// Draws random shapes on a board, each under letters of its own.
class Mixture final {
public:
    // The upper bound of integer() is left out, as the index into kShapes needs, so a board is 7
    // to 9 cells each way and gets 5 to 12 tries. A try that finds no room places nothing. The
    // first one always lands, because the board is still empty, so the level has at least one
    // goal.
    explicit Mixture(int seed) : random_(static_cast<std::uint64_t>(seed)) {
        board_.assign(random_.integer(7, 10), std::string(random_.integer(7, 10), '.'));
        for (int tries = random_.integer(5, 13); tries > 0; --tries) {
            place(kShapes[random_.integer(0, std::size(kShapes))]);
        }
    }

    // Each goal brings its own leading space and each key line its own newline, which is why
    // neither gets a separator here.
    std::string text() {
        return fmt::format("moves {}\ncolours {}\nassist 30\nluck 5\ngoals{}\n{}board\n {}",
                           random_.integer(12, 26), random_.integer(0, 2) == 0 ? "ABCD" : "ABCDE", goals_,
                           keys_, fmt::join(board_, "\n "));
    }

private:
    // Picks one spot and gives up if it is taken, so a crowded board just ends up with fewer
    // shapes. On 7 rows a shape 3 high gets a `top` of 1 to 4, and at 4 it ends on the last row,
    // 6.
    void place(const Shape& shape) {
        // The top row stays clear, so that new pieces can come in.
        const int top = random_.integer(1, static_cast<int>(board_.size()) - shape.rows + 1);
        const int left = random_.integer(0, static_cast<int>(board_.front().size()) - shape.cols + 1);
        for (int row = top; row < top + shape.rows; ++row) {
            if (board_[row].substr(left, shape.cols) != std::string(shape.cols, '.')) return;
        }
        // Every entry comes at most once. The space before and the newline after make it a match
        // of the whole text, so NNT is still let in after NNT2. This has to come before addKey,
        // which would use up a letter.
        if (contains(keys_, fmt::format(" {}\n", shape.words))) return;

        const char head = addKey(shape.words);
        const char body = shape.body != nullptr ? addKey(shape.body) : head;
        // The body fills the whole rectangle first and the head then overwrites its one cell; the
        // other way round the head would be lost.
        for (int row = top; row < top + shape.rows; ++row)
            board_[row].replace(left, shape.cols, shape.cols, body);
        (shape.headLast ? board_[top + shape.rows - 1][left + shape.cols - 1] : board_[top][left]) = head;

        // With the space and the colon, the goal E is not mistaken for the end of NE. A name may
        // stand only once, since a level with two goals of one name is refused, and there are at
        // most four, each asking for 1 to 4.
        const std::string goal = fmt::format(" {}:", shape.goal);
        if (goalCount_ < 4 && !contains(goals_, goal)) {
            goals_ += goal + std::to_string(random_.integer(1, 5));
            ++goalCount_;
        }
    }

    char addKey(std::string_view words) {
        // The letters o and v are missing because a board can use them without a key. The 24 that
        // are left are just enough: 12 tries take two letters each at most, for a head and a body.
        // With more tries or a third letter, at() would throw.
        constexpr std::string_view kLetters = "abcdefghijklmnpqrstuwxyz";
        const char letter = kLetters.at(keyCount_++);
        keys_ += fmt::format("key {} {}\n", letter, words);
        return letter;
    }

    Random random_;
    std::vector<std::string> board_;
    std::string keys_;
    std::string goals_;
    std::size_t keyCount_ = 0;
    int goalCount_ = 0;
};

// A variable that is unset and one that does not hold a number both give `otherwise`.
int environmentNumber(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    return text != nullptr ? parseInt(text).value_or(otherwise) : otherwise;
}

class MixtureTest : public BoardTest, public testing::WithParamInterface<int> {
protected:
    // The same seed draws the level and goes to the board fixture, so one number brings back the
    // whole game.
    MixtureTest() : BoardTest({.seed = static_cast<std::uint64_t>(GetParam())}) {}
};

TEST_P(MixtureTest, TheGameEndsWithoutAnErrorOrAStall) {
    const std::string level = Mixture(GetParam()).text();
    SCOPED_TRACE(level);
    // Winning and losing are both fine here, as a random board may be too hard. Only a game that
    // comes to a standstill fails.
    load(level);
    // Every other game is played without waiting for the board to rest.
    EXPECT_NE(drive(GetParam() % 2 == 0 ? "autoplay hasty" : "autoplay")["result"], "stalled") << pieces();
}

const int kFirstSeed = environmentNumber("OSTREL_FIRST_SEED", 1);
// Range leaves out its end, so the defaults play seeds 1 to 30. To replay seed 17 alone, set
// OSTREL_FIRST_SEED to 17 and OSTREL_MIXED_GAMES to 1.
INSTANTIATE_TEST_SUITE_P(Seeds, MixtureTest,
                         testing::Range(kFirstSeed, kFirstSeed + environmentNumber("OSTREL_MIXED_GAMES", 30)),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace ostrel
