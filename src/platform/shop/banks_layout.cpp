/*
 * Builds the buttons and panels of both banks and hands the changing parts to the fields that Show
 * and refresh write to. The two panels share a page size, a stage and a savings bar, and differ in
 * their figure and in how they hold back the purchase. The gold bank swaps a grey locked button
 * for the real one, while the piggy bank has a single button that fills with colour.
 */
#include "data/texts.h"
#include "data/user_data.h"
#include "engine/engine.h"
#include "frame/kit/kit.h"
#include "home/side_button.h"
#include "platform/shop/banks.h"
#include "platform/shop/till.h"

namespace ostrel {

namespace {

constexpr Vec2 kPage{544, 760};
constexpr Vec2 kTextAt{0, -160};
constexpr Vec2 kTextBox{484, 110};
constexpr Vec2 kBuyAt{0, -294};
constexpr Vec2 kBuySize{360, 116};

// Returns the spot on which the bank stands.
Node& addStage(Node& page) {
    // The rays sit in a clipped group, as their size of 520 is more than the stage's 340 in
    // height. The spot lies 128 below the stage's middle.
    Node& stage = kit::image(page, "shop/vault", {0, 184}, {496, 340}).node();
    kit::rays(kit::group(stage, {}, {484, 328}).setClips(true), {0, -10}, 520);
    Node& spot = kit::group(stage, {0, -128});
    kit::twinkles(stage, {}, {380, 260});
    return spot;
}

// With a mark where the bank opens.
kit::Bar addSavingsBar(Node& page, int capacity) {
    constexpr float kWidth = 450;
    const kit::Bar bar = kit::progressBar(page, {14, -62}, {kWidth, 54});
    kit::icon(bar.node, "ui/coin", {-kWidth / 2, 0}, 74);
    const float share = static_cast<float>(kBankOpensAt) / static_cast<float>(capacity);
    // Bar positions count from the middle, hence the 0.5. With a capacity of 6000 the share is
    // 4500 / 6000 = 0.75, and the mark stands 0.25 * 436 = 109 right of the middle.
    kit::icon(bar.node, "shop/marker", {(share - 0.5f) * (kWidth - 14), 46}, 54);
    return bar;
}

}  // namespace

void JingZhuIcon::addTo(Node& place) {
    auto& icon = kit::group(place).add<JingZhuIcon>();
    icon.text =
        addSideButton(icon.node(), {}, "shop/gold_bank", "", ON_CLICK_OF(icon, JingZhuIcon::Click)).label;
}

void BuyJingZhuPanel::layOut() {
    Node& page =
        kit::dialog(*this, {.title = "Gold bank", .page = kPage, .close = ON_CLICK(BuyJingZhuPanel::Close)})
            .page;
    anim = addStage(page).add<Skeleton>("gold_bank");
    const kit::Bar bar = addSavingsBar(page, UserData::kGoldBankCapacity);
    fill_ = bar.fill;
    coinText = bar.label;
    contenttext = kit::label(page, kTextAt, kTextBox, kit::ink(31));

    const std::string payKey(kPayKey);
    buyButton_ = priceButton(page, kBuyAt, kBuySize, payKey, ON_CLICK(BuyJingZhuPanel::ClickBuy)).node();
    // Takes the same place and size as the buy button. Show activates one of the two, so they must
    // keep matching.
    kit::Slab& locked = priceButton(page, kBuyAt, kBuySize, payKey, ON_CLICK(BuyJingZhuPanel::ClickUnlock));
    locked.setHue(kit::Hue::Grey);
    kit::icon(locked.node(), "ui/lock", {-kBuySize.x / 2 + 22, 14}, 92);
    unlockObj = locked.node();
}

void bk::addTo(Node& place) {
    auto& icon = kit::group(place).add<bk>();
    const SideButton button =
        addSideButton(icon.node(), {}, "panels/piggy_bank", "", ON_CLICK_OF(icon, bk::clickbk));
    icon.zhuicon = button.icon.node().add<Animator>("piggy_button");
    icon.zhufull = kit::redDot(button.node, SideButton::kBadgeAt);
    icon.count_ = button.label;
}

void pigbkPanel::layOut() {
    Node& page =
        kit::dialog(*this, {.title = "Piggy bank", .page = kPage, .close = ON_CLICK(pigbkPanel::Close)}).page;
    Node& spot = addStage(page);
    kit::icon(spot, "ui/coin_pile_medium", {150, 34}, 130);
    kit::group(spot).setScale(1.7f).add<Animator>("piggy_bank");
    kit::icon(spot, "ui/coin_pile_small", {-156, 22}, 90);
    const kit::Bar bar = addSavingsBar(page, UserData::kPiggyBankCapacity);
    countFill_ = bar.fill;
    text6000 = bar.label;
    nopaytext = kit::label(page, kTextAt, kTextBox, kit::ink(31),
                           translate("Win levels to fill it. It opens at * coins.", kBankOpensAt))
                    .node();
    paytext = kit::caption(page, "Open it now, and keep every coin inside!", kTextAt, kTextBox, kit::ink(31))
                  .node();

    kit::Slab& buy =
        priceButton(page, kBuyAt, kBuySize, std::string(kPayKey), ON_CLICK(pigbkPanel::clickbuypig));
    // Lies behind the coloured face, so the part that imgline's fill leaves out shows grey.
    kit::slab(buy.node(), {}, kBuySize, kit::Hue::Grey).node().moveToBack();
    imgline = buy.face;
    jiage = buy.label;
    // A label of its own, since the price label is rewritten every second. It copies the price's
    // place, size and style because initdata shows one or the other.
    baifenbi = kit::label(buy.node(), jiage->node().position(), jiage->node().size(), jiage->style());
}

}  // namespace ostrel
