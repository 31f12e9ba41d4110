// What all the shops share.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"
#include "engine/ui/button.h"

namespace ostrel {

class Label;
namespace kit {
class Slab;
}

// Rewrites the label whenever it comes into view, and then every second.
void keepUpToDate(Label& label, std::function<std::string()> text);

// A green button with the store's price of a shop row, which may arrive after the button is on screen.
kit::Slab& priceButton(Node& parent, Vec2 at, Vec2 size, std::string payKey, ClickHandler onClick);
// The player's coins, for a shop in a level, where the top bar is hidden.
Label& addBalance(Node& parent, Vec2 at);

// Takes the coins and counts the top bar down. With too few it opens the coin shop, and answers false.
bool payCoins(int price);

}  // namespace ostrel
