#pragma once

#include <string>
#include <string_view>

#include "data/kinds.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "frame/kit/hue.h"

namespace ostrel {
class ScrollView;
class TextField;
}  // namespace ostrel

namespace ostrel::kit {

// An empty node, to show, hide or move several widgets as one.
Node& group(Node& parent, Vec2 at = {}, Vec2 size = {});
// The middle of item `index` of `count`, spaced evenly about 0.
constexpr float spread(int index, int count, float pitch) {
    return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * pitch;
}

// In its own proportions, as large as fits a square of that size.
Image& icon(Node& parent, Picture picture, Vec2 at, float size);
// Stretched, or nine-sliced, to the size.
Image& image(Node& parent, Picture picture, Vec2 at, Vec2 size);

enum class Card {
    Inset,  // sunk into a cream page
    Deep,   // sunk into teal or water
    Cream,  // raised
    Gold,   // raised: today's, the player's own, the best offer
    Green,  // raised: chosen or done
    Speech,
};
Picture cardPicture(Card kind);
Node& card(Node& parent, Vec2 at, Vec2 size, Card kind = Card::Inset);

// A violet banner, 136 high, with a fixed text; with an empty key, for code to fill in.
Label& ribbon(Node& parent, std::string_view key, Vec2 at, float width = 600);
// A round badge with a number. The label's node is the whole badge.
Label& countBadge(Node& parent, Vec2 at, Hue hue = Hue::Coral);
// A pulsing mark of something new.
Node& redDot(Node& parent, Vec2 at);

// A dark plate with an icon at its left end: a balance, a countdown.
struct Counter {
    Node& node;
    Image& icon;
    Label& label;
};
Counter counter(Node& parent, Picture picture, Vec2 at, float width = 210);

// Set fill.fillAmount. The label over it starts empty.
struct Bar {
    Node& node;
    Image& fill;
    Label& label;
};
Bar progressBar(Node& parent, Vec2 at, Vec2 size, Hue hue = Hue::Gold);

// "500" for coins, "x3" for things, "30m" or "2h" for what lasts a time.
std::string rewardAmount(RewardType type, int count);

// A reward's picture over its amount, with a clock on those that last a time.
class RewardIcon final : public Component {
public:
    Ref<Image> picture;
    Ref<Label> amount;
    Ref<Node> clock;

    void show(RewardType type, int count);
};
RewardIcon& rewardIcon(Node& parent, Vec2 at, float size = 110);

// A vertical list, scrolled to its top. Fill its content with listRow. Its thumb keeps below the `covered`
// height at its top, where the list slides under something that lies over it.
ScrollView& scrollList(Node& parent, Vec2 at, Vec2 size, float covered = 0);
// Adds the row of that index, as wide as the list, and lengthens the list to hold it.
Node& listRow(ScrollView& list, int index, float height);

TextField& textField(Node& parent, Vec2 at, float width, int maxCharacters);

}  // namespace ostrel::kit
