// What the shop's icons and panels have to hear of purchases and grants.
#pragma once

namespace ostrel {

// The bank has been bought and paid out: empties it, redraws its icon and closes its panel.
void emptyPiggyBank();
void emptyGoldBank();
// Redraws the balance on the booster shop, if that is open.
void refreshBoosterShopCoins();

}  // namespace ostrel
