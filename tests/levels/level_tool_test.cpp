/*
 * Tests the tools that check, try out, tune and generate levels, and the workers that run jobs for
 * them. The soundness and trial cases parse level texts in memory. The cases on the fixture use a
 * temporary content folder instead: one Catalogue is handed to the tool, and a second one reads
 * the folder again, so that what reached the disk is checked.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "levels/commands.h"
#include "levels/soundness.h"
#include "levels/trial.h"
#include "levels/workers.h"
#include "support/source_tree.h"
#include "support/temporary_folder.h"

namespace ostrel::levels {
namespace {

using testing::HasSubstr;

// Read from the content folder at the first call and then kept, since the parser and the checker
// both need it.
const pack::LevelVocabulary& words() {
    static const pack::LevelVocabulary vocabulary = pack::vocabularyOfContent(sourcePath("content"));
    return vocabulary;
}

pack::LevelSource parse(const std::string& text) {
    return pack::parseLevels(text, "test", words()).at(0);
}

TEST(LevelSoundness, FindsCellsThatStayEmptyAndGoalsThatCannotBeMet) {
    // Row 0 is the bottom row and new pieces come from above. A whole row of X cuts it off, while
    // a single X is passed at its sides. A goal is also held against what the board can give:
    // three NMB4 meet a goal of 3 NMB1, but not one of 4. An empty flaw marks a sound level.
    const struct {
        const char* level;
        const char* flaw;
    } cases[] = {
        {"goals A:9\nboard\n ...\n XXX\n ...", "no new piece can reach row 0, column 0"},
        {"goals A:9\nboard\n ...\n _XX\n ...", "no new piece can reach row 0, column 1"},
        {"goals A:9\nboard\n ...\n .X.\n ...", ""},
        {"goals A:9\nboard\n ...\n vvv\n ...", ""},
        {"goals A:9\nkey i in:1\nkey e out:1\nboard\n i\n X\n e", ""},
        {"goals A:9\nkey i in:1\nkey e out:1\nboard\n e\n .\n i", "no new piece"},
        {"goals NE:9\nkey e NE\nboard\n ...\n eee\n ...", "no new piece"},
        {"goals NMB1:3\nkey c NMB4\nboard\n ...\n ccc\n ...", ""},
        {"goals NMB1:4\nkey c NMB4\nboard\n ...\n ccc\n ...", "wants 4 NMB1, and there are 3"},
        {"goals NPANZI:11\nkey c NPANZI\nboard\n ...\n cc.\n cc.", "there are 10"},
        {"kind 4\ngoals H:2\nboard\n .H.\n ...", "there are 1"},
        {"goals NHP1:30\nspawn NHP2:20 1\nboard\n ...", ""},
        {"goals F:9\nboard\n ...", "there are 0"},
        {"goals E:9\nkey h NMAOZI\nboard\n ...\n .h.", "hats"},
        {"goals A:9\nmoves 20 l:41\nboard\n ...", "move limit"},
    };
    for (const auto& [level, flaw] : cases) {
        const std::string found = flawOf(parse(level), words());
        EXPECT_THAT(found, HasSubstr(flaw)) << level;
        // Every text contains the empty string, so HasSubstr alone would let a sound level pass
        // with a flaw reported.
        EXPECT_EQ(found.empty(), *flaw == '\0') << level << '\n' << found;
    }
}

constexpr const char* kPlainLevel = R"(level 42 l lbr lc
moves 20
goals A:70
board
  ........
  ........
  ........
  ........
  ........
  ........
  ........
)";

TEST(LevelTrial, OvertimeTellsHowManyMovesWereNeeded) {
    const pack::LevelSource level = parse(kPlainLevel);
    // The 3 moves and the 2 of overtime are all used up, which makes the 5 expected here.
    const Outcome lost = play(level, {.moves = 3, .overtime = 2});
    EXPECT_FALSE(lost.won);
    EXPECT_EQ(lost.movesMade, 5);
    const Outcome won = play(level, {.moves = 3, .overtime = 99});
    EXPECT_TRUE(won.won);
    // The same level was still lost after 5 moves, so a win with more overtime must take longer
    // than that.
    EXPECT_GT(won.movesMade, 5);
    EXPECT_EQ(lost.fault + won.fault, "");
}

TEST(LevelWorkers, ACrashCostsOneJobAndTellsWhereItWas) {
    std::map<std::size_t, JobResult> results;
    const auto job = [](std::size_t index) {
        noteProgress("seed 7");
        // SIGKILL cannot be caught, so the job has to run in a process of its own, or the test
        // would end here too. What remains of the job is its last progress note.
        if (index == 1) std::raise(SIGKILL);
        return std::string(100'000, 'x');
    };
    // The callback fills a map that belongs to the test, so it has to run in the test's own
    // process, not in the one that did the job.
    runJobs(3, 2, job, [&](std::size_t index, const JobResult& result) { results[index] = result; });
    EXPECT_TRUE(results[0].finished && results[2].finished);
    EXPECT_EQ(results[2].text.size(), 100'000U);
    EXPECT_FALSE(results[1].finished);
    EXPECT_EQ(results[1].text, "seed 7: ended by signal 9");
}

// A content folder with the design and the tables, and no levels.
class LevelToolTest : public testing::Test {
protected:
    LevelToolTest() {
        for (const char* part : {"tables", "levels/design"}) {
            std::filesystem::create_directories(content / part);
            std::filesystem::copy(pack::Path(sourcePath("content")) / part, content / part,
                                  std::filesystem::copy_options::recursive);
        }
    }

    TemporaryFolder folder;
    // Must stay below folder: members are initialised in the order of their declaration, and this
    // one asks folder for its path.
    pack::Path content = folder.path();
};

TEST_F(LevelToolTest, TuningChangesOnlyTheMovesAndStarsOfASource) {
    const pack::Path file = content / "levels" / "mine.levels";
    pack::writeFileAtomically(file, std::string("# A note.\n") + kPlainLevel + "level 43\ngoals B:9\n");
    Catalogue catalogue(content);
    // Only level 42 is tuned. Level 43 shares its file and has to come through unchanged.
    ASSERT_TRUE(tune(catalogue, {.slots = {{false, 42}}, .games = 8}));

    // The pattern is anchored at both ends, so it covers the whole file. It expects a stars line
    // that the source did not have and a rewritten moves line; the note, the goals and level 43
    // stay as they were.
    EXPECT_THAT(pack::readFile(file), testing::ContainsRegex("^# A note.\nlevel 42 l lbr lc\nstars [0-9 ]+\n"
                                                             "moves [^\n]+\ngoals A:70\nboard\n[ .\n]+"
                                                             "level 43\ngoals B:9\n$"));
    const pack::LevelSource tuned = Catalogue(content).levels().at({false, 42});
    EXPECT_GE(movesIn("lc", tuned), tuned.moves);
}

TEST_F(LevelToolTest, GeneratedLevelsAreSoundAndUseOnlyWhatHasBeenIntroduced) {
    Catalogue empty(content);
    // Asking for 41 as well is no error: generate succeeds and leaves that slot missing.
    ASSERT_TRUE(generate(empty, {.slots = {{false, 41}, {false, 42}, {false, 43}}, .games = 8}));

    const Catalogue catalogue(content);
    EXPECT_EQ(catalogue.flawIn({false, 41}), "is missing") << "it is laid out by hand";
    for (const Slot slot : {Slot{false, 42}, Slot{false, 43}}) {
        ASSERT_EQ(catalogue.flawIn(slot), "");
        for (const auto& [element, level] : catalogue.design().introductions) {
            // Elements introduced before this slot may be used. For slot 42 one from level 41 is
            // passed over here, while one from 42 or later must not appear in the level's name.
            if (level < slot.number) continue;
            EXPECT_THAT(catalogue.levels().at(slot).name, testing::Not(HasSubstr("of " + element)));
        }
    }
}

}  // namespace
}  // namespace ostrel::levels
