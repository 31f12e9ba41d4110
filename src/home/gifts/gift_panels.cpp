/*
 * Makes ten panels known to MyUiManager by their types, in one call: three for boxes, four for
 * gifts and boosters, and three for the event. The panel headers are included in full because
 * registerPanel takes each class as its template argument.
 */
#include "home/gifts/gift_panels.h"

#include "frame/panel_manager.h"
#include "home/boxes/box_panels.h"
#include "home/event/event_panel.h"
#include "home/event/event_results.h"
#include "home/gifts/crown_panel.h"
#include "home/gifts/free_reward_panel.h"
#include "home/gifts/sign_in_panel.h"
#include "home/gifts/unlock_panel.h"

namespace ostrel {

void registerGiftPanels() {
    MyUiManager::registerPanel<StarBoxPanel>();
    MyUiManager::registerPanel<KeyBoxPanel>();
    MyUiManager::registerPanel<LevelBoxPanel>();
    MyUiManager::registerPanel<SignDayPanel>();
    MyUiManager::registerPanel<FreeRewardPanel>();
    MyUiManager::registerPanel<CrownPanel>();
    MyUiManager::registerPanel<UnlockPanel>();
    MyUiManager::registerPanel<huodong100Panel>();
    MyUiManager::registerPanel<huodong100winPanel>();
    MyUiManager::registerPanel<huodong100losePanel>();
}

}  // namespace ostrel
