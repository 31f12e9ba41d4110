/*
 * Builds and updates the reward box buttons of the home screen. The shared base lays out a box
 * picture, a bar and a hidden Open sign, and showProgress swaps the bar for the sign when the box
 * is full. Each kind of button takes its count from the save in Refresh, passes it to showProgress
 * and sets the bar's fill itself. Layout must come before any refresh, because a refresh writes to
 * the nodes that layOut made.
 */
#include "home/boxes/box_buttons.h"

#include <algorithm>

#include "data/texts.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/draw_order.h"
#include "frame/kit/kit.h"
#include "frame/panel_manager.h"
#include "frame/panel_names.h"
#include "home/home_screen.h"

namespace ostrel {

namespace {

constexpr Vec2 kButtonSize{150, 150};
constexpr float kBarRow = -56;

// Keeps the result within 0 and 1 and treats a goal below 1 as 1, so nothing is divided by zero: 3
// of 10 gives 0.3, 12 of 10 gives 1.
float share(int count, int goal) {
    return std::clamp(static_cast<float>(count) / static_cast<float>(std::max(goal, 1)), 0.0f, 1.0f);
}

// False while the home screen is busy with an animation.
bool clickAndOpen(std::string_view panel) {
    AudioManage::Bt();
    // The click has sounded by now, even for a refused tap. With no home screen the panel opens at
    // once.
    if (LevelSceneUI::instance && LevelSceneUI::instance->isAnimIng) return false;
    MyUiManager::OpenUIWindow(panel);
    return true;
}

}  // namespace

void BoxButton::layOut(Node& face, Picture box, Picture token) {
    openBt = kit::group(face, {}, kButtonSize).setActive(false);
    kit::rays(openBt->addChild("Light").setDepth(1), {0, 14}, 220);
    kit::slab(*openBt, {0, kBarRow}, {138, 58}, kit::Hue::Green);
    kit::caption(*openBt, "Open", {0, kBarRow + 4}, {112, 40}, kit::outlined(28, kit::Hue::Green));

    targetTr = kit::group(face, {0, 18});
    targetTr->moveToBack();
    animator = kit::icon(*targetTr, box, {}, 140).node().add<Animator>("box_button");

    const kit::Bar bar = kit::progressBar(face, {0, kBarRow}, {146, 40});
    fillObj = bar.node;
    fillImg = bar.fill;
    fillImg->fillAmount = 0;
    countText = bar.label;
    // LevelBox passes no token and keeps its label where the bar put it; the others shift theirs
    // to make room for the icon.
    if (!token) return;
    kit::icon(*fillObj, token, {-60, 3}, 50);
    countText->node().setPosition(countText->node().position() + Vec2{12, 0});
}

void BoxButton::showProgress(std::string text, bool full) {
    countText->setText(std::move(text));
    fillObj->setActive(!full);
    openBt->setActive(full);
    if (full) {
        Shake();
    } else {
        animator->setBool("Shake", false);
    }
}

void BoxButton::Shake() {
    animator->setBool("Shake", true);
}

void BoxButton::SetLight() {
    Guide = true;
    node().setOrder(draw_order::kHomeGuideFocus);
}

void BoxButton::CloseLight() {
    // Testing and clearing the flag together makes a repeated call do nothing, so the mask is
    // touched only after a SetLight.
    if (!std::exchange(Guide, false)) return;
    node().clearOrder();
    if (LevelSceneUI::instance) LevelSceneUI::instance->CloseMask();
}

StarBox& StarBox::addTo(Node& parent, Vec2 at) {
    auto& box = kit::group(parent, at).add<StarBox>();
    box.layOut(kit::pressable(box.node(), {}, kButtonSize, ON_CLICK_OF(box, StarBox::ClickStarReward)),
               "boxes/star_icon", "ui/star");
    return box;
}

void StarBox::Refresh() {
    Refresh(UserData::DB_WubStarBoxCount.get());
}

void StarBox::Refresh(int count) {
    constexpr float kFillSeconds = 0.2f;
    // Tells onStart that a count has been shown, so that it does not put the saved one in its
    // place.
    refreshed_ = true;
    showProgress(fmt::format("{}/{}", count, openStarCount), count >= openStarCount);
    Image& fill = *fillImg;
    tween::value(fill, fill.fillAmount, share(count, openStarCount), kFillSeconds,
                 [&fill](float amount) { fill.fillAmount = amount; });
}

void StarBox::ClickStarReward() {
    // A refused tap leaves the guide's highlight on the button.
    if (clickAndOpen(panel_name::kStarBox)) CloseLight();
}

void StarBox::stopTakingTaps() {
    node().setTakesInput(false).child(0).require<Clickable>().setEnabled(false);
}

KeyBox& KeyBox::addTo(Node& parent, Vec2 at) {
    // It must not wake before it has been laid out.
    auto& box = kit::group(parent, at).setActive(false).add<KeyBox>();
    box.layOut(box.node(), "boxes/key_icon", "ui/key");
    // Only the sign takes taps, and showProgress keeps it hidden until ten keys are in.
    box.openBt->add<Button>(ON_CLICK_OF(box, KeyBox::Click));
    box.node().setActive(true);
    return box;
}

void KeyBox::Refresh() {
    Refresh(UserData::DB_WubKeyBoxCount.get());
}

void KeyBox::Refresh(int count) {
    showProgress(fmt::format("{}/{}", count, openKeyCount), count >= openKeyCount);
    fillImg->fillAmount = share(count, openKeyCount);
}

void KeyBox::Click() {
    clickAndOpen(panel_name::kKeyBox);
}

LevelBox& LevelBox::addTo(Node& parent, Vec2 at) {
    auto& box = kit::group(parent, at).add<LevelBox>();
    box.layOut(kit::pressable(box.node(), {}, kButtonSize, ON_CLICK_OF(box, LevelBox::Click)),
               "boxes/level_icon", {});
    return box;
}

bool LevelBox::isFull() {
    // While the flag is set it overrules the level check, so the button cannot look full again.
    return UserData::WubIsCanOpenLevelState() && !kLastOneOpened.get();
}

void LevelBox::Refresh() {
    // Copies the passed level into the box's own stored number, which LevelBoxPanel reads for its
    // page.
    UserData::DB_WubLevelBoxNumber.set(UserData::DB_PassLevel.get());
    const int reached = UserData::DB_WubLevelBoxNumber.get();
    const int goal = UserData::DB_WubLevelBoxPassNumber.get();
    showProgress(translate("Lv *", fmt::format("{}/{}", reached, goal)), isFull());
    fillImg->fillAmount = share(reached, goal);
}

void LevelBox::Click() {
    if (clickAndOpen(panel_name::kLevelBox)) CloseLight();
}

}  // namespace ostrel
