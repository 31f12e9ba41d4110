/*
 * Builds the lives dialog and keeps hold of the parts that Show and the clock change later.
 */
#include "engine/engine.h"
#include "frame/kit/kit.h"
#include "platform/illustration.h"
#include "platform/shop/lives_shop.h"

namespace ostrel {

void BuyLovePanelUI::layOut() {
    Node& page =
        kit::dialog(*this,
                    {.title = "More lives", .page = {544, 680}, .close = ON_CLICK(BuyLovePanelUI::Close)})
            .page;
    BuyLovePanelsss = page.add<BuyLovePanel>();
    // The component is added to the dialog's page first, because its layOut draws on its own node.
    // It gets the panel too, so that a purchase can close it.
    BuyLovePanelsss->layOut(*this);
}

void BuyLovePanel::layOut(MyUIBase& panel) {
    constexpr Vec2 kButtonSize{440, 116};
    panelUI = panel;
    Node& page = node();
    Node& heart = addExhibit(addSeaWindow(page), "shop/big_heart");
    lives_ = kit::label(heart, {0, 8}, {120, 110}, kit::outlined(80, kit::Hue::Coral));
    kit::caption(page, "Time to the next life", {0, 58}, {480, 50}, kit::ink(30));
    timeText = kit::counter(page, "ui/clock", {8, -4}, 220).label;

    // Both buttons share a group, so Show can move them together and still hide the video's button
    // alone.
    offers = kit::group(page);
    const std::string gain = fmt::format("+{}", kLives);
    kit::Slab& buy = kit::button(
        *offers, {0, -122}, {.size = kButtonSize, .caption = gain, .icon = "ui/heart", .currency = "ui/coin"},
        ON_CLICK(BuyLovePanel::ClickBuyLive1));
    buy.price->setText(std::to_string(kPrice));
    kit::Slab& video =
        kit::videoButton(*offers, {0, -250}, "Refill", ON_CLICK(BuyLovePanel::ClickBuyLive3), kButtonSize);
    adsbtb = video.node();
    // The clock greys or frees the buttons in this list, so a new way to get lives belongs here
    // too.
    bts = {buy, video};
}

}  // namespace ostrel
