#include "frame/kit/buttons.h"

#include <algorithm>
#include <limits>

#include "engine/tween/tween.h"
#include "frame/kit/labels.h"
#include "frame/kit/widgets.h"

namespace ostrel::kit {

namespace {

// Of the pill and tile pictures, with their thick lower edge and shadow.
constexpr float kSlabHeight = 116;
// The face lies this share of the height above the middle of the picture.
constexpr float kFaceLift = 0.06f;
constexpr float kKnobTravel = 30;
// How much of a picture's short side its face fills, the thick lower edge included and the shadow left out.
constexpr float kSlabFaceShare = 106.0f / kSlabHeight;
constexpr float kDiscFaceShare = 91.0f / 110;
static_assert(kSmallestSlab * kSlabFaceShare >= kSmallestTarget);
static_assert(kSmallestRound * kDiscFaceShare >= kSmallestTarget);

Vec2 tappable(Vec2 size, Shape shape) {
    const float least = shape == Shape::Round ? kSmallestRound : kSmallestSlab;
    return {std::max(size.x, least), std::max(size.y, least)};
}

std::string_view pictureName(Shape shape) {
    if (shape == Shape::Pill) return "pill";
    return shape == Shape::Tile ? "tile" : "round";
}

void outlineIn(const Ref<Label>& label, Hue hue) {
    if (!label) return;
    TextStyle style = label->style();
    style.outline = darkTone(hue);
    label->setStyle(style);
}

// From left to right: the icon, the caption, the currency, the price.
void fillPill(Slab& slab, const ButtonLook& look) {
    Node& node = slab.node();
    const float height = look.size.y;
    const float y = height * kFaceLift;
    const float iconSize = height * 0.56f;
    const float textHeight = height * 0.68f;
    const TextStyle style =
        outlined(height * (look.currency && !look.caption.empty() ? 0.36f : 0.43f), look.hue);
    float left = -look.size.x / 2 + height * look.inset;
    float right = -left;

    if (look.icon) {
        slab.icon = icon(node, look.icon, {left + iconSize / 2, y}, iconSize);
        left += iconSize + 4;
    }
    if (look.currency) {
        const float priceWidth = std::min(height * 1.05f, right - left - iconSize);
        // Without a caption, the currency and the price have the middle to themselves.
        if (look.caption.empty()) right = (left + right + priceWidth + iconSize) / 2;
        slab.price = label(node, {right - priceWidth / 2, y}, {priceWidth, textHeight}, style);
        right -= priceWidth + iconSize;
        icon(node, look.currency, {right + iconSize / 2, y}, iconSize * 0.92f);
    }
    slab.label = caption(node, look.caption, {(left + right) / 2, y}, {right - left, textHeight}, style);
}

// The icon in the middle; a caption under it, or in its place.
void fillSquare(Slab& slab, const ButtonLook& look) {
    const float side = std::min(look.size.x, look.size.y);
    const Vec2 middle{0, side * (look.shape == Shape::Round ? 0.04f : 0.05f)};
    const float iconShare = look.shape == Shape::Round ? 0.66f : 0.74f;
    if (look.icon) slab.icon = icon(slab.node(), look.icon, middle, side * iconShare);
    if (look.caption.empty()) return;
    const Vec2 at = look.icon ? Vec2{0, -look.size.y * 0.34f} : middle;
    slab.label =
        caption(slab.node(), look.caption, at, {look.size.x, side * 0.36f}, outlined(side * 0.22f, look.hue));
}

}  // namespace

void Slab::setHue(Hue hue) {
    hue_ = hue;
    repaint();
}

void Slab::setAvailable(bool available) {
    available_ = available;
    node().require<ButtonAnimation>().btnstate = available ? BtnState::Nomal : BtnState::Disabled;
    repaint();
}

void Slab::repaint() {
    const Hue shown = available_ ? hue_ : Hue::Grey;
    face->picture = slabPicture(pictureName(shape_), shown);
    outlineIn(label, shown);
    outlineIn(price, shown);
}

Image& slab(Node& parent, Vec2 at, Vec2 size, Hue hue, Shape shape) {
    const Picture picture = slabPicture(pictureName(shape), hue);
    if (shape == Shape::Round) return icon(parent, picture, at, std::max(size.x, size.y));

    // Scaled as well as sliced, so that a small slab keeps its round ends and a thinner edge.
    const float shortSide = std::min(size.x, size.y) / kSlabHeight;
    const float scale = shape == Shape::Pill ? size.y / kSlabHeight : std::min(shortSide, 1.2f);
    Image& face = image(parent, picture, at, size / scale);
    face.node().setScale(scale);
    return face;
}

Node& pressable(Node& parent, Vec2 at, Vec2 size, ClickHandler onClick) {
    Node& node = parent.addChild("Button", at).setSize(size);
    auto& animation = node.add<ButtonAnimation>();
    if (!onClick.name.empty()) animation.bind(std::move(onClick));
    return node;
}

Slab& button(Node& parent, Vec2 at, const ButtonLook& look, ClickHandler onClick) {
    ButtonLook drawn = look;
    drawn.size = tappable(look.size, look.shape);
    Slab& made = pressable(parent, at, drawn.size, std::move(onClick)).add<Slab>(drawn);
    made.face = slab(made.node(), {}, drawn.size, drawn.hue, drawn.shape);
    if (drawn.shape == Shape::Pill) {
        fillPill(made, drawn);
    } else {
        fillSquare(made, drawn);
    }
    return made;
}

Slab& roundButton(Node& parent, Vec2 at, Picture icon, ClickHandler onClick, Hue hue, float size) {
    return button(parent, at, {.hue = hue, .size = {size, size}, .icon = icon, .shape = Shape::Round},
                  std::move(onClick));
}

Slab& tileButton(Node& parent, Vec2 at, Picture icon, ClickHandler onClick, Hue hue, float size) {
    return button(parent, at, {.hue = hue, .size = {size, size * 1.04f}, .icon = icon, .shape = Shape::Tile},
                  std::move(onClick));
}

Slab& videoButton(Node& parent, Vec2 at, std::string_view caption, ClickHandler onClick, Vec2 size,
                  float inset) {
    return button(parent, at,
                  {.hue = Hue::Gold, .size = size, .caption = caption, .icon = "ui/video", .inset = inset},
                  std::move(onClick));
}

Slab& closeButton(Node& parent, Vec2 at, ClickHandler onClick) {
    return roundButton(parent, at, "ui/cross", std::move(onClick), Hue::Coral, kSmallestRound);
}

// A caption that shrinks alone is centred on its smaller capitals, and so stands higher than those beside it.
void shareCaptionSize(std::initializer_list<Ref<Slab>> buttons) {
    // A caption of marked letters may shrink a little further at its new size, to keep its marks on its face.
    constexpr int kMostRounds = 3;
    constexpr float kSlack = 0.01f;
    for (int round = 0; round < kMostRounds; ++round) {
        float smallest = std::numeric_limits<float>::max();
        for (const Ref<Slab>& button : buttons) smallest = std::min(smallest, button->label->fit().fontSize);
        bool changed = false;
        for (const Ref<Slab>& button : buttons) {
            Label& caption = *button->label;
            TextStyle style = caption.style();
            if (style.size <= smallest + kSlack) continue;
            // The outline and its shadow shrink with the letters, as they do when a caption shrinks to fit.
            const float shrink = smallest / style.size;
            style.size = smallest;
            style.outlineWidth *= shrink;
            style.shadow *= shrink;
            caption.setStyle(style);
            changed = true;
        }
        if (!changed) return;
    }
}

void Toggle::setOn(bool on) {
    constexpr float kSlideSeconds = 0.15f;
    on_ = on;
    track_->picture = slabPicture("bar", on ? Hue::Green : Hue::Grey);
    tween::moveX(*knob_, on ? kKnobTravel : -kKnobTravel, kSlideSeconds);
}

Toggle& toggle(Node& parent, Vec2 at, ClickHandler onClick) {
    Node& node = pressable(parent, at, {140, 88}, std::move(onClick));
    Image& track = progressBar(node, {}, {126, 64}, Hue::Grey).fill;
    track.fillAmount = 1;
    return node.add<Toggle>(track, icon(node, "ui/knob", {-kKnobTravel, 1}, 78).node());
}

}  // namespace ostrel::kit
