/*
 * Checks how the place of a save is put into words for the player. One test takes the output of
 * shownPath apart name by name, to see that long names are shortened between whole UTF-8 letters
 * and that invisible marks control where lines may break. The other checks that filledIn replaces
 * the stars of a text with paths, and that the texts from saveNoticeFor have stars to match their
 * trouble.
 */
#include "app/save_notice.h"

#include <gmock/gmock.h>

#include "engine/core/strings.h"

namespace ostrel {
namespace {

// Whether every byte belongs to a whole letter.
bool isWholeLetters(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        // Where char is signed, a byte such as 0xD0 would be negative and pass for ASCII without
        // this cast.
        const auto lead = static_cast<unsigned char>(text[at]);
        // The first byte tells the length of a UTF-8 letter: 0xD0, which starts "ж", gives 2. A
        // byte from 0x80 to 0xBF only continues a letter, so it gives 0.
        const std::size_t length = lead < 0x80    ? 1
                                   : lead >= 0xF0 ? 4
                                   : lead >= 0xE0 ? 3
                                   : lead >= 0xC0 ? 2
                                                  : 0;
        // This has to come before the loop, which reads the rest of the letter, and a length of 0
        // would never move on.
        if (length == 0 || at + length > text.size()) return false;
        for (std::size_t next = 1; next < length; ++next) {
            if ((static_cast<unsigned char>(text[at + next]) & 0xC0) != 0x80) return false;
        }
        at += length;
    }
    return true;
}

// A message window cannot wrap a name of hundreds of letters; it would shrink the whole text to a smudge.
TEST(ASavePath, IsShownInNamesThatAMessageCanWrap) {
    std::string cyrillic;
    // Each letter takes two bytes, so the name has 80. The path with an added "x" has 81, which
    // shifts any cut counted from the end by one byte.
    for (int letter = 0; letter < 40; ++letter) cyrillic += "ж";
    const std::string paths[] = {
        "/home/ann/.local/share/ostrel/save.db",
        "/tmp/" + std::string(250, 'a') + '/' + std::string(251, 'b') + "/save.db",
        "/home/ann/" + cyrillic + "/save.db",
        "/home/ann/" + cyrillic + "x/save.db",
        "saves/" + cyrillic + "/save.db",
    };
    for (const std::string& path : paths) {
        const std::string whole = shownPath(path);
        std::string_view shown = whole;
        EXPECT_TRUE(isWholeLetters(shown)) << path;
        // An ASSERT, since removing marks that are not there could cut more than the view holds.
        ASSERT_TRUE(shown.starts_with("\u2066") && shown.ends_with("\u2069")) << "isolated left to right";
        shown.remove_prefix(std::string_view("\u2066").size());
        shown.remove_suffix(std::string_view("\u2069").size());
        // The marks contain no slash, so equal counts mean that no name was dropped or joined.
        const std::vector<std::string_view> lines = split(shown, '/');
        ASSERT_EQ(lines.size(), split(path, '/').size()) << path;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // A path that starts with a slash splits into an empty name at 0 and its first real
            // name at 1. In "saves/..." the first name is at 0 and has no mark, so the name at 1
            // already follows a break.
            std::string_view name = lines[i];
            // The slash that starts the path stays with the first name.
            if (i > 1 || (i == 1 && !path.starts_with('/'))) {
                EXPECT_TRUE(name.starts_with("\u200B")) << "a line may break after each slash";
                name.remove_prefix(std::string_view("\u200B").size());
            } else if (i == 1) {
                EXPECT_TRUE(name.starts_with("\u2060")) << "no line breaks between the first slash and name";
                name.remove_prefix(std::string_view("\u2060").size());
            }
            const std::string_view whole = split(path, '/')[i];
            // Sizes are in bytes: a name of up to 24 stays as it is, and a longer one is cut to at
            // most 30.
            EXPECT_LE(name.size(), 30U) << path;
            if (whole.size() <= 24) EXPECT_EQ(name, whole);
            if (whole.size() > 24)
                EXPECT_EQ(name.substr(0, 8), whole.substr(0, 8)) << "it starts as the name does";
        }
    }
}

// The log and the message show each path where the text has its star.
TEST(ASaveNotice, PutsItsPlacesInTurn) {
    const std::string two[] = {"/a/save.db", "/a/other-save-1.db"};
    EXPECT_EQ(filledIn("kept at *, the other at *.", two),
              "kept at /a/save.db, the other at /a/other-save-1.db.");
    // When the stars outnumber the places, the last place is repeated.
    EXPECT_EQ(filledIn("* and *", std::span(two).first(1)), "/a/save.db and /a/save.db");
    // With no places at all, the star stays in the text.
    EXPECT_EQ(filledIn("no place: *", {}), "no place: *");
    using Trouble = Settings::Trouble;
    // Without a path there must be no star, as nothing could fill it.
    EXPECT_THAT(saveNoticeFor(Trouble::RestoredFromBackup, ""), testing::Not(testing::HasSubstr("*")));
    EXPECT_THAT(saveNoticeFor(Trouble::RestoredFromBackup, "/a/unreadable-1.db"), testing::HasSubstr("*"));
    const std::string_view replaced = saveNoticeFor(Trouble::ReplacedInPlay, "/a/save.db");
    // This text needs two places, although only one path is passed here.
    EXPECT_EQ(std::count(replaced.begin(), replaced.end(), '*'), 2);
}

}  // namespace
}  // namespace ostrel
