/*
 * Runs the dialog from which a level is started: its number and difficulty, the booster slots and
 * up to two offers below. Show refreshes all of it from UserData, and the selectLevel read there
 * is what CheckVictory and loadSelectedLevel go by afterwards. Play spends a life through
 * ClickPlay, while the video route arrives in AdEnterGame. Both meet in loadSelectedLevel, which
 * asks for the scene, collects the chosen boosters and closes the panel.
 */
#include "play/panels/start_panel.h"

#include "board/level.h"
#include "data/level_counters.h"
#include "data/texts.h"
#include "data/user_data.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/kit/flourishes.h"
#include "frame/panel_manager.h"
#include "frame/panel_names.h"
#include "frame/transition.h"
#include "platform/bridge.h"
#include "platform/placements.h"
#include "platform/purchases.h"
#include "play/crown_meter.h"
#include "play/level_play.h"
#include "play/panels/booster_slot.h"

namespace ostrel {

namespace {

// From this level on, those that end in these digits are marked.
constexpr int kFirstMarkedLevel = 19;
constexpr int kHardDigit = 5;
constexpr int kVeryHardDigit = 9;
constexpr int kFirstNoAdsLevel = 17;
constexpr Vec2 kRaised{0, 79};  // leaves room for the offers

bool noAdsIsOnOffer() {
    return UserData::DB_PassLevel.get() >= kFirstNoAdsLevel && !TarviSDK::hasBought("noads") &&
           !UserData::DB_WubPayIsSuccess.get() && PayManager::storeIsOpen();
}

}  // namespace

void PlayPanel::Show(const PanelArgs& objs) {
    instance = this;
    checkdownbtn();
    selectLevel = UserData::DB_SelectLevel.get();
    // PassLevelOld1 is added for this caption alone; the level loaded and the difficulty shown use
    // selectLevel without it.
    levelText->setText(translate("Level") +
                       std::to_string(saturatingAdd(selectLevel, UserData::PassLevelOld1.get())));
    MyUIBase::Show(objs);

    // This needs an exact match of the level, and it does not come again, as unlockSlots sets the
    // flag tested here.
    const bool unlocking = !UserData::DB_PlayPropsSkill_OpenState.get() &&
                           UserData::DB_PassLevel.get() == UserData::GetPlayPropsOpenLevel();
    maskObj->setActive(unlocking);
    if (unlocking) {
        unlockSlots();
    } else {
        setUpSlots(true);
    }
    CheckVictory();

    // Read afresh, since unlockSlots may have set it a few lines up; the earlier value would show
    // the locked remark above open slots.
    const bool boostersOpen = UserData::DB_PlayPropsSkill_OpenState.get();
    RemarkSelectSkill->setActive(boostersOpen);
    lockedRemark_->setActive(!boostersOpen);
}

void PlayPanel::ResetUI() {
    setUpSlots(false);
}

void PlayPanel::Close() {
    // Another panel may have taken over instance in its own Show, and that one must not be cleared
    // here.
    if (instance.get() == this) instance = nullptr;
    MyUIBase::Close();
}

void PlayPanel::setUpSlots(bool clearSelection) {
    for (const Ref<PlayPropsItem>& slot : playPropsItems) slot->Init(clearSelection);
}

void PlayPanel::unlockSlots() {
    UserData::DB_PlayPropsSkill_OpenState.set(true);
    for (const Ref<PlayPropsItem>& slot : playPropsItems) {
        UserData::DB_PlayPropsSkill(slot->playPropsSkillType, true, 1);
        slot->UnLock();
    }
    // Show has already run checkdownbtn, which centres the panel when there are no offers, so this
    // raise has the last word.
    panelRect->setPosition(kRaised);
}

void PlayPanel::CloseMask() {
    AudioManage::Bt();
    maskObj->setActive(false);
}

void PlayPanel::CheckVictory() {
    const bool crowns = UserData::WubIsInCrownActiveIng();
    loseimg->setActive(!crowns);
    for (const Ref<Skeleton>& star : starani) {
        star->node().setActive(!crowns);
        if (!crowns) star->play("animation");
    }
    VictoryGiftobj->node().setActive(crowns);
    if (crowns) VictoryGiftobj->MyStart();

    // Levels below 19 count as digit 0 and look ordinary: 15 is unmarked, 19 is very hard, 25 is
    // hard and 30 is ordinary again.
    const int lastDigit = selectLevel >= kFirstMarkedLevel ? selectLevel % 10 : 0;
    if (lastDigit == kVeryHardDigit) {
        showLook(Look::VeryHard);
    } else {
        showLook(lastDigit == kHardDigit ? Look::Hard : Look::Ordinary);
    }
}

void PlayPanel::checkdownbtn() {
    adsbt->setActive(false);
    adBt->setActive(false);
    activeButtons.clear();
    if (noAdsIsOnOffer()) activeButtons.push_back(adsbt);
    if (UserData::DB_PassLevel.get() >= placement::kFirstLevelWithVideos &&
        PayManager::PD_CanShowVideoAd("play")) {
        activeButtons.push_back(adBt);
    }

    panelRect->setPosition(activeButtons.empty() ? Vec2{} : kRaised);
    addlist->setActive(activeButtons.size() > 1);
    currentActiveIndex = 0;
    if (!activeButtons.empty()) activeButtons.front()->setActive(true);
}

void PlayPanel::turnOffers(int step) {
    AudioManage::Bt();
    const int count = static_cast<int>(activeButtons.size());
    if (count == 0) return;
    activeButtons[currentActiveIndex]->setActive(false);
    // Adding count keeps the sum from going negative: from 0 with step -1 and two offers, (0 - 1 +
    // 2) % 2 gives 1.
    currentActiveIndex = (currentActiveIndex + step + count) % count;
    kit::popIn(activeButtons[currentActiveIndex]->setActive(true));
}

void PlayPanel::clicknoads() {
    AudioManage::Bt();
    MyUiManager::OpenUIWindow(panel_name::kNoAdsOffer);
}

void PlayPanel::ClickPlay() {
    AudioManage::Bt();
    if (UserData::GetUserLoveCount() <= 0) {
        MyUiManager::OpenUIWindow(panel_name::kLivesShop);
        return;
    }
    // DelLoveCount is called in either case, so this flag is what tells a start paid with a life
    // from one made under unlimited lives.
    GameManager::lifePaid = UserData::GetLoveInfinite() == 0;
    UserData::DelLoveCount(1);
    EnterGame();
}

void PlayPanel::EnterGame() {
    loadSelectedLevel();
    if (UserData::WubIsInCrownActiveIng() && UserData::DB_WubCrownNumber.get() > 0)
        GameManager::playCrown = true;
}

void PlayPanel::ClickPlay_Ads() {
    AudioManage::Bt();
    PayManager::ShowVideoAd(placement::kPlay);
}

void PlayPanel::AdEnterGame() {
    DataManager::adPlay = true;
    loadSelectedLevel();
}

void PlayPanel::loadSelectedLevel() {
    LevelManager::hd100 = false;
    LevelManager::setLevel(selectLevel);
    Transition::LoadLevel(SceneType::ZorvexGame);

    // The list is emptied first, so that picks from an earlier start are not used again. Each slot
    // in use then adds its booster and takes one from the stock.
    DataManager::playUsePropsList->clear();
    for (const Ref<PlayPropsItem>& slot : playPropsItems) {
        if (!slot->useIng) continue;
        DataManager::playUsePropsList->push_back(slot->playPropsSkillType);
        UserData::DB_PlayPropsSkill(slot->playPropsSkillType, true, -1);
    }
    Close();
}

void PlayPanel::onBackKey() {
    // Leaving from under a shop or an offer would carry that along into the next scene.
    const bool inLevel = *Transition::currentSceneType == SceneType::ZorvexGame;
    // In a level the window in front gets the key first, and ClickBack runs only if it was not
    // taken; elsewhere ClickBack follows at once.
    if (!inLevel || !MyUiManager::passBackKeyToFront(*this)) ClickBack();
}

void PlayPanel::ClickBack() {
    if (*Transition::currentSceneType == SceneType::ZorvexGame) {
        Transition::LoadLevel(SceneType::ZorvexMap);
        TarviSDK::candylogs(DataManager::alreadyMoveStep, DataManager::moveStep(), DataManager::gameTime);
    }
    Close();
}

}  // namespace ostrel
