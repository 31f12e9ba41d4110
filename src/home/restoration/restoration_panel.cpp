/*
 * Turns home stars into restored parts. A tap on a slot launches a few stars one after another;
 * the last carries the part, and its arrival pays, starts the home screen's animation and closes
 * the panel. clickstate guards that whole stretch: the tap clears it and endfly sets it again, and
 * in between both taps and Close are refused.
 */
#include "home/restoration/restoration_panel.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/texts.h"
#include "data/user_data.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/kit/kit.h"
#include "frame/panel_manager.h"
#include "frame/panel_names.h"
#include "frame/transition.h"
#include "home/boxes/box_panels.h"
#include "home/home_screen.h"
#include "home/restoration/scenery.h"
#include "home/top_bar.h"

namespace ostrel {

using restoration::kPartsPerScene;

starMap1obj::starMap1obj(StarMapPanel& panel) : panel_(panel) {}

void starMap1obj::Init(int scene, int part) {
    const ScenePart& look = Scenery::of(scene).parts.at(part);
    index = part;
    starCountInt = restoration::partCost(scene, part);
    starCount->setText(std::to_string(starCountInt));
    imgicon->picture = look.icon;
    name_->setText(translate(look.name));
}

void starMap1obj::clicks() {
    if (!panel_->clickstate) return;
    if (UserData::DB_NewStar.get() < starCountInt) {
        panel_->Close();
        MyUiManager::OpenUIWindow(panel_name::kLevelStart);
        return;
    }
    // Cleared before the first star leaves, so a second tap cannot start another purchase.
    panel_->clickstate = false;
    run(sendStars());
}

Routine starMap1obj::sendStars() {
    constexpr int kMostStars = 6;
    constexpr float kInterval = 0.2f;
    // The flight stands for the price and does not count it out: a part costing 3 sends three
    // stars, one costing 23 sends six. In both cases only the last one has the index.
    for (int left = std::min(starCountInt, kMostStars); left > 0; --left) {
        panel_->flystar(left == 1 ? std::optional(index) : std::nullopt);
        co_await seconds(kInterval);
    }
}

void StarMapPanel::Show(const PanelArgs& objs) {
    MyUIBase::Show(objs);
    showProgress();
    showStars(UserData::DB_NewStar.get());
    clickstate = true;
}

void StarMapPanel::Close() {
    if (clickstate) MyUIBase::Close();
}

void StarMapPanel::showProgress() {
    const int scene = restoration::currentScene();
    const int restored = restoration::partsRestored();
    title_->setText(translate(Scenery::of(scene).name));
    Scenery::of(scene).buildMiniature(*Tostart, restored);
    Linetext->setText(fmt::format("%{}", restored * 100 / kPartsPerScene));
    lineImage->fillAmount = static_cast<float>(restored) / kPartsPerScene;

    int part = restored;
    // Slots take consecutive parts from the next one on. With three of five restored they show
    // parts 3 and 4, and the third slot is hidden.
    for (const Ref<starMap1obj>& slot : starMap1objList) {
        slot->node().setActive(part < kPartsPerScene);
        if (part < kPartsPerScene) slot->Init(scene, part++);
    }

    showPrize(kPartsPerScene - restored);

    const bool opened = restored == kPartsPerScene && restoration::boxOpened();
    const bool lastScene = scene == restoration::kScenes - 1;
    // At most one of these three shows. The box comes first, and once its prizes are granted
    // either the next scene or the closing words replace it.
    openbox->setActive(restored == kPartsPerScene && !opened);
    UnMapObj->setActive(opened && !lastScene);
    witeupdateobj->setActive(opened && lastScene);
}

void StarMapPanel::showStars(int count) {
    intcount = count;
    nowstar->setText(std::to_string(count));
}

Vec2 StarMapPanel::GetCenterPost(Vec2 start, Vec2 end, float r, bool orientation) {
    // Turns half of the way by a right angle and divides it by r, so a larger r gives a flatter
    // curve, and r must not be 0. From {0, 0} to {0, 8} with r 4, the result is {1, 4}, or {-1, 4}
    // with `orientation`.
    const Vec2 half = (end - start) / 2;
    return start + half + Vec2{half.y, -half.x} / (orientation ? -r : r);
}

void StarMapPanel::flystar(std::optional<int> carriedPart) {
    constexpr float kSeconds = 0.8f;
    constexpr float kBend = 4;
    // Lowers only the number on display. The saved stars are untouched until endfly, which then
    // shows the true count.
    showStars(intcount - 1);
    Node& star = kit::icon(*flystart, "ui/star", {}, 72).node();
    // The star is a child of flystart, so its path is given relative to that node.
    const Vec2 target = Tostart->position() - flystart->position();
    tween::rotate(star, -360, kSeconds);
    tween::path(star, {GetCenterPost({}, target, kBend, false), target}, kSeconds, PathShape::CatmullRom)
        .ease(Ease::Linear)
        .onComplete({this, [this, &star, target, carriedPart] {
                         AudioManage::Play3DME("rw0");
                         kit::sparkleBurst(*flystart, target, 90);
                         star.destroy();
                         if (carriedPart) endfly(*carriedPart);
                     }});
}

void StarMapPanel::endfly(int part) {
    // Payment comes first because UnMap animates the part that was restored last.
    if (restoration::payForPart(part) && LevelSceneUI::instance) {
        LevelSceneUI::instance->toppanelthis->resfishcoin();
        LevelSceneUI::instance->UnMap();
    }
    showStars(UserData::DB_NewStar.get());
    // Must precede Close, which does nothing while this is false.
    clickstate = true;
    Close();
}

void StarMapPanel::OpenBox() {
    if (!restoration::openBox()) return;
    Close();
    MyUiManager::OpenUI<KeyBoxPanel>(KeyBoxPanel::Occasion::RestoredScene);
}

void StarMapPanel::ClickUnMap() {
    // The new scene is stored before the level loads.
    if (!restoration::moveToNextScene()) return;
    AudioManage::Play3DME("cheer");
    Close();
    Transition::LoadLevel(SceneType::ZorvexMap);
}

}  // namespace ostrel
