/*
 * Empties both banks by zeroing their stored counts; no panel is refreshed.
 */
#include "data/user_data.h"
#include "platform/shop_updates.h"

namespace ostrel {

void emptyPiggyBank() {
    UserData::DB_pigbkCoinCount.set(0);
}
void emptyGoldBank() {
    UserData::DB_JingZhuCoinCount.set(0);
}
void refreshBoosterShopCoins() {}

}  // namespace ostrel
