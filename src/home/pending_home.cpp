/*
 * Gives plain versions of home-screen methods: a scene is just a backdrop, and the tip, the
 * scaling and the list do nothing. scene_list.cpp and scene_view.cpp define several of the same
 * methods, so one program can link only one set.
 */
#include "engine/engine.h"
#include "home/home_screen.h"
#include "home/maps/map_page.h"
#include "home/restoration/scene_list.h"
#include "home/restoration/scene_view.h"

namespace ostrel {

void LevelSceneUI::SetMapObj() {
    ListMapObj[0]->node().setActive(true);
}
void LevelSceneUI::ResTaskTip() {}
void LevelSceneUI::shipei() {}
newmapobj& newmapobj::addTo(Node& page, int scene) {
    return page.addChild("Scene").add<newmapobj>(scene);
}
void newmapobj::onWake() {
    node().add<Sprite>(scene_ == 0 ? "backdrops/lagoon_water" : "backdrops/kelp_water");
}
MapOpenPanel& MapOpenPanel::addTo(Node& page) {
    return page.add<MapOpenPanel>();
}
void MapOpenPanel::setUp() {}
MapPage& MapPage::addTo(Node& page) {
    return page.addChild("Maps").add<MapPage>();
}
void MapPage::onWake() {}

}  // namespace ostrel
