#include "app/save_notice.h"

#include <gmock/gmock.h>

#include "engine/core/strings.h"

namespace ostrel {
namespace {

// Whether every byte belongs to a whole letter.
bool isWholeLetters(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80    ? 1
                                   : lead >= 0xF0 ? 4
                                   : lead >= 0xE0 ? 3
                                   : lead >= 0xC0 ? 2
                                                  : 0;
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
    for (int letter = 0; letter < 40; ++letter) cyrillic += "ж";
    const std::string paths[] = {
        "/home/ann/.local/share/ostrel/save.db",
        "/tmp/" + std::string(250, 'a') + '/' + std::string(251, 'b') + "/save.db",
        "/home/ann/" + cyrillic + "/save.db",
        "/home/ann/" + cyrillic + "x/save.db",
    };
    for (const std::string& path : paths) {
        const std::string shown = shownPath(path);
        EXPECT_TRUE(isWholeLetters(shown)) << path;
        const std::vector<std::string_view> lines = split(shown, '/');
        ASSERT_EQ(lines.size(), split(path, '/').size()) << path;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::string_view name = lines[i];
            if (i > 0) {
                EXPECT_TRUE(name.starts_with("\u200B")) << "a line may break after each slash";
                name.remove_prefix(std::string_view("\u200B").size());
            }
            const std::string_view whole = split(path, '/')[i];
            EXPECT_LE(name.size(), 30U) << path;
            if (whole.size() <= 24) EXPECT_EQ(name, whole);
            if (whole.size() > 24)
                EXPECT_EQ(name.substr(0, 8), whole.substr(0, 8)) << "it starts as the name does";
        }
    }
}

}  // namespace
}  // namespace ostrel
