/*
 * Builds the nodes that the reward display switches and moves later. RewardManager::layOut makes
 * the mask, the inactive cards and the place for the tokens; after that, arrangeCards moves
 * existing cards, while addToken adds a new node for each flying copy, which sendToTopBar destroys
 * on landing.
 */
#include "engine/engine.h"
#include "frame/kit/grid.h"
#include "frame/kit/kit.h"
#include "home/rewards.h"

namespace ostrel {

namespace {

// One card's light lies behind all the cards.
constexpr float kLightDepth = 1;
// A larger depth lies further back, so the mask goes behind the cards' lights as well.
constexpr float kMaskDepth = 2;

}  // namespace

void RewardItem::layOut() {
    kit::rays(node().addChild("Light").setDepth(kLightDepth), {}, 380);
    Node& card = kit::card(node(), {}, {184, 220}, kit::Card::Gold);
    kit::icon(card, "ui/halo", {0, 30}, 190);
    image = kit::icon(card, {}, {0, 30}, 128);
    kit::bob(image->node(), 4, 1.6f);
    unit_ = kit::label(card, {44, -6}, {84, 44}, kit::outlined(30, kit::Hue::Coral));

    const TextStyle amount = kit::outlined(48, kit::Hue::Gold);
    // Text and TimeObj share one spot on the card, and Init shows one of the two.
    Text = kit::label(card, {0, -64}, {160, 64}, amount);
    TimeObj = kit::group(card, {0, -64});
    kit::icon(*TimeObj, "ui/clock", {-54, 0}, 54);
    timeText = kit::label(*TimeObj, {26, 0}, {106, 64}, amount);
    clips_ = node().add<Animator>("reward_card");
}

void RewardManager::layOut() {
    // The player may play on through it.
    mask = kit::dimmer(node(), 0.72f).setDepth(kMaskDepth).setBlocksPointer(false).setActive(false);
    // RewardShow walks through kCardSlots entries, whatever the list holds, so each slot needs its
    // card.
    for (int i = 0; i < kCardSlots; ++i) {
        auto& card = node().addChild("Reward").setActive(false).add<RewardItem>();
        card.layOut();
        rewardItems.emplace_back(card);
    }
    tokens_ = node().addChild("Tokens");
}

// In one centred row, or in two.
void RewardManager::arrangeCards(int count) {
    constexpr Vec2 kPitch{212, 252};
    constexpr int kMostInOneRow = 3;
    // Rounded up: 5 cards go three to a row, 4 go two to a row.
    const int perRow = count > kMostInOneRow ? (count + 1) / 2 : count;
    for (int i = 0; i < count; ++i)
        rewardItems[i]->node().setPosition(kit::placeInLines(i, count, perRow, kPitch));
}

Node& RewardManager::addToken(Token token) {
    Node& copy = kit::icon(*tokens_, token == Token::Coin ? "ui/coin" : "ui/star", {}, 84).node();
    kit::popIn(copy);
    return copy;
}

}  // namespace ostrel
