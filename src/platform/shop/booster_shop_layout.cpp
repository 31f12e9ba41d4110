/*
 * Builds the booster panel: a picture of the booster, a card for each pack and the coin balance.
 * Pictures and numbers stay blank here, since the booster is known only when Show runs.
 */
#include "engine/engine.h"
#include "frame/kit/kit.h"
#include "platform/illustration.h"
#include "platform/shop/booster_shop.h"
#include "platform/shop/till.h"

namespace ostrel {

void BuyPropsSkillItem::layOut() {
    image = kit::icon(node(), {}, {-186, 2}, 100);
    countText = kit::label(node(), {-72, 2}, {110, 76}, kit::ink(52));
    texts = kit::button(node(), {116, -2}, {.size = {236, 98}, .currency = "ui/coin"},
                        ON_CLICK(BuyPropsSkillItem::ClickBuy))
                .price;
}

void BuySkillPanel::layOut() {
    Node& page =
        kit::dialog(*this, {.title = "Boosters", .page = {544, 760}, .close = ON_CLICK(BuySkillPanel::Close)})
            .page;
    picture_ = addExhibit(addSeaWindow(page), {}, 170).require<Image>();
    for (int i = 0; i < kPacks; ++i) {
        auto& item =
            kit::card(page, {0, -86 - kit::spread(i, kPacks, 138)}, {496, 126}).add<BuyPropsSkillItem>();
        // Must come before the panel is shown, as Init writes to the labels and the picture made
        // here. The order of the vector gives each pack its index.
        item.layOut();
        buyPropsSkillItems.emplace_back(item);
    }
    jb = addBalance(page, {8, -330});
}

}  // namespace ostrel
