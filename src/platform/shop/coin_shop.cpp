#include "platform/shop/coin_shop.h"

#include "engine/engine.h"
#include "frame/audio.h"
#include "platform/bridge.h"
#include "platform/purchases.h"
#include "play/level_display.h"

namespace ostrel {

void BuyGoldPanel_Manager::Buy(int index) {
    AudioManage::Bt();
    PayManager::Pay(buyKey.at(index));
}

void BuyGoldPanel_Manager::scrollToTop() {
    shelves_->stopMovement();
    shelves_->setNormalisedPosition(1);
}

void BuyGoldPanel::Show(const PanelArgs& objs) {
    if (!isOpenIng) buyGoldPanel_Manager->scrollToTop();
    MyUIBase::Show(objs);
    // It may have been open already, under the shop that has sent the player here.
    node().moveToFront();
    balance_->setActive(static_cast<bool>(GameUI::instance));
    TarviSDK::readPay();
}

}  // namespace ostrel
