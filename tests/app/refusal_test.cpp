// The game's own window for telling why it did not start.
#include "app/refusal.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/store/settings.h"
#include "engine/text/shaped_text.h"
#include "support/temporary_folder.h"

namespace ostrel {
namespace {

// Long sentences in scripts whose marks above and below the letters take room of their own.
constexpr const char* kThai = "มีเกมอีกชุดหนึ่งกำลังใช้ข้อมูลที่บันทึกไว้ในโฟลเดอร์นี้อยู่แล้ว โปรดปิดเกมนั้นก่อนแล้วลองเปิดใหม่อีกครั้ง";
constexpr const char* kVietnamese =
    "Một bản khác của trò chơi đang dùng dữ liệu đã lưu trong thư mục này. Hãy đóng bản đó trước rồi mở lại.";

// The text must equal a layer's whole text, and the notice must outlive the result, which refers
// into its layers.
const Notice::Layer& layerWith(const Notice& notice, const std::string& text) {
    const auto found = std::ranges::find(notice.layers, text, &Notice::Layer::text);
    EXPECT_NE(found, notice.layers.end());
    return *found;
}

// Two opposite corners are enough, because both shapes are upright boxes.
bool holds(const Rect& outer, const Rect& inner) {
    return outer.contains(inner.min) && outer.contains(inner.max);
}

TEST(RefusalWindow, HoldsTheWholeSentenceAboveItsButtonWhateverItsLength) {
    const std::string longFolder = "/home/someone/" + std::string(120, 'x') + "/ostrel";
    std::string rambling;
    // The sentence has 39 characters with its final space, so the forty repeats make 1560.
    for (int count = 0; count < 40; ++count) rambling += "The save is in use by another program. ";
    const std::vector<std::string> sentences{
        "No.", "Another copy of the game is already using " + longFolder + ".", kThai, kVietnamese, rambling,
    };
    for (const std::string& sentence : sentences) {
        SCOPED_TRACE(sentence);
        const Notice notice = refusalNotice("Ostrel", sentence);
        // Notices are laid out about the middle of the window: a size of 400 by 200 would span
        // -200 to 200 and -100 to 100.
        const Rect window{-notice.size / 2, notice.size / 2};
        const Notice::Layer& words = layerWith(notice, sentence);
        // The sentence is fitted again with the layer's own style, box and language, so a box too
        // small for it shows up as a spill or a tiny font.
        const Label::Fit fit = ShapedText(sentence, words.style, words.at.size(), notice.language).fit();
        EXPECT_FALSE(fit.spills);
        EXPECT_GT(fit.fontSize, 6);
        // Heights grow upward, so the lowest edge of the words may touch the top of the button but
        // not go below it.
        EXPECT_GE(words.at.min.y, notice.button.max.y);
        EXPECT_TRUE(holds(window, words.at));
        EXPECT_TRUE(holds(window, notice.button));
        EXPECT_LE(notice.size.y, 1000);
        // The flag has to agree with the geometry both ways: a layer wholly inside the button
        // carries it, and one that reaches outside does not.
        EXPECT_TRUE(std::ranges::all_of(notice.layers, [&](const Notice::Layer& layer) {
            return layer.onButton == holds(notice.button, layer.at);
        }));
    }
}

// The language that the game would show: the one chosen in the save that another copy has, else the system's.
TEST(RefusalLanguage, IsThePlayersChoiceInTheSaveThatAnotherCopyHas) {
    const char* const before = std::getenv("LANGUAGE");
    // The value is copied because setenv may invalidate what getenv returned. Afterward the
    // pointer only tells whether the variable was set at all.
    const std::string kept = before != nullptr ? before : "";
    // With German as the system's language, Thai can only come from the save.
    setenv("LANGUAGE", "de", 1);
    const TemporaryFolder chosen;
    {
        // The inner scope ends this Settings before firstCopy opens the same folder.
        Settings earlier(chosen.path());
        earlier.setInt("LanguageKey", static_cast<int>(DataLangaugeType::Thai));
        earlier.commit();
    }
    // It stays open during the call below, so the language is read from a save that is in use.
    const Settings firstCopy(chosen.path());
    EXPECT_EQ(languageForSave(chosen.path()), DataLangaugeType::Thai);
    const TemporaryFolder fresh;
    // No language was ever stored here, so the answer falls back to the environment's "de".
    const Settings anotherFirstCopy(fresh.path());
    EXPECT_EQ(languageForSave(fresh.path()), DataLangaugeType::German);
    if (before != nullptr) {
        setenv("LANGUAGE", kept.c_str(), 1);
    } else {
        unsetenv("LANGUAGE");
    }

    const Telling telling =
        tellingOf(SaveInUse(SaveInUse::By::AnotherCopy, "/home/เกม"), DataLangaugeType::Thai);
    EXPECT_EQ(telling.sentence, "เกมนี้อีกชุดหนึ่งกำลังใช้ /home/เกม อยู่แล้ว");
    EXPECT_EQ(telling.button, "ตกลง");
    EXPECT_EQ(telling.language, "th");
}

}  // namespace
}  // namespace ostrel
