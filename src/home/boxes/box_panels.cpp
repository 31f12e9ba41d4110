/*
 * Gives the shared reward box panel what differs between the star, key and level boxes: the page
 * to show, what opening takes from the save, and where the game goes after closing. The base calls
 * showPage from Show, emptyBox right after the first payout, and afterClose at the end of Close.
 * The save links panels and home buttons, which are refreshed from it once a panel closes.
 */
#include "home/boxes/box_panels.h"

#include "data/tables.h"
#include "data/texts.h"
#include "engine/engine.h"
#include "frame/panel_manager.h"
#include "frame/panel_names.h"
#include "home/boxes/box_buttons.h"
#include "home/home_screen.h"
#include "home/restoration/progress.h"

namespace ostrel {

namespace {

std::string hint(std::string_view key, int number) {
    return translate(key, fmt::format("<color=#FF0089>{}</color>", number));
}

}  // namespace

// The table is passed as a function, which the base calls when prizes are drawn.
StarBoxPanel::StarBoxPanel()
    : BoxPanelBase({"Star box", "default", placement::kStarBox, DataStarBox::table}) {}

void StarBoxPanel::showPage() {
    const int stars = UserData::DB_WubStarBoxCount.get();
    if (UserData::WubIsCanOpenStarState()) {
        ShowOpenPanel();
    } else {
        showFillingPage(hint("Collect * stars to open!", StarBox::openStarCount - stars), stars,
                        StarBox::openStarCount);
    }
}

void StarBoxPanel::emptyBox() {
    UserData::DB_WubStarBoxCount.set(0);
}

void StarBoxPanel::afterClose() {
    if (StarBox::instance) StarBox::instance->Refresh();
    MyUiManager::OpenUIWindow(panel_name::kLevelStart);
}

KeyBoxPanel::KeyBoxPanel() : BoxPanelBase({"Treasure chest", "key", placement::kKeyBox, DataKeyBox::table}) {}

void KeyBoxPanel::Show(const PanelArgs& objs) {
    occasion_ = objs.empty() ? Occasion::KeyHunt : objs.get<Occasion>(0);
    BoxPanelBase::Show(objs);
}

void KeyBoxPanel::emptyBox() {
    if (occasion_ == Occasion::RestoredScene) restoration::markBoxEmptied();
    UserData::DB_WubKeyBoxCount.set(0);
    UserData::DB_WubKeyBoxLastTime.set(0);
}

void KeyBoxPanel::afterClose() {
    if (KeyBox::instance) KeyBox::instance->Refresh();
    if (LevelSceneUI::instance) LevelSceneUI::instance->RefreshBox();
}

LevelBoxPanel::LevelBoxPanel()
    : BoxPanelBase({"Level box", "level", placement::kLevelBox, DataLevelBox::table}) {}

void LevelBoxPanel::showPage() {
    const int reached = UserData::DB_WubLevelBoxNumber.get();
    if (LevelBox::isFull()) {
        ShowOpenPanel();
    } else if (LevelBox::kLastOneOpened.get()) {
        // Passing the level as its own goal shows a full bar.
        showFillingPage(translate("You have opened them all!"), reached, reached);
    } else {
        // The next multiple of ten above the level: 37 gives 37 - 7 + 10 = 40, and 40 gives 50.
        // saturatingAdd keeps the sum from overflowing.
        const int goal = saturatingAdd(reached - reached % LevelBox::kLevelsPerBox, LevelBox::kLevelsPerBox);
        showFillingPage(hint("Reach Level *to open!", goal), reached, goal);
    }
}

void LevelBoxPanel::emptyBox() {
    const int goal = UserData::DB_WubLevelBoxPassNumber.get();
    UserData::DB_WubLevelBoxPassNumber.add(LevelBox::kLevelsPerBox);
    // A goal that has not risen was held at its limit, so this was the last box. A goal going from
    // 30 to 40 leaves the flag alone.
    if (UserData::DB_WubLevelBoxPassNumber.get() <= goal) LevelBox::kLastOneOpened.set(true);
}

void LevelBoxPanel::afterClose() {
    if (LevelBox::instance) LevelBox::instance->Refresh();
    MyUiManager::OpenUIWindow(panel_name::kLevelStart);
}

}  // namespace ostrel
