/*
 * The actions behind the overlay's buttons. Most pass straight on to level_cheats, which ignores a
 * board that is not in play. ClickWin is the exception that writes a result itself and leaves the
 * level.
 */
#include "devtools/overlay.h"

#include "data/user_data.h"
#include "devtools/cheat_panel.h"
#include "devtools/level_cheats.h"
#include "engine/engine.h"
#include "frame/panel_manager.h"
#include "frame/transition.h"
#include "play/level_play.h"
#include "resolution/board_view.h"

namespace ostrel {

using namespace level_cheats;

void GameDebug::Win() {
    win(node().worldPosition());
}

void GameDebug::ClickWin() {
    // The level does not play to its end here, so its outcome and rewards are filled in by hand,
    // before the home scene loads. The scene type is set by hand too, as loadScene is called
    // without Transition::LoadLevel.
    GameManager::gameEndState = GameEndState::Win;
    GameManager::gameEndData = GameEndData{.coin = 30, .fish = 30, .star = 3, .key = 1};
    UserData::DB_PassLevel.add(1);
    Transition::currentSceneType = SceneType::ZorvexMap;
    loadScene(sceneName(SceneType::ZorvexMap));
}

void GameDebug::LeftLevel() {
    stepLevel(-1);
}
void GameDebug::RightLevel() {
    stepLevel(1);
}
void GameDebug::LeftLevel10() {
    stepLevel(-10);
}
void GameDebug::RightLevel10() {
    stepLevel(10);
}
void GameDebug::LeftLevel100() {
    stepLevel(-100);
}
void GameDebug::RightLevel100() {
    stepLevel(100);
}

void GameDebug::StepSub() {
    leaveOneMove();
}

void GameDebug::clickDebugXipai() {
    if (boardInPlay()) board_view::board().requestShuffle();
}

void GameDebug::C() {
    giveSpecial(SkillType::C_SKILL);
}
void GameDebug::H() {
    giveSpecial(SkillType::H_SKILL);
}
void GameDebug::V() {
    giveSpecial(SkillType::V_SKILL);
}
void GameDebug::L() {
    giveSpecial(SkillType::L_SKILL);
}
void GameDebug::X() {
    giveSpecial(SkillType::X_SKILL);
}

void GameDebug::M(bool on) {
    // The same flag as the tap mode on A, but armedKey_ stays as it is. Y, Escape or another
    // mode's key therefore switches it off again.
    GameManager::instance->debugMove = on;
}

void GameDebug::Click() {
    MyUiManager::OpenUI<DebugPanel>();
}

}  // namespace ostrel
