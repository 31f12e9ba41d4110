/*
 * Builds the ad-free panel, the two hot offer panels and the hot offers' home buttons. Both hot
 * panels go through layOutOffer, and each passes its look and its own click handlers. The pay key
 * ties a panel together: it picks the rewards shown, the price and the row that is paid for.
 */
#include "engine/engine.h"
#include "frame/kit/grid.h"
#include "frame/kit/kit.h"
#include "home/rewards.h"
#include "home/side_button.h"
#include "platform/illustration.h"
#include "platform/purchases.h"
#include "platform/shop/offers.h"
#include "platform/shop/till.h"

namespace ostrel {

namespace {

constexpr Vec2 kBuySize{360, 116};
constexpr const char* kFirstOfferPicture = "shop/parcel";
constexpr const char* kSecondOfferPicture = "shop/submarine";

// All that a row of the shop holds, three to a line.
void addContents(Node& well, std::string_view payKey) {
    constexpr int kPerLine = 3;
    const RewardControl contents = PayManager::GetRewardList(payKey);
    for (int i = 0; i < contents.size(); ++i) {
        // Lines are 124 apart and icons 116 high. The hot offers' card, 274 high, has room for two
        // lines, or six rewards; the ad-free card, at 150, has room for one.
        const Vec2 at = kit::placeInLines(i, contents.size(), kPerLine, {150, 124});
        kit::rewardIcon(well, at, 116).show(contents.typeAt(i), contents.lnum.at(i));
    }
}

}  // namespace

void PayNoadsPanel::layOut() {
    Node& page =
        kit::dialog(*this, {.title = "No ads", .page = {544, 700}, .close = ON_CLICK(PayNoadsPanel::Close)})
            .page;
    addExhibit(addSeaWindow(page), "panels/no_ads", 170);
    kit::caption(page, "No more ads between levels, and a pile of coins!", {0, 36}, {480, 110}, kit::ink(32));
    addContents(kit::card(page, {0, -104}, {496, 150}), kPayKey);
    priceButton(page, {0, -264}, kBuySize, std::string(kPayKey), ON_CLICK(PayNoadsPanel::Click));
}

void HotOfferPanel::layOutOffer(const Look& look, ClickHandler buy, ClickHandler close) {
    Node& page =
        kit::dialog(*this, {.title = look.title, .page = {544, 770}, .close = std::move(close)}).page;
    addExhibit(addSeaWindow(page, look.sea), look.picture, 210);
    addContents(kit::card(page, {0, -12}, {496, 274}), look.payKey);
    // The function itself is passed, not its result, so the label asks for the remaining time
    // again each second. It goes blank when time runs out, and the panel stays open.
    keepUpToDate(kit::counter(page, "ui/clock", {8, -196}, 230).label, hotOfferCountdown);
    // The button sits at the origin of the breathing group, so it swells around its own middle.
    priceButton(kit::breathe(kit::group(page, {0, -304}), 0.02f), {}, kBuySize, std::string(look.payKey),
                std::move(buy));
}

void HotGift1Pane::layOut() {
    layOutOffer({kPayKey, "Lucky catch", "panels/sea_calm", kFirstOfferPicture},
                ON_CLICK(HotGift1Pane::Click), ON_CLICK(HotGift1Pane::Close));
}

void HotGift2Pane::layOut() {
    layOutOffer({kPayKey, "Deep-sea deal", "panels/sea_dusk", kSecondOfferPicture},
                ON_CLICK(HotGift2Pane::ClickBuy), ON_CLICK(HotGift2Pane::Close));
}

void HotIcon::addTo(Node& place, int hotType) {
    auto& icon = kit::group(place).add<HotIcon>();
    const SideButton button =
        addSideButton(icon.node(), {}, hotType == 1 ? kFirstOfferPicture : kSecondOfferPicture, "",
                      ON_CLICK_OF(icon, HotIcon::Click));
    kit::sway(button.icon.node(), 6, 1.8f);
    // Has to be set before onStart runs, since countDown picks which offer to watch once, at its
    // beginning.
    icon.hotType = hotType;
    icon.text = button.label;
}

}  // namespace ostrel
