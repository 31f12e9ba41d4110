/*
 * Builds the card for the fish at the front and keeps it in step with that fish's save.
 * initFishmanager() fills it when a fish comes forward, and the Feed button saves the meal before
 * it touches the animations and labels. Moving on to another fish closes the card and leaves the
 * choice to the tank after a short wait.
 */
#include "home/fish/close_up.h"

#include "data/texts.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/kit/kit.h"
#include "frame/puppets.h"
#include "home/fish/tank.h"
#include "home/home_screen.h"

namespace ostrel {

namespace {

constexpr float kHungryFill = 0.2f;

}  // namespace

void fishmanager::layOut() {
    // The food falls in front of the fish's mouth.
    weiyuani = AnimPuppet::AddToGameObject_UI(node().addChild("Food", {130, 50}), "weiyu");

    Node& foot = kit::group(node(), {0, 212}).setAnchor(anchor::kBottom);
    const kit::Dialog card =
        kit::dialogFrame(foot, {.page = {560, 240}, .close = ON_CLICK(fishmanager::ClickClose)});
    card.frame.setBlocksPointer(true);
    kindName_ = card.title;

    Agetext = kit::label(card.page, {-166, 62}, {180, 56}, kit::ink(36));
    xuetiao = kit::progressBar(card.page, {116, 62}, {280, 44}, kit::Hue::Green).fill;
    kit::icon(card.page, "home/fish_food", {-26, 66}, 72);

    constexpr Vec2 kActionAt{-64, -46};
    constexpr Vec2 kActionSize{360, 112};
    weiyuok =
        kit::button(card.page, kActionAt, {.size = kActionSize, .caption = "Feed", .icon = "home/fish_food"},
                    ON_CLICK(fishmanager::clickweiyu))
            .node();
    weiyuno = kit::pressable(card.page, kActionAt, kActionSize, ON_CLICK(fishmanager::clicknextadd2));
    kit::card(*weiyuno, {}, {360, 100});
    kit::icon(*weiyuno, "ui/tick", {-116, 0}, 70);
    kit::caption(*weiyuno, "Well fed", {36, 0}, {220, 64}, kit::ink(38));
    kit::roundButton(card.page, {196, kActionAt.y}, "ui/arrow_right", ON_CLICK(fishmanager::clicknextadd));
}

void fishmanager::initFishmanager(FishItem& fish) {
    // Drops a wait left by clicknextadd(), which would otherwise pull another fish forward over
    // this one.
    nextFish_.stop();
    fish_ = fish;
    const OwnedFish& saved = fish.saved();
    logInfo("fishkey````````````{}", saved.name());
    kindName_->setText(translate(kFishKinds.at(saved.kind).name));
    Agetext->setText(translate("Level") + std::to_string(saved.level()));
    showHunger(saved.hungry());
    // A filling still running for the last fish would go on writing to the bar.
    tween::killAll(*xuetiao);
    xuetiao->fillAmount = saved.hungry() ? kHungryFill : 1;
}

void fishmanager::showHunger(bool hungry) {
    weiyuok->setActive(hungry);
    weiyuno->setActive(!hungry);
}

void fishmanager::clickweiyu() {
    constexpr float kFillDelay = 0.1f;
    constexpr float kFillSeconds = 1.6f;
    AudioManage::Bt();
    if (!fish_ || !fish_->footstateCheck()) return;

    AudioManage::PlayME("fishout");
    // feed() raises the level that is read below, so a fish at level 3 shows 4 at once.
    fish_->saved().feed();
    fish_->eat();
    weiyuani->play("animation");
    showHunger(false);
    Agetext->setText(translate("Age *", fish_->saved().level()));
    kit::bump(Agetext->node());
    // Starts from the same 0.2 that initFishmanager() gives a hungry fish, so the bar does not
    // jump.
    tween::value(*xuetiao, kHungryFill, 1, kFillSeconds,
                 [bar = xuetiao](float fill) { bar->fillAmount = fill; })
        .delay(kFillDelay)
        .ease(Ease::Linear);
    LevelSceneUI::instance->resweiyubtn();
    LevelSceneUI::instance->fishrenwuhongdianCheck();
}

void fishmanager::clicknextadd() {
    constexpr float kDelay = 2;
    ClickClose();
    // Keeps one wait at a time. gonextadd() checks for itself that the main page is in view with
    // no panel open, as that may change in the two seconds.
    nextFish_.stop();
    nextFish_ = after(kDelay, [] { Fish::instance->gonextadd(); });
}

void fishmanager::ClickClose() {
    AudioManage::Bt();
    LevelSceneUI::instance->CloseYu();
}

}  // namespace ostrel
