#include <gtest/gtest.h>

#include <algorithm>

#include "engine/engine.h"
#include "engine/text/fonts.h"
#include "engine/text/shaped_text.h"
#include "support/engine_fixture.h"

namespace ostrel {
namespace {

using Labels = EngineTest;

TEST_F(Labels, ShrinkALittleThenWrapThenShrinkFurther) {
    constexpr float kSize = 40;
    // The Thai and the Arabic have marks above and below their letters, which take room of their own.
    const std::vector<std::pair<const char*, bool>> texts{{"Collect all the pearls", false},
                                                          {"จับคู่ปูสามตัวเพื่อล้างออก", true},
                                                          {"收集海底所有的珍珠", false},
                                                          {"اجمع كل اللآلئ في البحر", true}};
    for (const auto& [text, marked] : texts) {
        SCOPED_TRACE(text);
        Node& node = createCanvas("Canvas", 0).addChild("Label");
        auto& label = node.add<Label>(text, TextStyle{.size = kSize, .outlineWidth = 3});
        const float width = label.preferredWidth();
        const auto fitInto = [&](Vec2 box) {
            node.setSize(box);
            EXPECT_LE(label.fit().extent.x, box.x + 0.1f);
            EXPECT_LE(label.fit().extent.y, box.y + 0.1f);
            return label.fit();
        };
        EXPECT_EQ(fitInto({width, 200}).fontSize, kSize);
        const Label::Fit shrunk = fitInto({width * 0.9f, 200});
        EXPECT_NEAR(shrunk.fontSize, kSize * 0.9f, 0.1);
        EXPECT_LT(shrunk.extent.y, kSize * 1.5f);  // on one line
        EXPECT_EQ(fitInto({width * 0.7f, 200}).fontSize, kSize);
        const float wrapped = fitInto({width * 0.5f, 30}).fontSize;
        if (marked) {
            EXPECT_LT(wrapped, kSize * 0.5f);
            EXPECT_GT(wrapped, kSize * 0.45f);
        } else {
            EXPECT_NEAR(wrapped, kSize * 0.5f, 0.1);
        }
        EXPECT_FALSE(label.fit().spills);
        node.setSize({10, 10});
        EXPECT_TRUE(label.fit().spills);
    }
}

// Labels are laid out to look right in Latin letters. Marks that reach further than those shrink the text
// into the room that the letters would take, where the box has no more, keeping it on the baseline of Latin
// letters beside it; they move it off that line only where it would have to shrink further than it may.
TEST_F(Labels, MarksTakeNoMoreRoomThanLatinLettersAndKeepTheirLine) {
    constexpr TextStyle kStyle{.size = 20, .outlineWidth = 3.6f, .shadow = 1.4f};
    constexpr Vec2 kTight{200, 30};
    constexpr Vec2 kRoomy{200, 100};
    constexpr float kHair = 0.8f;  // the marks may reach a little further than the letters
    constexpr float kLeastShare = 0.8f;
    const auto fitOf = [&kStyle](const char* text, Vec2 box) {
        return ShapedText(text, kStyle, box, "en").fit();
    };
    const auto reach = [](const Label::Fit& fit) {
        const float shrink = fit.fontSize / kStyle.size;
        return std::pair{fit.ink.max.y + kStyle.outlineWidth * shrink,
                         fit.ink.min.y - (kStyle.outlineWidth + kStyle.shadow) * shrink};
    };
    const Label::Fit latin = fitOf("fgy", kTight);
    const auto [latinTop, latinBottom] = reach(latin);
    // Whether the marks fit on the line at the least size that they may shrink the text to.
    const std::vector<std::pair<const char*, bool>> texts{
        {"ตั้งค่า", true}, {"ล่ากุญแจ", true}, {"ปู่", true}, {"Mỗi ngày", false}, {"ẪN", false}};
    for (const auto& [text, onTheLine] : texts) {
        SCOPED_TRACE(text);
        const Label::Fit tight = fitOf(text, kTight);
        const auto [top, bottom] = reach(tight);
        EXPECT_LE(top, latinTop + kHair);
        EXPECT_GE(bottom, latinBottom - kHair);
        if (onTheLine) {
            EXPECT_FLOAT_EQ(tight.baseline, latin.baseline);
        } else {
            EXPECT_FLOAT_EQ(tight.fontSize, kStyle.size * kLeastShare);
        }
        const Label::Fit roomy = fitOf(text, kRoomy);
        EXPECT_EQ(roomy.fontSize, kStyle.size);
        EXPECT_FLOAT_EQ(roomy.baseline, fitOf("fgy", kRoomy).baseline);
    }
}

TEST_F(Labels, OnlyWellFormedColourTagsAreMarkup) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"a<color=#FF0089>b<color=#00ff00>c</color></color>d", "abcd"},
        {"<color=#FF0089>open", "open"},
        {"1 < 2 </color><color=#GG0000><color=#FF", "1 < 2 </color><color=#GG0000><color=#FF"}};
    for (const auto& [text, plain] : cases) {
        EXPECT_EQ(Label(text).plainText(), plain);
        EXPECT_EQ(Label(text, {.markup = false}).plainText(), text);
        EXPECT_EQ(Label(text).preferredWidth(), Label(plain, {.markup = false}).preferredWidth());
    }
    EXPECT_GT(Label("\xff\xc3").preferredWidth(), 0);
}

TEST_F(Labels, HebrewAndArabicStartOnTheRightEvenWithALatinWord) {
    for (const std::string rest : {" שלב ראשון", " المستوى الأول"}) {
        const Bitmap bitmap = ShapedText("<color=#FF0000>VIP</color>" + rest, {}, {}, "en").rasterise(1);
        const auto red = std::ranges::find(bitmap.pixels, 0xffff0000);
        ASSERT_NE(red, bitmap.pixels.end());
        EXPECT_GT((red - bitmap.pixels.begin()) % bitmap.width, bitmap.width / 2);
    }
}

TEST_F(Labels, ChineseJapaneseAndKoreanEachHaveTheirOwnForms) {
    const auto look = [](const char* language) {
        return ShapedText("直骨", {}, {}, language).rasterise(1).pixels;
    };
    EXPECT_NE(look("zh"), look("ja"));
    EXPECT_NE(look("zh"), look("ko"));
    EXPECT_NE(look("ja"), look("ko"));
}

TEST_F(Labels, TheFontSetKnowsWhatItLacks) {
    EXPECT_EQ(
        firstMissingCharacter("Tiếng Việt, Ελληνικά, Беларуская, עברית, العربية, ไทย, 中文, かな, 한국어\n"),
        0);
    EXPECT_EQ(firstMissingCharacter("abc ᚠ"), U'ᚠ');
}

}  // namespace
}  // namespace ostrel
