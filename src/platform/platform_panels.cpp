/*
 * Registers the panel types with MyUiManager in four batches. Each type is named in one batch
 * only, so a call registers it once.
 */
#include "platform/platform_panels.h"

#include "frame/panel_manager.h"
#include "platform/pay_error_panel.h"
#include "platform/settings/prompts.h"
#include "platform/settings/settings_panel.h"
#include "platform/settings/skip_panel.h"
#include "platform/shop/banks.h"
#include "platform/shop/booster_shop.h"
#include "platform/shop/coin_shop.h"
#include "platform/shop/lives_shop.h"
#include "platform/shop/offers.h"
#include "platform/social/leaderboard.h"
#include "platform/social/login.h"

namespace ostrel {

namespace {

// The comma fold makes one registerPanel call per type, from left to right: registerPanels<A, B>()
// registers A and then B. A new panel needs only its name added to a list below.
template <class... Panels>
void registerPanels() {
    (MyUiManager::registerPanel<Panels>(), ...);
}

}  // namespace

void registerPlatformPanels() {
    registerPanels<BuyGoldPanel, BuyLovePanelUI, BuySkillPanel, PayErrorPanel>();
    registerPanels<PayNoadsPanel, HotGift1Pane, HotGift2Pane, BuyJingZhuPanel, pigbkPanel>();
    registerPanels<PhbNamePanel, SaveLoginPanel, FailPanel>();
    registerPanels<SettingPanel, SkipGKPanel, HaoPing1Pane, ExitPanel, ExitGamePanel>();
}

}  // namespace ostrel
