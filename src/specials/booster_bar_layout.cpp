/*
 * Builds the row of booster buttons and the banner, and wires the nodes into the fields that
 * PropsSkill and PropsSkillBG drive later. Pictures, counts and visibility are mostly left to
 * RefreshCount and Show. The banner hangs from the display and not from the row, so the two are
 * placed independently.
 */
#include <array>

#include "engine/engine.h"
#include "frame/draw_order.h"
#include "frame/kit/kit.h"
#include "specials/booster_bar.h"

namespace ostrel {

namespace {

constexpr std::array kBoosters{PropsSkillType::PropsSkill_0, PropsSkillType::PropsSkill_1,
                               PropsSkillType::PropsSkill_2, PropsSkillType::PropsSkill_3};
constexpr Vec2 kBarAt{56, 82};  // from the middle of the bottom edge; the pause button is to its left
// Exceeds the button width of 122 by 18, the gap between neighbours.
constexpr float kPitch = 140;
constexpr Vec2 kButtonSize{122, 128};
constexpr Vec2 kFace{0, 5};
constexpr Vec2 kBadgeAt{42, -40};

PropsSkill& addButton(Node& bar, Vec2 at, PropsSkillType type) {
    Node& node = kit::pressable(bar, at, kButtonSize, {});
    auto& button = node.add<PropsSkill>(type);
    // Taps enter through OnPointerClick, so its pause and tutorial checks run before the booster
    // reacts.
    node.require<Clickable>().bind({"PropsSkill::ClickPropsSkill", {&button, &PropsSkill::OnPointerClick}});

    Node& armed = node.addChild("Armed");
    kit::rays(armed, kFace, 250);
    kit::slab(node, {}, kButtonSize, kit::Hue::Teal, kit::Shape::Round);
    // The gold slab has the teal one's size and a depth nearer the front, so showing the armed
    // node recolours the button and hiding it brings teal back.
    kit::slab(armed.setDepth(-1), {}, kButtonSize, kit::Hue::Gold, kit::Shape::Round);
    button.fx_Obj = armed.setActive(false);

    // The rest lies in front of the armed look.
    Node& front = node.addChild("Front").setDepth(-2);
    button.image = kit::icon(front, {}, kFace, 96);
    button.image->node().setName("Icon");
    button.anim = front.add<Animator>("booster_button");
    button.lockObj = kit::icon(front, "ui/lock", {0, 16}, 62).node();
    button.lvText = kit::label(front, {0, -30}, {104, 36}, kit::outlined(26));

    button.countText = kit::countBadge(front, kBadgeAt);
    button.redObj = button.countText->node();
    // Shares the badge's position. Both are active when the stock is empty, so moving one means
    // moving the other.
    button.addObj = kit::slab(front, kBadgeAt, {60, 62}, kit::Hue::Green, kit::Shape::Round).node();
    kit::icon(*button.addObj, "ui/plus", {0, 2}, 34);
    button.unObj = kit::group(front, {0, -50});
    kit::slab(*button.unObj, {}, {104, 52}, kit::Hue::Green);
    kit::caption(*button.unObj, "Free", {0, 3}, {88, 40}, kit::outlined(24, kit::Hue::Green));
    return button;
}

// It lies over the deck, where it cannot hide the cell that the player wants.
PropsSkillBG& addBanner(Node& display) {
    // The card is 198 high and centred 101 below the top edge, which leaves 2 above it. A taller
    // card needs a larger offset.
    Node& node = display.addChild("BoosterBanner", {0, -101}).setAnchor(anchor::kTop);
    auto& banner = node.setOrder(draw_order::kBoosterMask).setActive(false).add<PropsSkillBG>();
    Node& card = kit::card(node, {}, {696, 198}, kit::Card::Cream);
    banner.card = card;
    // The icon, 140 wide, ends at x -174 and the text begins at 76 - 235 = -159, so 15 lies
    // between them.
    constexpr Vec2 kIconAt{-244, 4};
    kit::rays(card, kIconAt, 230);
    banner.image = kit::icon(card, {}, kIconAt, 140);
    kit::sway(banner.image->node(), 6, 1.8f);
    banner.titletext = kit::label(card, {76, 42}, {470, 64}, kit::outlined(48, kit::Hue::Violet));
    banner.text = kit::label(card, {76, -28}, {470, 76}, kit::ink(31));
    return banner;
}

}  // namespace

BoosterBar addBoosterBar(Node& display) {
    Node& row = display.addChild("Boosters", kBarAt).setAnchor(anchor::kBottom);
    BoosterBar bar;
    constexpr int kCount = kBoosters.size();
    for (int i = 0; i < kCount; ++i) {
        // The vector follows kBoosters, so reordering that array changes both the places on screen
        // and the indices callers see.
        bar.buttons.emplace_back(addButton(row, {kit::spread(i, kCount, kPitch), 0}, kBoosters.at(i)));
    }
    bar.banner = addBanner(display);
    return bar;
}

}  // namespace ostrel
