/*
 * Works out each booster button's state from saved progress and stock, and routes a tap to the
 * tutorial, the shop, the shuffle panel or arming. RefreshCount sets the lock and isUn, which
 * PlayAnim and the click handling read afterwards, so it has to run again when stock or level
 * changes. GameUI answers whether a booster is armed, and the button only shows that answer.
 * Arming charges nothing: spendBooster books the use separately.
 */
#include "specials/booster_bar.h"

#include "data/level_counters.h"
#include "data/texts.h"
#include "data/user_data.h"
#include "engine/engine.h"
#include "frame/draw_order.h"
#include "frame/kit/flourishes.h"
#include "frame/panel_manager.h"
#include "frame/resources.h"
#include "home/cat/cat_tasks.h"
#include "play/level_display.h"
#include "play/level_panels.h"
#include "play/level_play.h"
#include "play/tutorial.h"
#include "specials/booster_words.h"
#include "specials/shuffle_panel.h"

namespace ostrel {

bool isIntroducedHere(PropsSkillType type) {
    return UserData::DB_SelectLevel.get() == UserData::GetPropsOpenLevel(type);
}

void spendBooster(PropsSkillType type) {
    // A free use leaves the stock alone but still counts for the cat task.
    if (!isIntroducedHere(type)) UserData::DB_PropsSkill(type, true, -1);
    CatTaskManager::UseProp();
}

// A booster opens for good when its level is reached, or when the player comes by one earlier.
bool PropsSkill::unlock() const {
    if (UserData::DB_PropsSkill_OpenState(propsSkillType)) return true;
    const bool earned = UserData::DB_PassLevel.get() >= UserData::GetPropsOpenLevel(propsSkillType) ||
                        UserData::DB_PropsSkill(propsSkillType) > 0;
    // Saves the opening, so a booster gained early stays open after its stock is used up.
    if (earned) UserData::DB_PropsSkill_OpenState(propsSkillType, true, true);
    return earned;
}

void PropsSkill::RefreshCount() {
    const int stock = UserData::DB_PropsSkill(propsSkillType);
    isUn = isIntroducedHere(propsSkillType);
    const bool locked = !unlock() && !isUn;
    const bool counted = !locked && !isUn;

    image->picture = MyResources::GetRewardPropsSkillSprite(propsSkillType);
    image->node().setActive(!locked);
    lockObj->setActive(locked);
    lvText->node().setActive(locked);
    lvText->setText(translate("Lv.*", UserData::GetPropsOpenLevel(propsSkillType)));
    redObj->setActive(counted);
    countText->setText(std::to_string(stock));
    addObj->setActive(counted && stock <= 0);
    unObj->setActive(isUn);
    fx_Obj->setActive(false);
    // Must follow the lock update above, because PlayAnim does nothing while lockObj is active.
    if (isUn) PlayAnim(kActiveClip);
}

void PropsSkill::PlayAnim(std::string_view clip) {
    if (lockObj->active()) return;
    const bool introduced = isIntroducedHere(propsSkillType);
    // A button that has begun to wave for attention goes on waving.
    if (clip == kIdleClip && (DataManager::moveStep() <= GameUI::kFewMoves || introduced)) return;
    // An empty booster does not wave unless this level lends it.
    if (clip == kActiveClip && UserData::DB_PropsSkill(propsSkillType) <= 0 && !introduced) return;
    anim->play(clip);
}

void PropsSkill::ClosePropsClick() {
    // On the introducing level this restarts the active clip, and the idle request below is then
    // refused, so the button keeps waving.
    RefreshCount();
    PlayAnim(kIdleClip);
}

void PropsSkill::OnPointerClick() {
    // These checks guard taps only. A direct call to ClickPropsSkill passes them by.
    if (GuideUI::isAwaited()) return;
    const GameManager& game = *GameManager::instance;
    if (!GameUI::instance->isWin && !game.gamePaused && !game.wait) ClickPropsSkill();
}

void PropsSkill::ClickPropsSkill() {
    GuideUI* guide = GuideUI::running();
    // A tutorial step waiting for this booster comes before the lock and stock checks, so it arms
    // even a locked or empty button.
    if (guide != nullptr && guide->propsIndex == static_cast<int>(propsSkillType)) {
        toggleArmed();
        guide->ClickNextStep();
        return;
    }
    if (lockObj->active()) return;
    // With no stock and no free use, any armed booster is put away before the shop opens.
    if (!isUn && UserData::DB_PropsSkill(propsSkillType) <= 0) {
        GameUI::instance->CloseLastPropsSkill();
        level_panels::openBoosterShop(Ulti::PropsToRewardType(propsSkillType));
    } else if (propsSkillType == PropsSkillType::PropsSkill_3) {
        if (GuideUI::instance) GuideUI::instance->ClickNextStep();
        // Or a booster armed before would fire at the next touch, with its button at rest.
        GameUI::instance->CloseLastPropsSkill();
        GameUI::instance->ShowProPsSkillUseBG2(this);
        MyUiManager::OpenUI<Skill4Panel>();
    } else {
        toggleArmed();
    }
}

void PropsSkill::toggleArmed() {
    const bool armed = GameUI::instance->ShowProPsSkillUseBG(propsSkillType, this);
    // The idle clip can be refused when few moves remain, so the glow is switched separately
    // below.
    PlayAnim(armed ? kActiveClip : kIdleClip);
    fx_Obj->setActive(armed);
}

void PropsSkill::SetHightLayer() {
    node().setOrder(draw_order::kTutorialFocus);
}

void PropsSkill::ClearHightLayer() {
    node().clearOrder();
}

void PropsSkillBG::Show(PropsSkillType type) {
    node().setActive(true);
    kit::popIn(*card);
    currentPropsSkillType = type;
    image->picture = MyResources::GetRewardPropsSkillSprite(type);
    titletext->setText(translate(wordsFor(type).name));
    text->setText(translate(wordsFor(type).use));
}

}  // namespace ostrel
