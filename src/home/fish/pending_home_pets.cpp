/*
 * Defines the home screen's pet functions as empty, with no fish hungry.
 */
#include "home/home_screen.h"

namespace ostrel {

void LevelSceneUI::addPets() {}
bool LevelSceneUI::aFishIsHungry() {
    return false;
}
void LevelSceneUI::letSwim(const Ref<FishItem>& /*fish*/) {}

}  // namespace ostrel
