// What the shop and the leaderboard add to the home screen.
#include "home/home_screen.h"
#include "platform/shop/banks.h"
#include "platform/shop/coin_shop.h"
#include "platform/shop/offers.h"
#include "platform/social/leaderboard.h"

namespace ostrel {

void LevelSceneUI::addShop() {
    BuyGoldPanel_Manager::addTo(*places.shopPage);
    phbUI = PhbUI::addTo(*places.leaderboardPage);
    bk::addTo(*places.piggyBank);
    JingZhuIcon::addTo(*places.goldBank);
    HotIcon::addTo(*places.hotOffer, 1);
    HotIcon::addTo(*places.hotOffer, 2);
}

void LevelSceneUI::enterLeaderboard() {
    phbUI->ClickInPhb();
}

}  // namespace ostrel
