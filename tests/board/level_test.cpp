/*
 * Follows a level from its stored file to a playable board: which file a number selects, how
 * faulty optional settings fall back, and how an unusable file is reported. Tests of the file
 * itself take a valid description, change parts of it, encode it and write it under the name the
 * game will look for, all before startLevel reads it. The goal and drop tests at the end load a
 * level text instead.
 */
#include "board/level.h"

#include <gmock/gmock.h>

#include "data/container.h"
#include "data/user_data.h"
#include "drive/board_control.h"
#include "engine/scene/scenes.h"
#include "platform/bridge.h"
#include "support/board_fixture.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::Field;

class LevelTest : public BoardTest {
protected:
    // Runs a small level text through the packer and decodes the result, which gives JSON in the
    // shape the game reads. Each call builds a new object, so a test may change its own without
    // affecting another.
    static Json description() {
        const pack::LevelVocabulary words = gameVocabulary();
        const auto levels = pack::parseLevels("goals A:50\nboard\n....\n....\n....", "", words);
        return Json::parse(container::decode(pack::levelFiles(levels.at(0), words).at("l/l_1.data")));
    }

    static LevelManager& level() { return *LevelManager::instance; }
};

TEST_F(LevelTest, TheLineAndTheNumberChooseTheFileAndItsMoves) {
    struct Case {
        const char* line;
        int level;
        bool sideEvent;
        const char* file;
        int moves;
    };
    // Line C has its own files up to level 400 and line B up to 100; above that they share the
    // folder l. A side event has its own folder, whatever the line. Level 0 reads file 1. Past
    // 1900 the numbers repeat the 400 levels from 1501, so 1901 and 2301 both read l_1501, with 18
    // moves instead of 20.
    const Case cases[] = {
        {"C", 0, false, "lc/l_1.data", 20},      {"C", 400, false, "lc/l_400.data", 20},
        {"C", 401, false, "l/l_401.data", 20},   {"B", 100, false, "lbr/l_100.data", 20},
        {"B", 101, false, "l/l_101.data", 20},   {"A", 15, false, "l/l_15.data", 23},
        {"A", 19, false, "l/l_19.data", 25},     {"A", 205, false, "l/l_205.data", 20},
        {"A", 15, true, "lhd100/l_15.data", 20}, {"C", 1900, false, "l/l_1900.data", 20},
        {"C", 1901, false, "l/l_1501.data", 18}, {"C", 2301, false, "l/l_1501.data", 18},
    };
    for (const Case& c : cases) {
        writeAsset(c.file, container::encode(description().dump()));
        TarviSDK::LevelLineStr = c.line;
        startLevel(driver, c.level, c.sideEvent);
        EXPECT_EQ(level().fileName, c.file);
        EXPECT_EQ(movesLeft(), c.moves) << c.line << c.level;
    }
}

TEST_F(LevelTest, OptionalSettingsFallBack) {
    Json json = description();
    json["settings"]["nd"] = "high";
    // The T entry is kept and comes first, while H is dropped because its weight is no number. The
    // letters X, H, V, T, C, S follow, so T appears twice in the expected string.
    json["gemSpawnChanceskill"] = {{"T", 7}, {"H", "bad"}};
    // NJD stands before the unreadable entry and sets its flag; NPIG stands after it and does not.
    json["board"]["TopDownData"] = Json::array({Json::array({"N#0", "NJD#30", "broken", "NPIG#5"})});
    writeAsset("lc/l_50.data", container::encode(json.dump()));
    writeAsset("levelguidec/Drop_50.json", R"({"obj": [["A", "A", "A", "A"]]})");
    startLevel(driver, 50);

    EXPECT_EQ(level().gamend, 30);
    EXPECT_EQ(level().crush3, 5);
    std::string specials;
    for (const auto& weight : level().gemSpawnChanceSkill) specials += weight.key;
    EXPECT_EQ(specials, "TXHVTCS");
    EXPECT_TRUE(level().isJD);
    EXPECT_FALSE(level().isNPIG);
    EXPECT_FALSE(level().dropdatastate) << "the script is too short";
}

TEST_F(LevelTest, CodesThatOnlyTheirFamilyNamesArePlayable) {
    Json json = description();
    Json& board = json["board"];
    // The file lists its rows from the top, so index 2 of these three rows is row 0 on the board.
    board["obj"][2] = {"A_B#0#@#@", "A#0#@#@", "B#0#@#@", "A_B#0#@#@"};
    board["obj"][1][2] = "MFG#0#@#@";
    board["down"][2][1] = "ICE";
    board["top"][0] = {"CL1", "N", "NSUOXB1", "NSUOB"};
    board["top"][1][0] = "CL";
    board["portals"][1][3] = "B#0";
    writeAsset("lc/l_50.data", container::encode(json.dump()));
    startLevel(driver, 50);
    settle();

    // Row 0 becomes A_B, A, A_B, B, and the first three match as colour A. Their clear takes the
    // ICE under {0, 1} and also reaches the CL cover at {1, 0}, just above the line.
    swap({0, 3}, {0, 2});
    wait(0.3);
    EXPECT_EQ(count("A_B"), 0);
    EXPECT_EQ(tileAt({0, 1}), "");
    EXPECT_EQ(coverAt({1, 0}), "");
}

TEST_F(LevelTest, AnUnusableLevelSaysWhyAndGoesHome) {
    // Replaces a single value, found by its JSON pointer, in an otherwise valid level, so the
    // reported reason can come only from that value.
    const auto changed = [](const char* pointer, const Json& value) {
        Json json = description();
        json[Json::json_pointer(pointer)] = value;
        return container::encode(json.dump());
    };
    const std::pair<std::string, const char*> cases[] = {
        {"", "lc/l_50.data"},
        {container::encode("{"), "no JSON object"},
        {changed("/settings/moves", "20"), "\"moves\" is missing, or is no integer"},
        {changed("/settings/moves", 100'000), "100000 moves"},
        {changed("/colours/A", 2'147'483'647), "sensible size"},
        {changed("/settings/kind", 10), "bosstime"},
        {changed("/board/size/width", 13), "13 wide"},
        {changed("/board/top/2", Json::array()), "\"top\" does not cover"},
        {changed("/board/floor/0/0", "Q"), "lc/l_50.data"},
        {changed("/board/collect/0/0", "N"), "no field 1"},
    };
    for (const auto& [bytes, reason] : cases) {
        writeAsset("lc/l_50.data", bytes);
        // Read before the start, since a level that cannot be played must not cost a life.
        const int lives = UserData::GetUserLoveCount();
        startLevel(driver, 50);
        expectError(reason);
        EXPECT_EQ(UserData::GetUserLoveCount(), lives) << "none was taken";
        wait(4);
        EXPECT_EQ(currentScene(), "ZorvexMap");
    }
}

TEST_F(LevelTest, SingleGoalsAreCountedFromTheBoard) {
    // In the first board the goal is the six dotted cells: X, v and _ do not count, nor do the
    // cells with c, d and e. In the second, eight cells hold two objects of four cells each.
    const std::pair<const char*, int> cases[] = {
        {"kind 1\ngoals NDD1\nkey c tile:NDD1\nkey d tile:D\nkey e floor:E\nboard\nXv_.\ncde.\n....", 6},
        {"kind 2\ngoals P2x2\nkey a collect:P2x2 tile:ICE1\nboard\naaaa\naaaa", 2},
        {"kind 3\ngoals J\nkey j J cover:GEL1\nboard\n....\njJ.j", 2},
        {"kind 5\ngoals S4\nkey a S1\nkey b S4\nboard\n....\nab.a", 3},
        {"kind 6\ngoals CM:1\nkey a CM\nboard\n....\naaaa\naaaa", 18},
        {"kind 3\ngoals J:1\nkey j J cover:GEL1\nboard\n....\nj..j", 1},
    };
    for (const auto& [source, expected] : cases) {
        load(source);
        EXPECT_EQ(goalLeft(), expected) << source;
        // Both J boards hold two of them, yet the last one asks for 1 and keeps that number.
        if (*LevelManager::levelsType == LevelsType::Pearls) EXPECT_EQ(count("J"), 2);
    }
}

TEST_F(LevelTest, ListedGoalsKeepTheirOrderAndSetTheirFlags) {
    load("goals NXN:5 A:20\nboard\n....\n....");
    using Goal = LevelManager::LevelObject;
    EXPECT_THAT(level().NewTarget, ElementsAre(Field(&Goal::key, "NXN"), Field(&Goal::key, "A")));
    EXPECT_TRUE(level().isXN);
}

TEST_F(LevelTest, DropsFallAsTheyAreDrawn) {
    // CD is the lower drawn row, so it falls first and lands in row 0 with AB above it.
    play("board\noo\noo\ndrops\nAB\nCD");
    EXPECT_EQ(pieces(), "AB/CD");
}

}  // namespace
}  // namespace ostrel
