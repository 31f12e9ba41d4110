// The look of the game's own dialogs, with no engine running: the frame, the page, the title and a green
// button.
#include <algorithm>

#include "app/refusal.h"
#include "engine/core/log.h"
#include "engine/text/shaped_text.h"
#include "frame/kit/dialog.h"
#include "frame/kit/labels.h"

namespace ostrel {
namespace {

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
constexpr Colour kBackground = rgb(0x0a3470);

// As the dialogs and the buttons of the kit have them.
constexpr float kSlabHeight = 116;  // of the pill pictures, which are scaled to the height asked for
constexpr float kWidestTitle = 420;
constexpr float kBesideTitle = 216;  // of the frame's width
constexpr float kTitleHeight = 120;
constexpr float kTitleDrop = 8;  // of the title's middle, below the top of the frame
constexpr float kTitleSize = 52;
constexpr float kTitleLift = 7;
constexpr Vec2 kTitleMargins{56, 32};
// Of the button's height.
constexpr float kCaptionSize = 0.43f;
constexpr float kCaptionLift = 0.06f;
constexpr float kCaptionEnds = 0.22f;  // at each end
constexpr float kCaptionHeight = 0.68f;

// A pill's caption, centred this far above the pill's middle.
struct Caption {
    std::string text;
    float size = 0;
    float lift = 0;
    Vec2 box;
};

Rect around(Vec2 middle, Vec2 size) {
    return {middle - size / 2, middle + size / 2};
}

Picture needed(std::string_view name) {
    const Picture picture(name);
    if (!picture) fail("the picture {} is missing", name);
    return picture;
}

float sentenceHeight(const std::string& sentence, const TextStyle& style, const std::string& language) {
    const float needs = ShapedText(sentence, style, {kSentenceWidth, 0}, language).fit().extent.y;
    return std::clamp(needs, kLeastSentenceHeight, kMostSentenceHeight);
}

// In the kit's way: the picture scaled to the height asked for, and the caption in white on its face.
void addPill(Notice& notice, Rect at, kit::Hue hue, const Caption& caption, bool isButton) {
    notice.layers.push_back({.picture = needed(kit::slabPicture("pill", hue).name()),
                             .at = at,
                             .sliceScale = at.size().y / kSlabHeight,
                             .onButton = isButton});
    notice.layers.push_back({.text = caption.text,
                             .style = kit::outlined(caption.size, hue),
                             .at = around(at.centre() + Vec2{0, caption.lift}, caption.box),
                             .onButton = isButton});
}

}  // namespace

Notice refusalNotice(const std::string& title, const std::string& sentence, const std::string& button,
                     const std::string& language) {
    TextStyle sentenceStyle = kit::ink(kSentenceSize);
    sentenceStyle.breakWords = true;  // it may name a folder
    const float textHeight = sentenceHeight(sentence, sentenceStyle, language);
    const Vec2 page{kPageWidth, kAboveSentence + textHeight + kAboveButton + kButtonSize.y + kBelowButton};
    const Vec2 frame = page + Vec2{2 * kit::kFrameSide, kit::kFrameTop + kit::kFrameBottom};
    const float titleRise = kTitleHeight / 2 - kTitleDrop;  // above the frame

    Notice notice{.size = frame + Vec2{2 * kMargin, titleRise + 2 * kMargin},
                  .background = kBackground,
                  .language = language};
    const Vec2 frameMiddle{0, -titleRise / 2};
    const Vec2 pageMiddle = frameMiddle + Vec2{0, (kit::kFrameBottom - kit::kFrameTop) / 2};
    notice.layers.push_back({.picture = needed("ui/frame"), .at = around(frameMiddle, frame)});
    notice.layers.push_back({.picture = needed("ui/page"), .at = around(pageMiddle, page)});

    const Vec2 sentenceMiddle = pageMiddle + Vec2{0, page.y / 2 - kAboveSentence - textHeight / 2};
    notice.layers.push_back({.text = sentence,
                             .style = sentenceStyle,
                             .at = around(sentenceMiddle, {kSentenceWidth, textHeight})});

    const Vec2 titleSize{std::min(kWidestTitle, frame.x - kBesideTitle), kTitleHeight};
    addPill(notice, around(frameMiddle + Vec2{0, frame.y / 2 - kTitleDrop}, titleSize), kit::Hue::Violet,
            {title, kTitleSize, kTitleLift, titleSize - kTitleMargins}, false);

    const float buttonY = pageMiddle.y - page.y / 2 + kBelowButton + kButtonSize.y / 2;
    notice.button = around({0, buttonY}, kButtonSize);
    const float height = kButtonSize.y;
    addPill(notice, notice.button, kit::Hue::Green,
            {button,
             height * kCaptionSize,
             height * kCaptionLift,
             {kButtonSize.x - 2 * kCaptionEnds * height, kCaptionHeight * height}},
            true);
    return notice;
}

}  // namespace ostrel
