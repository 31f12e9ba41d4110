// Puts the fish and the cat on the home screen.
#include "home/pets.h"

#include "data/user_data.h"
#include "engine/engine.h"
#include "frame/kit/kit.h"
#include "frame/panel_manager.h"
#include "home/cat/cat.h"
#include "home/cat/cat_panel.h"
#include "home/cat/cat_tasks.h"
#include "home/fish/close_up.h"
#include "home/fish/feeding_tasks.h"
#include "home/fish/shop.h"
#include "home/fish/tank.h"
#include "home/home_screen.h"

namespace ostrel {

void registerPetPanels() {
    MyUiManager::registerPanel<BuyFishPanel>();
    MyUiManager::registerPanel<BuyFishWarnPanel>();
    MyUiManager::registerPanel<RenwuPanel>();
    MyUiManager::registerPanel<CatPanel>();
    MyUiManager::registerPanel<CatWarnPanel>();
}

// Needs the home screen's places, panel group and buttons to exist, since it uses them unchecked.
// The Fish is added first because the buy and feed handlers are bound to it.
void LevelSceneUI::addPets() {
    // The fish keep mostly below the tank's origin.
    auto& tank = places.tank->addChild("Fish", {0, 180}).add<Fish>();
    yuPanelGroup->add<fishmanager>().layOut();
    buyFishButton->require<Clickable>().bind(ON_CLICK_OF(tank, Fish::ClickShop));
    for (const Ref<Node>& button : {downweiyu, downweiyutip}) {
        button->require<Clickable>().bind(ON_CLICK_OF(tank, Fish::ClickFeed));
    }

    CatTaskManager::addToScene();
    mappeticon = MySkin::addInDivingBell(*places.cat, {0, -8}, 160);
    // Decided once, when this runs: if the cat has not come, a lock is put on its place, and the
    // lock itself carries the button that leads to ClickCat.
    if (!MySkin::hasCome()) {
        mappeticon->isgamein = true;
        kit::icon(*places.cat, "ui/lock", {52, -48}, 54).node().add<Button>(ON_CLICK(LevelSceneUI::ClickCat));
    }
}

// Reads Fish::instance without a check, so a Fish must exist by then.
bool LevelSceneUI::aFishIsHungry() {
    return Fish::instance->getweiyuyoumeiyou();
}

// A null fish is accepted and ignored.
void LevelSceneUI::letSwim(const Ref<FishItem>& fish) {
    if (fish) fish->Anim();
}

}  // namespace ostrel
