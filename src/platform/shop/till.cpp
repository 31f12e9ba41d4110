/*
 * Shared parts of the shops: labels that refresh themselves, price buttons, the coin balance and
 * the payment in coins.
 */
#include "platform/shop/till.h"

#include "data/user_data.h"
#include "engine/engine.h"
#include "frame/kit/kit.h"
#include "frame/panel_manager.h"
#include "frame/panel_names.h"
#include "home/top_bar.h"
#include "platform/purchases.h"

namespace ostrel {

namespace {

class LiveText final : public Component {
public:
    explicit LiveText(std::function<std::string()> text) : text_(std::move(text)) {}

private:
    // Starting here writes the text as soon as the label is shown, so a hidden price is current
    // when it appears.
    void onEnable() override { run(rewrite()); }

    Routine rewrite() {
        while (true) {
            node().require<Label>().setText(text_());
            co_await seconds(1);
        }
    }

    std::function<std::string()> text_;
};

}  // namespace

void keepUpToDate(Label& label, std::function<std::string()> text) {
    // The label belongs to the function from now on: text set elsewhere is overwritten within a
    // second. Whatever the function captures must live as long as the label, which is why
    // priceButton moves its key in.
    label.node().add<LiveText>(std::move(text));
}

kit::Slab& priceButton(Node& parent, Vec2 at, Vec2 size, std::string payKey, ClickHandler onClick) {
    kit::Slab& button = kit::button(parent, at, {.size = size}, std::move(onClick));
    keepUpToDate(*button.label, [payKey = std::move(payKey)] { return PayManager::priceOfRow(payKey); });
    return button;
}

Label& addBalance(Node& parent, Vec2 at) {
    Label& label = kit::counter(parent, "ui/coin", at, 226).label;
    keepUpToDate(label, [] { return std::to_string(UserData::DB_Coin.get()); });
    return label;
}

bool payCoins(int price) {
    // An exact balance is enough: 900 coins pay a price of 900, while 899 open the coin shop and
    // take nothing. Callers must grant goods only on true.
    if (UserData::DB_Coin.get() < price) {
        MyUiManager::OpenUIWindow(panel_name::kCoinShop);
        return false;
    }
    UserData::DB_Coin.add(-price);
    settings().syncThisFrame();
    if (TopUIPanel::instance) TopUIPanel::instance->RefreshAnim(1);
    return true;
}

}  // namespace ostrel
