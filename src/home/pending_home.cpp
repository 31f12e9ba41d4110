#include "home/home_screen.h"

namespace ostrel {

void LevelSceneUI::ClcikOpenPlayUI() {}
void LevelSceneUI::RefreshBox() {}

}  // namespace ostrel
