/*
 * Lists the scenes as rows with a miniature, a name and a progress bar. addTo makes the empty list
 * and its heading; setUp, which also runs on start, adds the buttons and has each one read the
 * progress afresh. Tapping a button only plays a sound.
 */
#include "home/restoration/scene_list.h"

#include <fmt/format.h>

#include "data/texts.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/kit/kit.h"
#include "home/restoration/scenery.h"

namespace ostrel {

namespace {

constexpr Vec2 kWindowSize{580, 540};
constexpr float kRowHeight = 720;
constexpr float kHeadingHeight = 150;

// Only the current scene has a stored count of parts. Earlier scenes must be complete and later
// ones untouched: with scene 1 current and two parts restored, the answers are 5, 2 and 0.
int partsRestoredIn(int scene) {
    if (scene == restoration::currentScene()) return restoration::partsRestored();
    return scene < restoration::currentScene() ? restoration::kPartsPerScene : 0;
}

}  // namespace

void MapOpenBtn::layOut() {
    constexpr Vec2 kWindowAt{0, 14};
    kit::image(node(), "ui/frame", {0, -12}, kWindowSize + Vec2{64, 126});
    MapIcon = kit::group(node(), kWindowAt, kWindowSize);
    // Comes after the miniature and before the frame, so that the dark veil covers the one but not
    // the other.
    suoObj = kit::group(node(), kWindowAt, kWindowSize);
    suoObj->add<Image>(rgb(0x04183a, 0.6f));
    kit::icon(*suoObj, "ui/lock", {}, 140);
    kit::image(node(), "home/window_frame", kWindowAt, kWindowSize + Vec2{24, 24});

    kit::slab(node(), {0, 312}, {400, 84}, kit::Hue::Violet);
    title_ = kit::label(node(), {0, 317}, {350, 60}, kit::outlined(38, kit::Hue::Violet));
    const kit::Bar bar = kit::progressBar(node(), {0, -294}, {420, 44});
    progress_ = bar.fill;
    progressText_ = bar.label;
    doneMark_ = kit::icon(node(), "ui/tick", {214, -286}, 76).node();
}

void MapOpenBtn::initmapbtn(int scene) {
    index = scene;
    resBtn();
}

void MapOpenBtn::resBtn() {
    const Scenery& scenery = Scenery::of(index);
    const int restored = partsRestoredIn(index);
    // Replaces the previous miniature, so repeated refreshes do not pile up.
    scenery.buildMiniature(*MapIcon, restored);
    suoObj->setActive(restoration::currentScene() < index);
    title_->setText(translate(scenery.name));
    progress_->fillAmount = static_cast<float>(restored) / restoration::kPartsPerScene;
    progressText_->setText(fmt::format("{}/{}", restored, restoration::kPartsPerScene));
    doneMark_->setActive(restored == restoration::kPartsPerScene);
}

void MapOpenBtn::clickMapbtn() {
    AudioManage::Bt();
}

MapOpenPanel& MapOpenPanel::addTo(Node& page) {
    auto& panel = page.add<MapOpenPanel>();
    // The list is stretched over the page's height less 150 and moved down by 75, which leaves the
    // top free for the heading.
    panel.list_ = kit::scrollList(page, {0, -kHeadingHeight / 2}, {kDesignSize.x, -kHeadingHeight});
    panel.list_->node().setAnchors(anchor::kBottom, anchor::kTop);
    kit::ribbon(page.addChild("Heading").setAnchor(anchor::kTop), "Scenes", {0, -kHeadingHeight / 2 - 6},
                560);
    return panel;
}

void MapOpenPanel::setUp() {
    action = this;
    // Starting from the number of buttons already made, a second call adds none.
    for (int scene = static_cast<int>(btnlist.size()); scene < restoration::kScenes; ++scene) {
        Node& row = kit::listRow(*list_, scene, kRowHeight);
        auto& button = kit::group(row, {}, kWindowSize).add<MapOpenBtn>();
        button.node().add<Button>(ON_CLICK_OF(button, MapOpenBtn::clickMapbtn));
        button.layOut();
        btnlist.emplace_back(button);
    }
    // Has to follow layOut, which creates the nodes that this fills in.
    for (int scene = 0; scene < restoration::kScenes; ++scene) btnlist[scene]->initmapbtn(scene);
}

}  // namespace ostrel
