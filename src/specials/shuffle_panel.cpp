#include "specials/shuffle_panel.h"

#include "board/piece_board.h"
#include "play/level_display.h"
#include "play/level_play.h"
#include "specials/booster_bar.h"

namespace ostrel {

namespace {

void payForShuffle() {
    constexpr PropsSkillType kShuffle = PropsSkillType::PropsSkill_3;
    spendBooster(kShuffle);
    for (const Ref<PropsSkill>& button : GameUI::instance->propsSkills) {
        if (button->propsSkillType == kShuffle) button->RefreshCount();
    }
}

}  // namespace

void Skill4Panel::ClickOKUseSKill() {
    // Panels outlive the scene, and a cascade may have ended the level behind this one.
    if (GameUI::instance && !GameUI::instance->isWin && !GameUI::instance->isLost) {
        // The request waits for a quiet board, and may come to nothing; only a shuffle that runs is paid for.
        ObjGeneration::instance->requestShuffle(payForShuffle);
        GameUI::instance->CloseLastPropsSkill();
        GameManager::instance->ClearSelect();
    }
    Close();
}

}  // namespace ostrel
