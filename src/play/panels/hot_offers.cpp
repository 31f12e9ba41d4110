/*
 * Picks the hot offer to show: the first if it is open, else the second, and none while the store
 * is closed.
 */
#include "play/panels/hot_offers.h"

#include "data/user_data.h"
#include "frame/panel_names.h"
#include "platform/purchases.h"

namespace ostrel {

std::string_view hotOfferOnSale() {
    if (UserData::DB_Hot1_OpenState() && PayManager::storeIsOpen()) return panel_name::kHotOffer1;
    if (UserData::DB_Hot2_OpenState() && PayManager::storeIsOpen()) return panel_name::kHotOffer2;
    return {};
}

}  // namespace ostrel
