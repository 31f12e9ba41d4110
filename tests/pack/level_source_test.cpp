/*
 * Turns level text into grids and game files and checks both, along with the errors for bad text.
 * Nearly everything goes through parse(), which reads the text against the vocabulary of the
 * content folder and then validates the level. One large sample level serves the tests of grids,
 * files and rewriting, so a change to it moves the expected values in all three.
 */
#include "pack/level_source.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "data/container.h"
#include "pack/level_grids.h"
#include "support/source_tree.h"

namespace ostrel::pack {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;

// The content folder is read on the first call only, and every test shares the result.
const LevelVocabulary& words() {
    static const LevelVocabulary vocabulary = vocabularyOfContent(sourcePath("content"));
    return vocabulary;
}

// Gives back the first level alone. Validation is a step of its own, so faults in the wording and
// faults in the drawing both come out of this one call.
LevelSource parse(std::string_view text) {
    LevelSource level = parseLevels(text, "reef.levels", words()).at(0);
    validateLevel(level, words());
    return level;
}

// A plain value holds for both folders and `lc:` overrides it for one: l gets 20 moves and lc gets
// 24. The blocks side by side under `board` are layers of the same 5 by 4 cells.
constexpr std::string_view kEverything = R"(
    level 7 l lc  # a comment
    name "The \"big\" one"
    moves 20 lc:24
    goals NDC1:3 A:10
    stars 1 2 3
    colours AB:3 C:1
    specials X:5 HV:2
    assist 10
    luck 0
    spawn NXN:25 0 2
    key b NYS slots:ABCE
    key w NWJJB2 count:8 order:2
    key l lock:B12
    key c curtain
    key i tile:ICE2 collect:P2x1
    key p in:3
    key q out:3 D special:bomb
    key s SKILLX
    board
      v_Xq.  .....  .....
      bbbbw  ....c  .....
      bbbbw  lll.c  .....
      po-G.  lll..  ...ii
    drops
      s....
      AB...
    step 2 "Swap these" 10 -20 0.5
      .....
      .....
      .....
      ...22
    step 11 "Well done")";

TEST(LevelSource, SpellsOutWhatIsLargerThanACell) {
    const LevelGrids grids(parse(kEverything));
    EXPECT_THAT(grids.floor[0], ElementsAre("D", "N", "R", "W", "X"));
    // Four b's in a row are two pieces, each 2 by 2. The second field numbers the quarters, 1 and
    // 2 above 3 and 4, and the last is the slot's colour counted from A: ABCE gives 0, 1, 2 and 4.
    // For w, count:8 and order:2 end up as the last two fields.
    EXPECT_THAT(grids.obj[1],
                ElementsAre("NYS#1#@#0", "NYS#2#@#1", "NYS#1#@#0", "NYS#2#@#1", "NWJJB2#1#8#2"));
    EXPECT_THAT(grids.obj[2],
                ElementsAre("NYS#3#@#2", "NYS#4#@#4", "NYS#3#@#2", "NYS#4#@#4", "NWJJB2#3#8#2"));
    EXPECT_THAT(grids.obj[3], ElementsAre("@#@#0#@", "@#@#0#G", "A#@#1#@", "G#@#@#@", "@#@#0#@"));
    EXPECT_EQ(grids.top[1][4], "CL1");
    EXPECT_THAT(grids.top[2], ElementsAre("NSUOXB", "NSUOB2", "NSUOB3", "N", "CL2"));
    EXPECT_THAT(grids.top[3], ElementsAre("NSUOB7", "NSUOB6", "NSUOB5", "N", "N"));
    EXPECT_THAT(grids.locks, ElementsAre(testing::Pair("NSUOXB", "12-2-1")));
    // The two i cells share one P2x1, which is written at the left one only.
    EXPECT_THAT(grids.collect[3], ElementsAre("N#0", "N#0", "N#0", "P2x1#0", "N#0"));
    // The two ends of a portal share the number 3; the exit, drawn as q, is marked A and the
    // entry, p, is marked B.
    EXPECT_EQ(grids.portals[0][3], "A#3");
    EXPECT_EQ(grids.portals[3][0], "B#3");
}

TEST(LevelSource, EachFolderGetsItsTuningAndItsScripts) {
    const auto files = levelFiles(parse(kEverything), words());
    // The files come in the order of their paths. The drops and the guide are written once for
    // each folder, under levelguide for l and levelguidec for lc.
    EXPECT_THAT(files, ElementsAre(Key("l/l_7.data"), Key("lc/l_7.data"), Key("levelguide/Drop_7.json"),
                                   Key("levelguide/Guid_7.json"), Key("levelguidec/Drop_7.json"),
                                   Key("levelguidec/Guid_7.json")));
    EXPECT_THAT(container::decode(files.at("l/l_7.data")), HasSubstr(R"("moves":20)"));
    EXPECT_THAT(container::decode(files.at("lc/l_7.data")), HasSubstr(R"("moves":24)"));
    const auto guide = nlohmann::json::parse(files.at("levelguide/Guid_7.json"));
    // The steps are named by their order, so `step 2` and `step 11` become Step1 and Step2.
    EXPECT_EQ(guide["stepCount"], 2);
    EXPECT_EQ(guide["steps"]["Step1"]["cells"][3][4], "2");
    EXPECT_EQ(guide["steps"]["Step1"]["Time"], "0.5");
    EXPECT_EQ(guide["steps"]["Step2"]["text"], "Well done");
}

TEST(LevelSource, WhatIsWrittenReadsBackTheSame) {
    const LevelSource level = parse(kEverything);
    // The files are compared and not the text, because comments and spacing need not survive the
    // rewriting.
    EXPECT_EQ(levelFiles(parse(writeLevel(level)), words()), levelFiles(level, words()));
}

// Key a stands above the first level and holds in both. Key b stands inside level 1, so drawing it
// in level 2 is an error.
TEST(LevelSource, AKeyHoldsForItsLevelOrElseForTheFile) {
    const std::string start = "key a S1\nlevel 1\nkey b S2\nboard\nab\nlevel 2\nboard\n";
    EXPECT_EQ(parseLevels(start + "aa", "", words()).at(1).board[0][1].piece, "S1");
    EXPECT_THROW(parseLevels(start + "ab", "", words()), SourceError);
}

TEST(LevelSource, FaultsAreRefusedWithFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"key a NOPE", "reef.levels:3: unknown piece 'NOPE'"},
        {"key a cover:ICE1", ":3: unknown cover"},
        {"goals Z:3", ":3: unknown goal"},
        {"moves many", ":3: 'many' is not a number"},
        {"board\n...\n..", ":5: '..' is not 3 wide"},
        {"board\n.z.", ":4: no key says what 'z' is"},
        {"board\n.............", ":1: a board is at most 12"},
        {"key a NCX\nboard\naa\na.", "NCX at row 1, column 0 must be drawn 2 wide and 2 high"},
        {"key a in:1\nboard\n.a.", "both an entry and an exit"},
        {"board\n.v.", "a drop point needs a cell below"},
        {"key a tile:ICE1\nboard\n._. .a.", "a hole holds nothing"},
        {"key a lock:A5\nboard\naa.aa\naa.aa", "two locks of one colour"},
        {"goals A:1 A:2\nboard\n...", "two goals are 'A'"},
        {"kind 4\ngoals H\nboard\n.H.", "needs a count"},
        {"board\n...\ndrops\nAAA", "shares its drops"},
    };
    for (const auto& [lines, message] : cases) {
        const std::string text = "level 101 lc\ngoals A:5\n" + lines;
        EXPECT_THAT([&] { levelFiles(parse(text), words()); },
                    testing::ThrowsMessage<SourceError>(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace ostrel::pack
