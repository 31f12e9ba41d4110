/*
 * The cheats that several developer tools share. Those that touch the board check boardInPlay
 * first and otherwise do nothing, while the level steps need no board, as they load the game scene
 * afresh.
 */
#include "devtools/level_cheats.h"

#include <algorithm>

#include "data/stored_value.h"
#include "engine/engine.h"
#include "frame/scene_type.h"
#include "play/level_display.h"
#include "play/level_play.h"
#include "resolution/board_view.h"

namespace ostrel::level_cheats {

namespace {

constexpr float kAssistPerSpecial = 2.5f;

void qz_1() {
    LevelManager::DropCreateSkill -= kAssistPerSpecial;
    // The label is there only if the overlay has been built.
    if (const Ref<Label> label = GameUI::instance->DropCreateSkill) {
        label->setText(fmt::format("{}", *LevelManager::DropCreateSkill));
    }
}

}  // namespace

bool boardInPlay() {
    return GameManager::instance && GameManager::instance->ready() && !GameUI::instance->isSkip;
}

void win(Vec2 from) {
    if (!boardInPlay()) return;
    GameManager::winclearLose();
    GameUI::instance->winstates = true;
    GameUI::instance->RefreshTargetNumber_FlyEnd(from, "");
}

void leaveOneMove() {
    if (!boardInPlay()) return;
    DataManager::setMoveStep(1);
    GameUI::instance->RefreshMoveStep();
}

void giveSpecial(SkillType kind) {
    // The meter pays only when RangeChangeSkill reports success.
    if (boardInPlay() && board_view::board().RangeChangeSkill(kind)) qz_1();
}

void reloadLevel() {
    loadScene(sceneName(SceneType::ZorvexGame));
}

void stepLevel(int levels) {
    // The sum saturates and then stops at 1, so 100 levels back from level 5 is level 1.
    LevelManager::setLevel(std::max(1, saturatingAdd(LevelManager::level(), levels)));
    reloadLevel();
}

}  // namespace ostrel::level_cheats
