/*
 * Hosts one of the two level maps at a time and the tabs that switch between them. onWake lays out
 * the shade and the tabs, then shows the map the player last chose, as kept in a stored flag. A
 * press on a tab stores the choice and goes through show, which builds a new map and fades it in
 * over the old one.
 */
#include "home/maps/map_page.h"

#include "data/stored_value.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "frame/draw_order.h"
#include "frame/kit/kit.h"
#include "home/home_screen.h"
#include "home/maps/ascent_map.h"
#include "home/maps/trail_map.h"
#include "home/top_bar.h"

namespace ostrel {

namespace {

constexpr StoredFlag kPrefersAscent{"PrefersAscentMap"};

}  // namespace

MapPage& MapPage::addTo(Node& page) {
    constexpr float kInset = LevelSceneUI::kBottomBarHeight;
    return page.addChild("Maps")
        .fillParent()
        .setPosition({0, kInset / 2})
        .setSize({0, -kInset})
        .add<MapPage>();
}

void MapPage::onWake() {
    // The map fades into deep water under the counters, which would be lost among its stones and corals.
    node()
        .addChild("Shade", {0, 4})
        .setAnchors({0, 1}, {1, 1})
        .setPivot(anchor::kTop)
        .setSize({8, 280})
        .setOrder(draw_order::kHomeButtons - 1)
        .add<Image>("home/top_shade");

    // The plate holds the two tabs with a rim of 10 around them.
    constexpr float kPlateHeight = kit::kSmallestSlab + 20;
    Node& tabs =
        node().addChild("Switch", {0, -TopUIPanel::kHeight - 6 - kPlateHeight / 2}).setAnchor(anchor::kTop);
    tabs.setOrder(draw_order::kHomeButtons);
    // The plate takes the pointer, so a press beside a tab does not reach a level button behind
    // it.
    kit::image(tabs, "ui/plate", {0, 2}, {452, kPlateHeight}).node().setBlocksPointer(true);
    const auto addTab = [&](Kind kind, std::string_view caption) {
        const int index = static_cast<int>(kind);
        tabs_.at(index) = kit::button(tabs, {kit::spread(index, 2, 214), 0},
                                      {.size = {210, kit::kSmallestSlab}, .caption = caption},
                                      ON_CLICK(MapPage::ClickMap, kind));
    };
    addTab(Kind::Trail, "Trail");
    addTab(Kind::Ascent, "Ascent");
    kit::shareCaptionSize({tabs_[0], tabs_[1]});
    // Comes after the tabs are made, because show() colours them.
    show(kPrefersAscent.get() ? Kind::Ascent : Kind::Trail);
}

void MapPage::ClickMap(Kind kind) {
    AudioManage::Bt();
    kPrefersAscent.set(kind == Kind::Ascent);
    show(kind);
}

// Each showing builds the map afresh, and so finds the player's level again.
void MapPage::show(Kind kind) {
    constexpr float kFadeSeconds = 0.25f;
    const Ref<Node> old = map_;
    map_ = instantiate("Map", kind == Kind::Trail ? MapController::build : LevelMapManager::build, node());
    if (old) {
        // The old map stops taking input at once and moves back by the full depth range, so that
        // even its foremost markers lie behind the new map during the fade. The first showing has
        // no old map and appears without a fade.
        old->setTakesInput(false).setDepth(old->depth() + kMapDepthRange).destroy(kFadeSeconds);
        tween::fade(map_->setAlpha(0), 1, kFadeSeconds);
    }
    for (const Kind tab : {Kind::Trail, Kind::Ascent}) {
        tabs_.at(static_cast<int>(tab))->setHue(tab == kind ? kit::Hue::Gold : kit::Hue::Teal);
    }
}

}  // namespace ostrel
