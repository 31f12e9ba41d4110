// The home screen's row of pages, and the bars that choose among them.
#include <algorithm>

#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/game_entry.h"
#include "frame/kit/widgets.h"
#include "home/home_screen.h"
#include "home/page_button.h"
#include "home/pager.h"
#include "home/restoration/scene_list.h"

namespace ostrel {

namespace {

// Six slots of 120 fill the design width of 720: one for each button, and one more for the chosen
// one.
constexpr float kSlotWidth = 120;
constexpr float kSlotHeight = 20;
constexpr float kQuickSeconds = 0.3f;
constexpr float kSlowSeconds = 0.4f;

}  // namespace

void MainBtn::OnClickBtn() const {
    LevelSceneUI::instance->ChangePage(iPage);
}

// A window can be resized at any time.
void LevelSceneUI::onUpdate() {
    // Runs each frame, so it stops here unless the size differs from the one last fitted.
    if (screen().size() == fittedScreen_) return;
    shipei();
    InitUIScale();
    // The row's offset depends on the page width, so it is set again after InitUIScale has stored
    // the new one. With the map page, 3, in view at a width of 800, the content goes to -800.
    const float page = static_cast<float>(levelScrollView->GetPageNum() - home_page::kMain);
    content->setPosition({-page * fittedScreen_.x, 0});
}

void LevelSceneUI::InitUIScale() {
    constexpr float kTallScreenDrop = 70;
    constexpr float kDropSeconds = 0.01f;
    const Vec2 page = fittedScreen_ = screen().size();
    content->setSize({page.x * home_page::kCount, page.y});

    // Must follow the home_page numbers. At a width of 720 the pages stand at -1440, -720, 0, 720
    // and 1440, which puts the main page in the middle.
    const std::array pages{shopObj, soldiersObj, mainObj, skillObj, settingObj};
    for (int i = 0; i < home_page::kCount; ++i) {
        pages.at(i)->setSize(page).setPosition({kit::spread(i, home_page::kCount, page.x), 0});
    }
    const int count = static_cast<int>(backgrounds_.size());
    // The same pitch with two more items, so the second background lies behind the first page.
    for (int i = 0; i < count; ++i)
        backgrounds_[i]->setSize(page).setPosition({kit::spread(i, count, page.x), 0});
    tween::moveY(*topTrs, GameEntry::GetFullWindow() ? -kTallScreenDrop : 0, kDropSeconds);
}

void LevelSceneUI::onPagesMoved() {
    // These start when they first come into view: most visits need neither, and the maps' markers move then.
    if (content->position().x < -1) maps_->setActive(true);
    // The content moves right when a page on the left comes into view. Once on, the page is not
    // turned off again here.
    if (content->position().x > 1) soldiersObj->setActive(true);
    OnScrollScrollBarValueChange();
}

void LevelSceneUI::OnScrollScrollBarValueChange() {
    constexpr float kSliderReach = 0.4f;
    // The position can leave the range 0 to 1 when the row is pulled past an end, hence the clamp.
    // Halfway, 0.5 puts the slider at 0.2.
    const float scrolled = levelScrollView->node().require<ScrollView>().normalisedPosition();
    slider->setValue(std::clamp(scrolled, 0.0f, 1.0f) * kSliderReach);
}

void LevelSceneUI::initbt() {
    const int slots = static_cast<int>(btnPosList.size());
    // The slots run from -300 to 300 in steps of 120. They must be filled before
    // OnScrollViewChangePageCallback first reads them.
    for (int i = 0; i < slots; ++i) btnPosList.at(i) = {kit::spread(i, slots, kSlotWidth), kSlotHeight};
    ChangePage(home_page::kMain);
}

void LevelSceneUI::ChangePage(int page) {
    // Swipes are bound to this method as well as taps, so both make the sound.
    AudioManage::Bt();
    if (page == home_page::kLeaderboard) enterLeaderboard();
    // The bar of three icons hides the tank when it leaves the main page.
    if (page == home_page::kMain) places.tank->setActive(true);
    levelScrollView->ChangePage(page, true);
}

// The chosen button takes two slots, and the others one each.
void LevelSceneUI::OnScrollViewChangePageCallback(int page) {
    constexpr float kRestingScale = 0.7f;
    const Vec2 halfSlot{kSlotWidth / 2, 0};
    if (page == home_page::kScenes && MapOpenPanel::action) MapOpenPanel::action->setUp();
    for (int i = 0; i < home_page::kCount; ++i) {
        const bool chosen = i == page;
        // For page 2, buttons 0 and 1 keep slots 0 and 1, the chosen one stands at 0 between slots
        // 2 and 3, and buttons 3 and 4 move on to slots 4 and 5.
        const Vec2 place = chosen ? btnPosList.at(i) + halfSlot : btnPosList.at(i < page ? i : i + 1);
        Node& button = btnList[i]->node();
        Label& caption = *btnList[i]->name;
        // Stops what an earlier change began, or two tweens would pull the same button to
        // different places.
        tween::killAll(button);
        tween::killAll(caption);
        tween::move(button, place, i < page ? kQuickSeconds : kSlowSeconds);
        tween::scale(button, chosen ? 1 : kRestingScale, kQuickSeconds);
        tween::fade(caption, chosen ? 1 : 0, chosen ? kQuickSeconds : kQuickSeconds / 2);
        if (chosen) tween::moveX(*chosenPlate_, place.x, kQuickSeconds);
    }
    for (int i = 0; i < static_cast<int>(lineList.size()); ++i) {
        // For page 2 the lines stand at -240, -120, 120 and 240, so the middle two border the
        // double slot.
        tween::moveX(*lineList[i], btnPosList.at(i < page ? i : i + 1).x + halfSlot.x, kQuickSeconds);
    }
}

void LevelSceneUI::DownBtClick(int icon) {
    AudioManage::Bt();
    IconScale(icon);
    levelScrollView->ChangePage(icon, true);
    places.tank->setActive(icon == home_page::kMain);
}

void LevelSceneUI::IconScale(int icon) {
    constexpr float kChosenScale = 1.2f;
    constexpr float kScaleSeconds = 0.2f;
    constexpr float kCaptionShown = -90;
    constexpr float kCaptionHidden = -200;
    constexpr float kCaptionSeconds = 0.5f;
    if (icon == home_page::kLeaderboard) enterLeaderboard();
    // A page without an icon, such as the leaderboard, matches none, so all the icons shrink back
    // and their captions go.
    for (int i = 0; i < static_cast<int>(HomeDownBtImg.size()); ++i) {
        const bool chosen = i == icon;
        tween::scale(*HomeDownBtImg[i], chosen ? kChosenScale : 1, kScaleSeconds);
        tween::moveY(HomeDownText[i]->setActive(chosen), chosen ? kCaptionShown : kCaptionHidden,
                     kCaptionSeconds);
    }
}

}  // namespace ostrel
