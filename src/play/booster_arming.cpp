// Which booster is armed. The buttons ask here, and the next touch on the board uses it.
#include "board/piece.h"
#include "engine/engine.h"
#include "play/level_display.h"
#include "play/level_play.h"
#include "specials/booster_bar.h"

namespace ostrel {

bool GameUI::ShowProPsSkillUseBG(PropsSkillType propsSkillType, Ref<PropsSkill> propsSkill) {
    const bool wasArmed = propsSkillBG->node().active() && propsSkillBG->PD(propsSkillType);
    const bool rowBooster = propsSkillType == PropsSkillType::PropsSkill_2;
    ShowProPsSkillUseBG2(propsSkill);
    propsSkillReadyIng = !wasArmed;
    if (wasArmed) {
        propsSkillBG->node().setActive(false);
        lastPropsSkill = nullptr;
    } else {
        propsSkillBG->Show(propsSkillType);
    }
    // The row booster keeps the selection for as long as it is armed; the others drop it when they are.
    if (wasArmed == rowBooster) CloseGameManagerSelectObj();
    return !wasArmed;
}

void GameUI::ShowProPsSkillUseBG2(Ref<PropsSkill> propsSkill) {
    if (lastPropsSkill && lastPropsSkill != propsSkill) lastPropsSkill->ClosePropsClick();
    lastPropsSkill = propsSkill;
}

void GameUI::CloseLastPropsSkill() {
    if (lastPropsSkill) lastPropsSkill->ClosePropsClick();
    propsSkillReadyIng = false;
    propsSkillBG->node().setActive(false);
    CloseGameManagerSelectObj();
}

void GameUI::CloseGameManagerSelectObj() {
    if (const Ref<Obj>& selected = GameManager::instance->selectObj) selected->ClearSize();
}

PropsSkillType GameUI::GetCurrentPropsSkillType() const {
    return propsSkillBG->currentPropsSkillType;
}

void GameUI::RefreshPropsSkill() {
    for (const Ref<PropsSkill>& button : propsSkills) button->RefreshCount();
}

void GameUI::RefreshPropsSkillAnim() {
    for (const Ref<PropsSkill>& button : propsSkills) button->PlayAnim(PropsSkill::kActiveClip);
}

}  // namespace ostrel
