/*
 * Runs the cat's cabin once its nodes are laid out. Show() resets the dialogs and pages and fills
 * everything from UserData; after that each click changes the stored data first and then calls the
 * refresh methods for what it touched. Two pages, care and wardrobe, share the bottom of the
 * screen and isPanel1 says which is up, while dialogs open over both. The cat's level is cached in
 * a member, so it has to be refreshed before the outfits that are locked by it.
 */
#include "home/cat/cat_panel.h"

#include <algorithm>

#include "data/user_data.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/kit/kit.h"
#include "frame/puppets.h"
#include "home/cat/cat_items.h"
#include "home/home_screen.h"
#include "platform/bridge.h"

namespace ostrel {

namespace {

constexpr int kGrowthPerMeal = 10;
constexpr std::string_view kScrubSound = "ui_painting_title";

void refreshCatAtHome() {
    // There may be no LevelSceneUI, and then there is no cat to refresh.
    if (LevelSceneUI::instance) LevelSceneUI::instance->mappeticon->clear();
}

}  // namespace

void CatPanel::Show(const PanelArgs& objs) {
    constexpr float kNarrowestUsualScreen = 0.562f;
    thiss = this;
    // The tin's animation adds food at its own moment, so the count on the Feed button is
    // refreshed from its event.
    AnimEvents::onFoodAdded = Callback<>{this, &CatPanel::RefreShFood};
    MySkin::zysound();
    hdimg->setActive(TarviSDK::getxizao());
    // A 1080 by 1920 screen has an aspect of 0.5625 and keeps the scale of 1. A narrower one, such
    // as 1080 by 2400 with 0.45, gets the larger background.
    bgimg->setScale(screen().aspect() >= kNarrowestUsualScreen ? 1 : 1.1f);
    MyUIBase::Show(objs);

    // The panel outlives a bath that was cut short, and the day on which she was washed.
    mySkin->clear();
    for (const Ref<Node>& dialog : dialogs()) closeDialog(*dialog);
    isPanel1 = true;
    PanelAnim();
    catNameText->setText(UserData::DB_CatName.get());
    refreshTasks();
    RefreShFood();
    // Sets level, which RefreShSkinItem() passes to the tiles to decide their locks.
    RefreShCatLevel();
    RefreShSkinItem();
    selectTab(0);
}

// Each press undoes one step: it closes an open dialog, else leaves the wardrobe for the care
// page, else closes the panel. ClickSkin() can't stop at its introduction here, as the wardrobe is
// reached only after that was marked as seen.
void CatPanel::onBackKey() {
    for (const Ref<Node>& dialog : dialogs()) {
        if (!dialog->active()) continue;
        AudioManage::Bt();
        closeDialog(*dialog);
        return;
    }
    if (isPanel1) {
        ClickBack();
    } else {
        ClickSkin();
    }
}

// A dialog within the cabin is a dimmer and then a frame.
void CatPanel::openDialog(Node& dialog) {
    // closeDialog() stops no tween, so a dialog opened again at once may still have its last fade
    // running.
    tween::killAll(dialog);
    tween::fade(dialog.setActive(true).setAlpha(0.3f), 1, 0.15f);
    kit::bump(dialog.child(1));
    showTitle(false);
}

void CatPanel::closeDialog(Node& dialog) {
    dialog.setActive(false);
    // The dialog is hidden before this check, or it would count itself as open and the title would
    // never return.
    showTitle(std::ranges::none_of(dialogs(), [](const Ref<Node>& open) { return open->active(); }));
}

void CatPanel::showTitle(bool shown) {
    title_->setActive(shown);
    close_->setActive(shown);
}

void CatPanel::ClickBack() {
    AudioManage::Bt();
    Close();
}

// Slides in the page that isPanel1 names and the other one out, so callers set the flag first.
void CatPanel::PanelAnim() {
    constexpr float kSeconds = 0.5f;
    Node& coming = isPanel1 ? *panel1 : *panel2;
    Node& going = isPanel1 ? *panel2 : *panel1;
    // If the pages are switched back midway, the old slide would still end by hiding the page that
    // is now coming in.
    tween::killAll(coming);
    tween::killAll(going);
    tween::moveY(coming.setActive(true).setTakesInput(true), kPageShown, kSeconds);
    const auto hide = [&going] { going.setActive(false); };
    // The leaving page loses its input at once but stays active until it is out of sight.
    tween::moveY(going.setTakesInput(false), kPageHidden, kSeconds).onComplete({&going, hide});
}

void CatPanel::RefreShFood() {
    foodText->setText(std::to_string(UserData::DB_CatFoodCount.get()));
}

void CatPanel::RefreShCatLevel() {
    constexpr float kSeconds = 0.3f;
    const CatLevel reached = CatLevel::of(UserData::DB_CatLevelValue.get());
    level = reached.level;
    levelText->setText(std::to_string(level));
    levelFillText->setText(fmt::format("{}/{}", reached.progress, reached.span()));
    const float fill = static_cast<float>(reached.progress) / static_cast<float>(reached.span());
    // An earlier tween would go on writing to the same fill. The new one starts from the fill now
    // on screen, so the bar doesn't jump.
    tween::killAll(*fillImg);
    tween::value(*fillImg, fillImg->fillAmount, fill, kSeconds,
                 [bar = fillImg](float now) { bar->fillAmount = now; });
}

void CatPanel::RefreShSkinItem() {
    for (const Ref<SkinItem>& item : skinItems) item->Init(level);
}

// Rows are reused: with three tasks, the first three are filled and the rest hide. The dot looks
// at all of today's tasks, not at the rows.
void CatPanel::refreshTasks() {
    const std::vector<CatTask> tasks = CatTask::today();
    for (std::size_t row = 0; row < taskItems.size(); ++row) {
        taskItems[row]->node().setActive(row < tasks.size());
        if (row < tasks.size()) taskItems[row]->Init(tasks[row]);
    }
    taskDot_->setActive(std::ranges::any_of(tasks, &CatTask::claimable));
}

void CatPanel::ClickFood() {
    AudioManage::Bt();
    // With no food left the count shakes and nothing is spent.
    if (UserData::DB_CatFoodCount.get() <= 0) return kit::bump(foodText->node());
    addfoodani->play("catfood2");
    UserData::DB_CatFoodCount.add(-1);
    UserData::DB_CatLevelValue.add(kGrowthPerMeal);
    // level still holds the value from before the meal, as only RefreShCatLevel() updates it.
    const int levelBefore = level;
    RefreShFood();
    RefreShCatLevel();
    if (level > levelBefore) kit::sparkleBurst(levelText->node(), {});
    mySkin->ClickFood();
    RefreShSkinItem();
    refreshTasks();
}

// Play counts twice for the first task that asks for it, until that is done.
void CatPanel::ClickPlay() {
    mySkin->ClickPlay();
    AudioManage::Bt();
    const std::vector<CatTask> tasks = CatTask::today();
    const auto first = std::ranges::find(tasks, CatTaskKind::Play, &CatTask::kind);
    // done() reads the progress as it stands after mySkin->ClickPlay(), so a task that is finished
    // by now gets no second count.
    if (first != tasks.end() && !first->done()) first->advance(1);
    refreshTasks();
}

void CatPanel::clickxizao() {
    hdimg->setActive(false);
    // The flag is tested before it is set below, so later washes bathe her again without another
    // tin.
    if (!UserData::DB_petxizao.get()) {
        TarviSDK::xizhaolog();
        addfoodani->play("catfood");  // its event gives a tin of food
    }
    UserData::DB_petxizao.set(true);
    refreshCatAtHome();
    // Washing again during a bath starts it over instead of running two at once.
    bath_.stop();
    bath_ = run(bathe());
}

// Three scrubs of a second each and the rinse put endBath() about 3.93 seconds after the start.
// Stopping the routine earlier skips endBath().
Routine CatPanel::bathe() {
    constexpr int kScrubs = 3;
    constexpr float kRinseSeconds = 0.93f;
    mySkin->startBath();
    for (int scrub = 0; scrub < kScrubs; ++scrub) {
        AudioManage::PlayME(kScrubSound);
        co_await seconds(1);
    }
    AudioManage::PlayME("ui_slider");
    co_await seconds(kRinseSeconds);
    AudioManage::PlayME("xizao");
    mySkin->endBath();
    kit::sparkleBurst(mySkin->node(), {0, 230}, 260);
}

void CatPanel::ClickSkin() {
    AudioManage::Bt();
    // The first click ever shows the introduction and leaves the page as it is. ClickSkin1Back()
    // then calls this again, and with the flag set the page turns.
    if (!UserData::DB_CatClickSkinOne.get()) {
        UserData::DB_CatClickSkinOne.set(true);
        return openDialog(*skinPanel1);
    }
    isPanel1 = !isPanel1;
    PanelAnim();
}

void CatPanel::ClickSkin1Back() {
    closeDialog(*skinPanel1);
    ClickSkin();
}

void CatPanel::ClickSkinType(int tab) {
    AudioManage::Bt();
    selectTab(tab);
}

// The tab buttons and their pages are parallel lists, so one index serves both.
void CatPanel::selectTab(int tab) {
    for (int i = 0; i < std::ssize(skinTypePanels); ++i) {
        skinTypePanels[i]->setActive(i == tab);
        skinTypeImgs[i]->setHue(i == tab ? kit::Hue::Gold : kit::Hue::Teal);
    }
}

void CatPanel::ClickSkinItem(OutfitKind kind, int item) {
    AudioManage::Bt();
    MySkin::zysound();
    mySkin->SetSkin(kind, item);
    kit::sparkleBurst(mySkin->node(), {0, kind == OutfitKind::Hat ? 400.0f : 150.0f});
    refreshCatAtHome();
    // Has to follow SetSkin(), since the tiles ask MySkin what is worn.
    RefreShSkinItem();
    refreshTasks();
}

void CatPanel::ClickTask() {
    AudioManage::Bt();
    // Read before it is set, so the first click opens the introduction. Its button comes back here
    // through ClickTask1Back() and gets the list.
    const bool introduced = UserData::DB_CatClickTaskOne.get();
    UserData::DB_CatClickTaskOne.set(true);
    openDialog(introduced ? *taskPanel : *taskPanel1);
}

void CatPanel::ClickTask1Back() {
    closeDialog(*taskPanel1);
    ClickTask();
}

void CatPanel::ClickTaskBack() {
    AudioManage::Bt();
    closeDialog(*taskPanel);
}

void CatPanel::ClickName() {
    AudioManage::Bt();
    openDialog(*namePanel);
    // Starting from the stored name drops whatever was typed and then abandoned last time.
    catNameInput->setText(UserData::DB_CatName.get());
    catNameInput->focus();
}

void CatPanel::ClickNameBack() {
    AudioManage::Bt();
    closeDialog(*namePanel);
}

void CatPanel::ClickNameDone() {
    ClickNameBack();
    // She keeps her old name rather than have none.
    if (const std::string_view name = trim(catNameInput->text()); !name.empty())
        UserData::DB_CatName.set(name);
    // Shows the stored name, not the typed one: "  Mia " appears as "Mia", and a field of spaces
    // leaves the old name in place.
    catNameText->setText(UserData::DB_CatName.get());
}

}  // namespace ostrel
