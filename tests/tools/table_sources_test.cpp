/*
 * Compiles short table and text sources from strings and compares the packed rows, or the fault,
 * with what is expected. The helpers turn a SourceError into its message, so a test compares one
 * string whichever way the compilation ends. Faults must name the file and the line.
 */
#include "pack/table_sources.h"

#include <gtest/gtest.h>

#include "data/table_columns.h"

namespace ostrel::pack {
namespace {

// Drops the first two lines. A table with fewer than two line feeds comes back whole, because npos
// + 1 wraps to 0.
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
    // A lone dash stands for an empty cell, while -3 stays a value. Comments, blank lines, tabs
    // and the carriage return leave no trace.
    EXPECT_EQ(packKeys("# note\nKey OutKey\n\nz   \"two words\"\r\na\t-\nm -3\n"), "z|two words\na|\nm|-3");
}

TEST(TableSources, NamesTheFileAndLineOfAFault) {
    for (const char* row : {"short", "too many cells", "a again", "b x|y", "b \"open"}) {
        const std::string fault = packKeys("Key OutKey\na 1\n" + std::string(row));
        EXPECT_TRUE(fault.starts_with("t.txt:3: ")) << fault;
    }
    EXPECT_TRUE(packKeys("\nOutKey Key\n").starts_with("t.txt:2: "));
}

TEST(TableSources, TextsAreJoinedByKey) {
    // An English line without "=" is its own text. Rows follow the English order, not the
    // translation's.
    EXPECT_EQ(packTexts("Go\nLevel = \"Level \"\nTo *go = To * go\n", "To *go = 去*\nGo = Los\nLevel = L\n"),
              "Go|Go|Los\nLevel|Level |L\nTo *go|To * go|去*");
}

TEST(TableSources, TextsRefuseFaultyTranslations) {
    // A key that is not translated is reported at its English line, the other faults at the
    // translation's.
    const std::pair<const char*, const char*> cases[]{
        {"Go = Los", "en.txt:2: xx.txt lacks \"Feed *\""},
        {"Go = Los\nGo = Los", "xx.txt:2: the key \"Go\" is repeated"},
        {"\nStop = Halt", "xx.txt:2: English has no key \"Stop\""},
        {"Go =", "xx.txt:1: the text is missing"},
        {"Go = \"\"", "xx.txt:1: the text is missing"},
        {"Feed * = Iss", "xx.txt:1: the text must have as many \"*\" as its key"},
        {"Go = \u1200", "xx.txt:1: no font has the character U+1200"},
    };
    for (const auto& [translations, fault] : cases) EXPECT_EQ(packTexts("Go\nFeed *\n", translations), fault);
}

}  // namespace
}  // namespace ostrel::pack
