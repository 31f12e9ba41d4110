#include "pack/table_sources.h"

#include <gtest/gtest.h>

#include "data/table_columns.h"

namespace ostrel::pack {
namespace {

std::string rowsOf(const std::string& table) {
    return table.substr(table.find('\n', table.find('\n') + 1) + 1);
}

// The packed rows, or the fault.
std::string packKeys(const std::string& source) {
    try {
        return rowsOf(compileTable(tableLayout("DataKey"), {"t.txt", source}));
    } catch (const SourceError& error) {
        return error.what();
    }
}

std::string packTexts(const std::string& english, const std::string& other) {
    try {
        return rowsOf(compileTexts(std::vector<TextSource>{{"en.txt", english}, {"xx.txt", other}}));
    } catch (const SourceError& error) {
        return error.what();
    }
}

TEST(TableSources, PacksRowsInFileOrderWithoutATrailingLineFeed) {
    EXPECT_EQ(packKeys("# note\nKey OutKey\n\nz   \"two words\"\r\na\t-\nm -3\n"), "z|two words\na|\nm|-3");
}

TEST(TableSources, NamesTheFileAndLineOfAFault) {
    for (const char* row : {"short", "too many cells", "a again", "b x|y", "b \"open"}) {
        const std::string fault = packKeys("Key OutKey\na 1\n" + std::string(row));
        EXPECT_TRUE(fault.starts_with("t.txt:3: ")) << fault;
    }
    EXPECT_TRUE(packKeys("\nOutKey Key\n").starts_with("t.txt:2: "));
}

TEST(TableSources, TextsFallBackToEnglish) {
    EXPECT_EQ(packTexts("Go\n\"Level \"\nTo *go = To * go\n", "Go = Los\n"),
              "Go|Go|Los\nLevel |Level |Level \nTo *go|To * go|To * go");
}

TEST(TableSources, TextsRefuseConflictsAndStrayKeys) {
    EXPECT_TRUE(packTexts("Go\nGo = Run\n", "").starts_with("en.txt:2: "));
    EXPECT_TRUE(packTexts("Go\n", "\nStop = Halt\n").starts_with("xx.txt:2: "));
    EXPECT_TRUE(packTexts("Go\n", "Go =\n").starts_with("xx.txt:1: "));
}

}  // namespace
}  // namespace ostrel::pack
