/*
 * Translates the text key in the first argument into the reason shown, and passes a retry on to
 * PayManager.
 */
#include "platform/pay_error_panel.h"

#include "data/texts.h"
#include "engine/engine.h"
#include "platform/purchases.h"

namespace ostrel {

void PayErrorPanel::Show(const PanelArgs& objs) {
    MyUIBase::Show(objs);
    reason_->setText(translate(objs.get<std::string>(0)));
}

void PayErrorPanel::clickrepay() {
    PayManager::repay();
}

}  // namespace ostrel
