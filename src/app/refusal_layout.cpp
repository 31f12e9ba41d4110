// The look of the game's own dialogs, with no engine running: the frame, the page, the title and a green button.
#include <algorithm>

#include "app/refusal.h"
#include "engine/core/log.h"
#include "engine/text/shaped_text.h"
#include "frame/kit/dialog.h"
#include "frame/kit/labels.h"

namespace ostrel {
namespace {

constexpr const char* kButtonCaption = "OK";

constexpr float kPageWidth = 480;
constexpr float kSentenceWidth = 400;
constexpr float kSentenceSize = 34;
// The sentence's box grows to hold it between these heights; beyond the greater one, the text shrinks.
constexpr float kLeastSentenceHeight = 140;
constexpr float kMostSentenceHeight = 480;
constexpr float kAboveSentence = 64;  // the title hangs over the top of the page
constexpr float kAboveButton = 24;
constexpr float kBelowButton = 28;
constexpr Vec2 kButtonSize{280, 116};
constexpr float kMargin = 16;  // of the window, round the frame

// As the dialogs and the buttons of the kit have them.
constexpr float kSlabHeight = 116;  // of the pill pictures, which are scaled to the height asked for
constexpr float kWidestTitle = 420;
constexpr float kTitleHeight = 120;
constexpr float kTitleDrop = 8;  // of the title's middle, below the top of the frame

Picture needed(std::string_view name) {
    const Picture picture(name);
    if (!picture) fail("the picture {} is missing", name);
    return picture;
}

float sentenceHeight(const std::string& sentence, const TextStyle& style) {
    const float needs = ShapedText(sentence, style, {kSentenceWidth, 0}, "en").fit().extent.y;
    return std::clamp(needs, kLeastSentenceHeight, kMostSentenceHeight);
}

// A pill in the kit's way: its picture scaled to the height, and a caption on its face.
void addPill(Notice& notice, Rect at, kit::Hue hue, const std::string& caption, float captionSize, float lift,
             Vec2 captionBox, bool isButton) {
    const float height = at.size().y;
    notice.layers.push_back({.picture = needed(kit::slabPicture("pill", hue).name()),
                             .at = at,
                             .sliceScale = height / kSlabHeight,
                             .onButton = isButton});
    const Vec2 middle = at.centre() + Vec2{0, lift};
    notice.layers.push_back({.text = caption,
                             .style = kit::outlined(captionSize, hue),
                             .at = {middle - captionBox / 2, middle + captionBox / 2},
                             .onButton = isButton});
}

Rect around(Vec2 middle, Vec2 size) {
    return {middle - size / 2, middle + size / 2};
}

}  // namespace

Notice refusalNotice(const std::string& title, const std::string& sentence) {
    TextStyle sentenceStyle = kit::ink(kSentenceSize);
    // It may name a folder.
    sentenceStyle.breakWords = true;
    const float textHeight = sentenceHeight(sentence, sentenceStyle);
    const Vec2 page{kPageWidth, kAboveSentence + textHeight + kAboveButton + kButtonSize.y + kBelowButton};
    const Vec2 frame = page + Vec2{2 * kit::kFrameSide, kit::kFrameTop + kit::kFrameBottom};
    const float titleRise = kTitleHeight / 2 - kTitleDrop;  // above the frame

    Notice notice{.size = frame + Vec2{2 * kMargin, titleRise + 2 * kMargin}, .background = rgb(0x0a3470)};
    const Vec2 frameMiddle{0, -titleRise / 2};
    const Vec2 pageMiddle = frameMiddle + Vec2{0, (kit::kFrameBottom - kit::kFrameTop) / 2};
    notice.layers.push_back({.picture = needed("ui/frame"), .at = around(frameMiddle, frame)});
    notice.layers.push_back({.picture = needed("ui/page"), .at = around(pageMiddle, page)});

    const Vec2 sentenceMiddle = pageMiddle + Vec2{0, page.y / 2 - kAboveSentence - textHeight / 2};
    notice.layers.push_back(
        {.text = sentence, .style = sentenceStyle, .at = around(sentenceMiddle, {kSentenceWidth, textHeight})});

    const Vec2 titleSize{std::min(kWidestTitle, frame.x - 216), kTitleHeight};
    const Rect titleAt = around(frameMiddle + Vec2{0, frame.y / 2 - kTitleDrop}, titleSize);
    addPill(notice, titleAt, kit::Hue::Violet, title, 52, 7, {titleSize.x - 56, 88}, false);

    const float buttonY = pageMiddle.y - page.y / 2 + kBelowButton + kButtonSize.y / 2;
    notice.button = around({0, buttonY}, kButtonSize);
    constexpr float kFaceLift = 0.06f;
    const float faceHeight = kButtonSize.y;
    addPill(notice, notice.button, kit::Hue::Green, kButtonCaption, faceHeight * 0.43f, faceHeight * kFaceLift,
            {kButtonSize.x - 2 * 0.22f * faceHeight, 0.68f * faceHeight}, true);
    return notice;
}

}  // namespace ostrel
