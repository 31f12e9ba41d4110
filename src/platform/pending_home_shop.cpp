/*
 * Empty bodies let the home screen link and run without these features.
 */
#include "home/home_screen.h"

namespace ostrel {

void LevelSceneUI::addShop() {}
void LevelSceneUI::enterLeaderboard() {}

}  // namespace ostrel
