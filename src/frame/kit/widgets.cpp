/*
 * Builds the kit's widgets out of child nodes, mostly through group, icon and image, and hands
 * back the parts that callers change later. Widgets whose look depends on changing state carry a
 * small component that checks it before each draw, so callers just scroll the list or set the
 * badge's text. A list starts with no height and grows as listRow adds to it.
 */
#include "frame/kit/widgets.h"

#include <algorithm>
#include <array>

#include "data/texts.h"
#include "engine/engine.h"
#include "frame/kit/buttons.h"
#include "frame/kit/flourishes.h"
#include "frame/kit/labels.h"
#include "frame/resources.h"

namespace ostrel::kit {

namespace {

// Slices a picture to the width, and scales all of it to the height, so that its ends stay round.
Image& capsule(Node& parent, Picture picture, Vec2 at, Vec2 size, float pictureHeight) {
    // A 210 by 56 plate from a picture 80 high has scale 0.7: the image is laid out at 300 by 80,
    // then shrunk to 210 by 56.
    const float scale = size.y / pictureHeight;
    Image& made = image(parent, picture, at, size / scale);
    made.node().setScale(scale);
    return made;
}

// Zero for a reward that does not last a time.
int minutesOf(RewardType type, int count) {
    switch (type) {
        // This type counts in half hours and the next in hours, so 3 of this one are 90 minutes;
        // the TimeSkill types count in minutes already.
        case RewardType::Reward08: return count * 30;
        case RewardType::Reward09: return count * 60;
        case RewardType::TimeSkill10:
        case RewardType::TimeSkill11:
        case RewardType::TimeSkill12: return count;
        default: return 0;
    }
}

// Shows how far a list has been scrolled, beside it.
class ScrollThumb final : public Component {
public:
    ScrollThumb(ScrollView& list, float covered) : list_(list), covered_(covered) {}

    void onBeforeDraw() override {
        constexpr float kEndGap = 24;
        const float view = list_->node().size().y;
        // A view of 654 with nothing covered and a thumb of 90 leaves 516 to travel, so the offset
        // runs from 258 at the top to -258 at the bottom. Covering 100 shortens that by 100 and
        // moves its middle down 50.
        const float travel = view - covered_ - node().size().y - 2 * kEndGap;
        // Content no taller than the view cannot scroll, so there is nothing for the thumb to
        // show.
        node().pose().alpha = list_->content().size().y > view ? 1 : 0;
        // The clamp keeps the thumb on its track when the list is pulled past an end.
        node().pose().offset.y =
            (std::clamp(list_->normalisedPosition(), 0.0f, 1.0f) - 0.5f) * travel - covered_ / 2;
    }

private:
    Ref<ScrollView> list_;
    float covered_;  // design pixels at the top of the list
};

// A label fits the square round its badge; a long count must be smaller still to stay on the disc.
class BadgeDigits final : public Component {
public:
    static constexpr float kFullSize = 27;

    BadgeDigits(Label& count, Hue hue) : count_(count), hue_(hue) {}

    void onBeforeDraw() override {
        constexpr float kSmallSize = 19;
        // Goes by characters: "99" keeps size 27, "100" drops to 19.
        const float size = count_->text().size() > 2 ? kSmallSize : kFullSize;
        // Restyles only when the size changes, not at every draw. The new style replaces the whole
        // old one, so the hue is kept to rebuild the outline.
        if (size != count_->style().size) count_->setStyle(outlined(size, hue_));
    }

private:
    Ref<Label> count_;
    Hue hue_;
};

}  // namespace

Node& group(Node& parent, Vec2 at, Vec2 size) {
    return parent.addChild("Group", at).setSize(size);
}

Image& icon(Node& parent, Picture picture, Vec2 at, float size) {
    return parent.addChild("Icon", at).setSize({size, size}).add<Image>(picture, Image::Fit::Contain);
}

Image& image(Node& parent, Picture picture, Vec2 at, Vec2 size) {
    return parent.addChild("Image", at).setSize(size).add<Image>(picture);
}

Picture cardPicture(Card kind) {
    // Indexed by the enum's value, so the pictures must keep the order of Card.
    static constexpr std::array kPictures{"ui/card_inset", "ui/card_deep",  "ui/card_cream",
                                          "ui/card_gold",  "ui/card_green", "ui/speech"};
    return kPictures.at(static_cast<std::size_t>(kind));
}

Node& card(Node& parent, Vec2 at, Vec2 size, Card kind) {
    return image(parent, cardPicture(kind), at, size).node().setName("Card");
}

Label& ribbon(Node& parent, std::string_view key, Vec2 at, float width) {
    Node& banner = image(parent, "ui/ribbon", at, {width, 136}).node();
    return caption(banner, key, {0, 16}, {width - 144, 76}, outlined(50, Hue::Violet));
}

Label& countBadge(Node& parent, Vec2 at, Hue hue) {
    Node& badge = image(parent, slabPicture("round", hue), at, {60, 62}).node();
    auto& count = badge.add<Label>("", outlined(BadgeDigits::kFullSize, hue));
    badge.add<BadgeDigits>(count, hue);
    return count;
}

Node& redDot(Node& parent, Vec2 at) {
    return breathe(icon(parent, "ui/dot", at, 40).node(), 0.1f, 1.2f);
}

Counter counter(Node& parent, Picture picture, Vec2 at, float width) {
    constexpr float kHeight = 56;
    Node& node = group(parent, at, {width, kHeight});
    capsule(node, "ui/plate", {}, {width, kHeight}, 80);
    Image& sign = icon(node, picture, {-width / 2 + 14, 0}, 72);
    // At width 210 the icon ends at -55 and the label's box begins at -53, so the number stays
    // clear of the icon.
    return {node, sign, label(node, {16, 0}, {width - 72, kHeight - 10}, {.size = 31, .wrap = false})};
}

Bar progressBar(Node& parent, Vec2 at, Vec2 size, Hue hue) {
    // Everything else follows from the height: at 40 the rim is 5, and the fill is 28.8 high, 10
    // narrower than the track and raised by 1.
    const float rim = size.y * 0.125f;
    Node& node = group(parent, at, size);
    capsule(node, "ui/bar_track", {}, size, 40);
    Image& fill =
        capsule(node, slabPicture("bar", hue), {0, rim / 5}, {size.x - 2 * rim, size.y * 0.72f}, 28);
    fill.fillAmount = 0;
    return {node, fill,
            label(node, {0, rim / 3}, {size.x - size.y, size.y * 1.2f}, outlined(size.y * 0.58f))};
}

// Four half hours make 120 minutes and read as 2 hours, while three stay as 90 minutes. A timed
// reward with a count of 0 has no minutes either, so it reads "x0".
std::string rewardAmount(RewardType type, int count) {
    if (type == RewardType::Reward00) return std::to_string(count);
    const int minutes = minutesOf(type, count);
    if (minutes == 0) return fmt::format("x{}", count);
    return minutes % 60 == 0 ? translate("*h", minutes / 60) : translate("*m", minutes);
}

// Uses all three references, so the component has to come from rewardIcon, which fills them in.
void RewardIcon::show(RewardType type, int count) {
    picture->picture = MyResources::GetRewardSprite(type);
    amount->setText(rewardAmount(type, count));
    clock->setActive(minutesOf(type, count) > 0);
}

RewardIcon& rewardIcon(Node& parent, Vec2 at, float size) {
    Node& node = group(parent, at, {size, size});
    auto& reward = node.add<RewardIcon>();
    reward.picture = icon(node, {}, {0, size * 0.08f}, size * 0.86f);
    // Hidden until show finds a reward that lasts a time.
    reward.clock = icon(node, "ui/clock", {size * 0.36f, size * 0.36f}, size * 0.38f).node().setActive(false);
    reward.amount = label(node, {0, -size * 0.38f}, {size * 1.15f, size * 0.44f}, outlined(size * 0.3f));
    return reward;
}

ScrollView& scrollList(Node& parent, Vec2 at, Vec2 size, float covered) {
    Node& view = parent.addChild("List", at).setSize(size);
    // Hung from the top with no height, so that it grows downwards and rows already placed stay
    // where they are.
    Node& content =
        view.addChild("Content").setAnchor(anchor::kTop).setPivot(anchor::kTop).setSize({size.x, 0});
    auto& list = view.add<ScrollView>(content, Axis::Vertical);
    // A child of the view, not of the content, or it would scroll away with the rows.
    image(view, "ui/thumb", {size.x / 2 - 11, 0}, {10, 90}).node().add<ScrollThumb>(list, covered);
    return list;
}

Node& listRow(ScrollView& list, int index, float height) {
    Node& content = list.content();
    // Assumes that all rows of the list are equally high. Row 2 at height 118 ends at 354, and its
    // middle lies 295 below the top.
    const float bottom = static_cast<float>(index + 1) * height;
    const Vec2 size = content.size();
    // Taking the larger height lets rows be added in any order without shortening the list.
    content.setSize({size.x, std::max(size.y, bottom)});
    return content.addChild("Row", {0, height / 2 - bottom})
        .setAnchor(anchor::kTop)
        .setSize({size.x, height});
}

TextField& textField(Node& parent, Vec2 at, float width, int maxCharacters) {
    Node& box = card(parent, at, {width, 96});
    TextStyle style = ink(40);
    // Typed text stays on one line, and what looks like markup in it is shown as typed.
    style.wrap = style.markup = false;
    return box.add<TextField>(label(box, {}, {width - 48, 70}, style), maxCharacters);
}

}  // namespace ostrel::kit
