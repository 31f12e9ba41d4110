/*
 * Keeps the test store's prices and answers questions about them by pay key or by product id.
 * Prices are held against pay keys, and productOf finds the product in the shop table each time it
 * is needed. An offer without a product there can be neither found by id nor listed.
 */
#include "desktop/catalogue.h"

#include <algorithm>

#include "data/tables.h"
#include "platform/purchases.h"

namespace ostrel::catalogue {
namespace {

struct Offer {
    std::string_view payKey;
    std::string_view price;
};

constexpr Offer kOffers[] = {
    {"Coin_1", "$0.99"},     {"Coin_2", "$4.99"},    {"Coin_3", "$9.99"},    {"Coin_4", "$19.99"},
    {"Coin_5", "$49.99"},    {"BigPack_1", "$1.99"}, {"BigPack_2", "$5.99"}, {"BigPack_3", "$12.99"},
    {"BigPack_4", "$24.99"}, {"HotSale1", "$0.99"},  {"HotSale2", "$2.99"},  {"JingZhu", "$2.99"},
    {"buypigbk", "$3.99"},   {"noads", "$3.99"},
};

std::string_view productOf(const Offer& offer) {
    if (!DataShop::has(offer.payKey)) return {};
    return DataShop::GetKeyAndType(offer.payKey, DataShopType::GooglePay);
}

}  // namespace

bool has(std::string_view productId) {
    // The probe product counts as sold without an offer. An empty id is refused first, since
    // productOf gives the same for a missing row.
    return productId == PayManager::kProbeProduct ||
           (!productId.empty() && std::ranges::find(kOffers, productId, productOf) != std::end(kOffers));
}

std::string_view priceOf(std::string_view payKey) {
    const Offer* offer = std::ranges::find(kOffers, payKey, &Offer::payKey);
    return offer != std::end(kOffers) ? offer->price : "";
}

std::string priceList() {
    std::string list;
    for (const Offer& offer : kOffers) {
        const std::string_view product = productOf(offer);
        // The last entry ends in a bar too: a#$0.99|b#$4.99|.
        if (!product.empty()) list.append(product).append("#").append(offer.price).append("|");
    }
    return list;
}

}  // namespace ostrel::catalogue
