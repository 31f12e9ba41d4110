/*
 * Supplies the level button's looks, the scroll view and the small helpers that both maps build
 * on. A map creates a LevelStone once per button and calls show again whenever that button is
 * given another level. The rules on which levels are won, current or locked, and on which may be
 * opened, are kept here so that both maps agree.
 */
#include "home/maps/map_parts.h"

#include "data/user_data.h"
#include "engine/engine.h"
#include "frame/kit/kit.h"
#include "frame/panel_manager.h"
#include "frame/panel_names.h"
#include "play/level_play.h"

namespace ostrel {

LevelState stateOfLevel(int level, int reached) {
    if (level == reached) return LevelState::Current;
    return level < reached ? LevelState::Won : LevelState::Locked;
}

LevelStone LevelStone::addTo(Node& parent, ClickHandler onClick) {
    Node& button = kit::pressable(parent, {}, {108, 108}, std::move(onClick));
    LevelStone stone;
    // Has no picture yet; show() must run before the stone can be seen.
    stone.image = kit::icon(button, {}, {}, 120);
    stone.text = kit::label(button, {0, 7}, {78, 56}, kit::outlined(38));
    stone.starObj = kit::group(button, {0, -42});
    for (int i = 0; i < kStars; ++i) {
        const Vec2 at{kit::spread(i, kStars, 33), i == 1 ? -5.0f : 3.0f};
        // The empty star stays and the filled one lies on it as a child, so showStars(2) leaves
        // two filled and one empty.
        Node& holder = kit::icon(*stone.starObj, "ui/star_empty", at, 40).node();
        stone.starObjs.at(i) = kit::icon(holder, "ui/star", {}, 42).node();
    }
    return stone;
}

void LevelStone::show(int level, LevelState state) const {
    // Follows the order of LevelState, whose value is the index; a change to one needs the same
    // change in the other.
    constexpr std::array kPictures{"map/level_won", "map/level_current", "map/level_locked"};
    image->picture = kPictures.at(static_cast<int>(state));
    text->setText(state == LevelState::Locked ? "" : std::to_string(level));
    text->setStyle(kit::outlined(38, state == LevelState::Current ? kit::Hue::Coral : kit::Hue::Teal));
    // Hides the empty stars along with the filled ones, so a reused button keeps none from its
    // former level.
    starObj->setActive(state == LevelState::Won);
}

void LevelStone::showStars(int count) const {
    for (int i = 0; i < kStars; ++i) starObjs.at(i)->setActive(i < count);
}

ScrollView& makeMapView(Node& view) {
    Node& content =
        view.fillParent().addChild("Content").setAnchor(anchor::kBottom).setPivot(anchor::kBottom);
    // The content starts with no height and has to be sized before a scroll position means
    // anything. Its bottom pivot makes it grow upward.
    auto& scroll = view.add<ScrollView>(content.setSize({kDesignSize.x, 0}), Axis::Vertical);
    scroll.elastic = false;
    return scroll;
}

Node& addSelectionRings(Node& parent) {
    Node& rings = parent.addChild("Selection");
    rings.add<Particles>(ParticleStyle{.pictures = {"effects/ring"},
                                       .colours = {rgb(0xfff3b0)},
                                       .rate = 1.2f,
                                       .prewarm = true,
                                       .life = 1.6f,
                                       .size = 1.15f,
                                       .endSize = 1.8f,
                                       .fadeIn = 0.1f,
                                       .fadeOut = 0.7f});
    // Puts the rings behind what the parent already holds, such as the stone of a level button.
    rings.moveToBack();
    return rings;
}

Node& addOrnament(Node& parent, Picture picture, Vec2 at, float scale) {
    return parent.addChild("Ornament", at).setScale(scale).add<Sprite>(picture).node();
}

void offerLevel(int level) {
    // With level 12 reached, levels 1 to 12 open and 13 does nothing.
    if (level > UserData::DB_PassLevel.get()) return;
    // Stored before the panel opens, so the choice is in place when the panel starts.
    UserData::DB_SelectLevel.set(level);
    MyUiManager::OpenUIWindow(panel_name::kLevelStart);
}

bool justWonANewLevel() {
    // Only reads the state and leaves it set, so asking does not change the next answer.
    return *GameManager::gameEndState == GameEndState::Win;
}

}  // namespace ostrel
