/*
 * Tests table loading and lookup, mostly by writing a small table or raw bytes and reading them
 * back through the table's accessors. The write has to come before the lookup that loads the
 * table. Failures show up in two ways: strict lookups and loads throw Error, while forgiving ones
 * return a default and leave a message for expectError. The language test at the end launches its
 * own Driver for each case.
 */
#include "data/tables.h"

#include <gmock/gmock.h>

#include "data/container.h"
#include "data/game_files.h"
#include "data/texts.h"
#include "support/game_fixture.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Tables = GameTest;

constexpr const char* kSignFile = "zorvexdb/zorvexdbDataSign.data";

TEST_F(Tables, AllThatShipLoad) {
    for (const TableLayout& layout : tableLayouts()) EXPECT_NO_THROW(loadTable(layout.name)) << layout.name;
    EXPECT_EQ(DataKey::GetKeyAndType("Level_18", DataKeyType::OutKey), "portals");
    // Languages count from 1; a stored 0 means that none is chosen.
    for (int i = 1; i <= kLanguageCount; ++i) {
        EXPECT_NE(DataMathLangauge::GetKeyAndType("Language1", static_cast<DataLangaugeType>(i)), "");
    }
}

TEST_F(Tables, KeepFileOrderAndReadCellsAsWritten) {
    // The flag column is the last one named, and z's line ends in \r\n, so its cell is "1\r": that
    // still parses as 1 but is not exactly "1", so flag() is false. The cell "extra" is ignored.
    writeTable("DataSign", "z|1| +7 |-2|1\r\na|1|x||1|extra");
    EXPECT_THAT(DataSign::keys(), ElementsAre("z", "a"));
    EXPECT_EQ(DataSign::GetKeyAndType_Int("z", DataSignType::RewardCount), 7);
    EXPECT_EQ(DataSign::GetKeyAndType_Int("z", DataSignType::r), 1);
    EXPECT_FALSE(DataSign::flag("z", DataSignType::r));
    EXPECT_TRUE(DataSign::flag("a", DataSignType::r));
    EXPECT_THROW(DataSign::GetKeyAndType_Int("a", DataSignType::RewardCount), Error);
    EXPECT_THROW(DataSign::GetKeyAndType("b", DataSignType::r), Error);
}

TEST_F(Tables, ADamagedFileIsNamedAndTriedAgain) {
    const auto rows = [](const std::string& text) { return container::encode("h\nh\n" + text); };
    // In turn: no bytes, no container, a cell too few, an empty last row left by the newline, and
    // a repeated key.
    for (const std::string& bytes : {std::string(), std::string("junk"), rows("a|1|2|3"), rows("a|1|2|3|4\n"),
                                     rows("a|1|2|3|4\na|1|2|3|4")}) {
        writeAsset(kSignFile, bytes);
        EXPECT_THAT([] { DataSign::has("a"); }, ThrowsMessage<Error>(HasSubstr(kSignFile)));
    }
    // Failed loads must leave nothing cached, or this good file would not be read.
    writeAsset(kSignFile, rows("a|1|2|3|4"));
    EXPECT_TRUE(DataSign::has("a"));
    EXPECT_THAT([] { MyData::LoadGameData("Gone"); }, ThrowsMessage<Error>(HasSubstr("zorvexdbGone.data")));
}

TEST_F(Tables, TheGameRunsOnWithoutItsTexts) {
    writeAsset("zorvexdb/zorvexdbDataLangauge.data", "junk");
    drive("set fishgame 1\n start\n wait 2");
    expectError("zorvexdbDataLangauge.data");
}

TEST_F(Tables, BoardTablesForgiveUnknownRows) {
    EXPECT_EQ(DataGameObj::GetKeyAndType("?", DataGameObjType::s_Anim), "");
    EXPECT_EQ(DataGameObj::GetKeyAndType_Int("?", DataGameObjType::type), 0);
    // Spacing and punctuation differ between the tables' messages, so each is spelled out.
    expectError("Try_获取Int整型失败   ?  -type");
    EXPECT_EQ(DataGameDown::GetKeyAndType_Int("?", DataGameDownType::clearkey), 0);
    expectError("Try_获取Int整型失败   ?    clearkey");
    EXPECT_EQ(DataGameCollect::GetKeyAndType_Int("?", DataGameCollectType::i_Num), 0);
    expectError("Try_获取Int整型失败? i_Num");
}

TEST_F(Tables, BoxRowsAreDrawnByWeight) {
    // The second cell is the position and the last the weight: position 1 has c, b and a, weighing
    // 1, 0 and 3.
    writeTable("DataStarBox", "c|1|n|0|1|1\nother|2|n|0|1|9\nb|1|n|0|1|0\na|1|n|0|1|3");
    const std::vector<std::string> rows = DataStarBox::GetPos("1");
    EXPECT_THAT(rows, ElementsAre("c", "b", "a"));

    std::map<std::string, int> draws;
    for (int i = 0; i < 4000; ++i) ++draws[DataStarBox::GetDicKey(rows)];
    // c has 1 of 4 parts, so 1000 of 4000 draws; the standard deviation is about 27, which makes
    // 120 a wide margin.
    EXPECT_NEAR(draws["c"], 1000, 120);
    // Nothing is left over for b, whose weight is 0.
    EXPECT_EQ(draws["a"] + draws["c"], 4000);
    EXPECT_EQ(DataStarBox::GetDicKey(DataStarBox::GetPos("3")), "");
    // Weights that add up to 0 draw nothing, as an empty list does.
    EXPECT_EQ(DataStarBox::GetDicKey({"b"}), "");
}

TEST_F(Tables, TextsForgiveRaggedRows) {
    writeTable("DataLangauge", "Level|Level!|关\n\n \nLevel|second\n* of *|*/*\n");
    relaunch();
    // The first of two rows with one key wins.
    EXPECT_EQ(translate("Level"), "Level!");
    // Each star is filled once; a star inside the argument is not filled again.
    EXPECT_EQ(translate("* of *", "*x"), "*x/*x");
    EXPECT_EQ(DataMathLangauge::GetKeyAndType("no row"), "no row");
    EXPECT_EQ(DataMathLangauge::GetKeyAndType("no row", DataLangaugeType::English), "");
    EXPECT_EQ(DataMathLangauge::GetKeyAndType("Level", DataLangaugeType::Chinese), "关");

    DataMathLangauge::SetLanguageKey(DataLangaugeType::French);
    // The row exists but ends before French, so the lookup is empty rather than the key, and
    // translate() falls back to the key.
    EXPECT_EQ(DataMathLangauge::GetKeyAndType("Level"), "");
    EXPECT_EQ(translate("Level"), "Level");
    drive("expect-stored LanguageKey 3");
}

TEST(LanguageChoice, FollowsTheSystemUntilOneIsStored) {
    struct Case {
        const char* system;
        int stored;
        int expected;
    };
    // A stored 0 follows the system, and an unknown system name gives 1. A stored 7 outranks
    // Chinese, but 99 is out of range, so Thai gives 37.
    for (const Case& c :
         {Case{"ChineseTraditional", 0, 2}, Case{"Portuguese", 0, 9}, Case{"Vietnamese", 0, 40},
          Case{"Key", 0, 1}, Case{"Chinese", 7, 7}, Case{"Thai", 99, 37}}) {
        Driver driver({.language = c.system});
        // Stored before launch, which is when the choice is made.
        driver.settings().setInt("LanguageKey", c.stored);
        driver.launch();
        EXPECT_EQ(static_cast<int>(DataMathLangauge::languageKey()), c.expected) << c.system;
        EXPECT_EQ(MyData::DB_LanguageKey(), c.expected) << c.system;
    }
    EXPECT_EQ(languageNameOfLocale("de_AT.UTF-8"), "German");
    EXPECT_EQ(languageNameOfLocale("sr@latin"), "SerboCroatian");
    EXPECT_EQ(languageNameOfLocale("C.UTF-8"), kUnknownLanguage);
}

}  // namespace
}  // namespace ostrel
