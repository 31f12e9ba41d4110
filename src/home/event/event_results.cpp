/*
 * Lays out the two panels that end a side event level and carries out their buttons. On the win
 * panel, Continue and a watched video both lead to advance(), and differ only in the cat food they
 * give it. It raises the stored level number, which then decides between the map and another
 * level. The lose panel leaves that number alone, so trying again plays the same level.
 */
#include "home/event/event_results.h"

#include "data/user_data.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/kit/kit.h"
#include "frame/transition.h"
#include "home/event/side_event.h"
#include "platform/purchases.h"

namespace ostrel {

namespace {

constexpr int kCatFood = 1;
constexpr int kCatFoodByVideo = 3;
constexpr float kButtonRow = -188;

}  // namespace

void huodong100winPanel::layOut() {
    canEesClose = false;
    Node& page = kit::dialog(*this, {.title = "Well done!", .page = {580, 560}}).page;
    Node& grotto = kit::image(page, "boxes/grotto", {0, 72}, {532, 368}).node();
    kit::rays(grotto, {96, 30}, 330);
    kit::bob(kit::icon(grotto, "boxes/submarine", {-136, 30}, 210).node());
    kit::sway(kit::icon(grotto, "ui/cat_food", {96, 36}, 180).node());
    kit::label(grotto, {96, -84}, {180, 90}, kit::outlined(72, kit::Hue::Coral),
               fmt::format("+{}", kCatFood));
    kit::twinkles(grotto, {96, 30}, {260, 240});

    continue_ = kit::button(page, {}, {.size = {296, 116}, .caption = "Continue"},
                            ON_CLICK(huodong100winPanel::clickContinue))
                    .node();
    kit::Slab& video =
        kit::videoButton(page, {154, kButtonRow}, {}, ON_CLICK(huodong100winPanel::clickreard2), {228, 116});
    video.label->setText(fmt::format("+{}", kCatFoodByVideo));
    adsbtn = video.node();
}

void huodong100winPanel::Show(const PanelArgs& objs) {
    MyUIBase::Show(objs);
    AudioManage::PlayME("winok");
    // Without a video to offer, Continue stands in the middle at x 0. Otherwise it moves to -120
    // to leave room for the video button at 154.
    const bool video = PayManager::PD_CanShowVideoAd("hd100");
    adsbtn->setActive(video);
    continue_->setPosition({video ? -120.0f : 0.0f, kButtonRow});
}

void huodong100winPanel::clickContinue() {
    advance(kCatFood);
}

// The press itself pays nothing. The cat food comes through onVideoWatched(), which calls
// video2hd100().
void huodong100winPanel::clickreard2() {
    AudioManage::Bt();
    PayManager::ShowVideoAd(placement::kEventWin);
}

void huodong100winPanel::video2hd100() {
    advance(kCatFoodByVideo);
}

void huodong100winPanel::advance(int catFood) {
    Close();
    side_event::kNextLevel.add(1);
    UserData::DB_CatFoodCount.add(catFood);
    // The number must be raised before this test and before playNextLevel(), as both read it.
    // After a win at 299 it is 300, which is still played; after 300 it is 301, past kLevels, and
    // the map opens.
    if (side_event::isFinished()) {
        Transition::LoadLevel(SceneType::ZorvexMap);
    } else {
        side_event::playNextLevel();
    }
}

void huodong100losePanel::layOut() {
    canEesClose = false;
    Node& page = kit::dialog(*this, {.title = "Level failed", .page = {544, 520}}).page;
    Node& sea = kit::image(page, "panels/sea_dusk", {0, 126}, {496, 220}).node();
    sea.addChild("Octopus", {-110, -78}).setScale(0.72f).add<Skeleton>("octopus").play("sulk", true);
    kit::sway(kit::icon(sea, "boxes/submarine", {104, -24}, 190).node().setRotation(-16), 3);
    kit::risingBubbles(sea, {90, 0}, 120, 80);
    kit::caption(page, "Trying again costs no life.", {0, -44}, {480, 80}, kit::ink(34));
    kit::roundButton(page, {-186, -170}, "ui/home", ON_CLICK(huodong100losePanel::clickcloseandexit),
                     kit::Hue::Teal, 120);
    kit::button(page, {66, -170}, {.size = {356, 120}, .caption = "Try again"},
                ON_CLICK(huodong100losePanel::clickreplay));
}

void huodong100losePanel::Show(const PanelArgs& objs) {
    MyUIBase::Show(objs);
    AudioManage::PlayME("ui_lose");
}

void huodong100losePanel::clickreplay() {
    Close();
    side_event::playNextLevel();
}

void huodong100losePanel::clickcloseandexit() {
    Close();
    Transition::LoadLevel(SceneType::ZorvexMap);
}

}  // namespace ostrel
