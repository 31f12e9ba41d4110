/*
 * Runs the trail map, a strip of cells that are refilled with other levels as the player scrolls.
 * onStart reads the button positions from a table, hands the cell count to the scroll controller
 * and moves to the level reached. Each cell that is filled labels its buttons, reports the reached
 * level so that the diver can stand over it, and restarts a short timer. When no cell has been
 * filled for that long, the clouds open and scrolling is unlocked. After a win, the new level
 * sparkles and the level before it replays its stars.
 */
#include "home/maps/trail_map.h"

#include <algorithm>

#include "data/level_counters.h"
#include "data/tables.h"
#include "data/user_data.h"
#include "engine/engine.h"
#include "frame/kit/kit.h"

namespace ostrel {

namespace {

constexpr int kLastCell = DataManager::iMapSize - 1;
// 13 levels on each of 4 pictures give 52 rows, after which the positions repeat together with the
// pictures.
constexpr int kTableRows = MapCell::kLevels * MapCell::kPictures;

// The clouds are switched on at a stroke; this softens their coming.
class FadeIn final : public Component {
    void onEnable() override { tween::fade(node().setAlpha(0), 1, 0.12f); }
};

}  // namespace

void MapBtn::layOut() {
    stone_ = LevelStone::addTo(node(), ON_CLICK(MapBtn::SelectLevel));
}

void MapBtn::SetLevel(int level) {
    const LevelState state = stateOfLevel(level, UserData::DB_PassLevel.get());
    level_ = level;
    stone_.show(level, state);
    // A recycled button may still carry rings from its former level, and a repeated call would
    // otherwise add a second set.
    if (_parUI_levelSelectObj) _parUI_levelSelectObj->destroy();
    _parUI_levelSelectObj = state == LevelState::Current ? &addSelectionRings(node()) : nullptr;
}

Routine MapBtn::StarAni(int stars) {
    // Each wait follows the one before it, so the stars set off at 0.1, 0.3 and 0.6 s.
    constexpr std::array kWaitBefore{0.1f, 0.2f, 0.3f};
    SetStarLv(0);
    // The cap keeps a larger count within the three stars and their waits.
    for (int i = 0; i < std::min(stars, LevelStone::kStars); ++i) {
        co_await seconds(kWaitBefore.at(i));
        Node& star = stone_.starObjs.at(i)->setActive(true).setScale(0).setPosition({0, 40});
        Sequence()
            .then(tween::scale(star, 1.8f, 0.35f))
            .then(tween::scale(star, 0.8f, 0.2f))
            .then(tween::scale(star, 1, 0.15f));
        const auto land = [&star] { kit::sparkleBurst(star, {}, 40); };
        // The star lands, and sparkles, before its 0.7 s of scaling is over.
        tween::move(star, {}, i == 0 ? 0.3f : 0.55f).onComplete({&star, land});
    }
}

MapCell::MapCell(MapController& map) : map_(map) {}

// Runs each time the cell is given a new index, so everything that depends on the index is set
// again; the layout itself is made only once.
void MapCell::configureCellData() {
    if (Btns.empty()) layOut();
    decorate(dataIndex % kPictures);
    map_->onCellFilled();

    const bool last = dataIndex == kLastCell;
    // The last cell carries a cloud in place of levels.
    LastCloud->setActive(last);
    MapBtnPar->setActive(!last);
    // Cell 0 holds levels 1 to 13 and cell 2 holds 27 to 39.
    for (int i = 0; i < kLevels && !last; ++i) UpBtn(dataIndex * kLevels + i + 1, *Btns[i]);
}

void MapCell::UpBtn(int level, MapBtn& button) {
    const int reached = UserData::DB_PassLevel.get();
    button.node().setPosition(map_->positionOf(level));
    // A won level shows all three stars here, whatever its stored count.
    button.SetStarLv(level < reached ? LevelStone::kStars : 0);
    button.SetLevel(level);
    // Cell plus button gives the place in the content, where the diver lives.
    if (level == reached) map_->markLevelReached(button, node().position() + button.node().position());
}

void MapController::build(Node& root) {
    auto& map = root.add<MapController>();
    ScrollView& view = makeMapView(root);
    // Each cell gets the map as it is created, since it reports back to it while being filled.
    map.scroll = root.add<ScrollLoopController>(
        view, [&map](Node& cell) { cell.setAnchor(anchor::kBottomLeft).add<MapCell>(map); });
    map.scroll->CellSize = MapCell::kSize;
    map.scroll->loadCloudUP = map.addCloud(anchor::kTop, 1);
    map.scroll->loadCloudDown = map.addCloud(anchor::kBottom, -1);

    Node& avatar = view.content().addChild("Avatar").setAnchor(anchor::kBottomLeft).setDepth(kMapMarkerDepth);
    kit::bob(avatar, 7, 1.8f).add<Sprite>("map/diver");
    map.PeopleObjIcon = avatar.setActive(false);
}

// `upward` is 1 or -1; the latter flips the cloud for the bottom edge.
Ref<Skeleton> MapController::addCloud(Vec2 edge, float upward) {
    Node& cloud =
        node().addChild("Cloud").setAnchor(edge).setScale({1, upward}).setDepth(kMapMarkerDepth - 1);
    cloud.setActive(false).add<FadeIn>();
    return cloud.add<Skeleton>("map_cloud");
}

void MapController::onStart() {
    for (int row = 1; row <= kTableRows; ++row) {
        const auto number = [key = std::to_string(row)](DataMapBtnConfType column) {
            return static_cast<float>(DataMapBtnConf::GetKeyAndType_Int(key, column));
        };
        // The table measures x from the cell's middle and y down from its top. A row of -100 and
        // 200 becomes 260 and 1080 from the bottom left.
        mapposTmp2.push_back({number(DataMapBtnConfType::x) + MapCell::kSize.x / 2,
                              MapCell::kSize.y - number(DataMapBtnConfType::y)});
    }
    // The cells work from their index alone, so the entries stay empty. The positions must be read
    // by now, as filling a cell asks for them.
    scroll->initWithData(std::vector<std::any>(DataManager::iMapSize));
    SetMapPos();
    if (justWonANewLevel()) after(0.3f, [this] { celebrateWin(); });
}

Vec2 MapController::positionOf(int level) const {
    // Level 53 takes the first row again. Levels count from 1, so 0 has no valid row.
    return mapposTmp2.at((level - 1) % kTableRows);
}

void MapController::SetMapPos() {
    // The highest level allowed is the first one of the last cell, so a player past the end is
    // shown the closing cloud. With 10 cells that is level 118.
    const int level = std::clamp(UserData::DB_PassLevel.get(), 1, kLastCell * MapCell::kLevels + 1);
    const int cell = (level - 1) / MapCell::kLevels;
    const float height = node().size().y;
    const float middle = static_cast<float>(cell) * MapCell::kSize.y + positionOf(level).y;
    ScrollView& view = *scroll->scrollRect;
    view.setNormalisedPosition(
        std::clamp((middle - height / 2) / (view.content().size().y - height), 0.0f, 1.0f));
    // Read after the scroll position is set. The content moves down as the view climbs, so a y of
    // -3000 makes cell 2 the lowest in view.
    scroll->SetMap(static_cast<int>(-view.content().position().y / MapCell::kSize.y), DataManager::iMapSize);
}

void MapController::markLevelReached(MapBtn& button, Vec2 placeOnMap) {
    constexpr Vec2 kAboveButton{0, 125};
    NextLevelBtn = button;
    PeopleObjIcon->setPosition(placeOnMap + kAboveButton).setActive(true);
}

// Fills at 0, 0.1 and 0.25 s open the clouds once, at 0.45 s.
void MapController::onCellFilled() {
    constexpr float kSettleSeconds = 0.2f;
    // A long jump fills cells frame after frame: the clouds open after the last.
    opening_.stop();
    opening_ = after(kSettleSeconds, [this] { openClouds(); });
}

void MapController::openClouds() {
    scroll->scrollRect->locked = false;
    const auto open = [](Skeleton& cloud, std::string_view animation) {
        // Ordinary scrolling also fills cells and ends up here, with the clouds already inactive
        // and nothing to play.
        if (!cloud.node().active()) return;
        cloud.play(animation, false, {&cloud, [&cloud] { cloud.node().setActive(false); }});
    };
    open(*scroll->loadCloudUP, "open1");
    open(*scroll->loadCloudDown, "open2");
}

void MapController::celebrateWin() {
    OpenNextLevelBtn();
    for (const Ref<MapBtn>& button : findLive<MapBtn>(node())) {
        // The level just won is one below the level reached. Only live buttons are searched, so
        // nothing plays if its cell is not loaded.
        if (button->level() == saturatingAdd(UserData::DB_PassLevel.get(), -1))
            button->run(button->StarAni(LevelStone::kStars));
    }
}

void MapController::OpenNextLevelBtn() const {
    // Empty until a filled cell has held the level reached.
    if (NextLevelBtn) kit::sparkleBurst(NextLevelBtn->node(), {0, 15});
}

}  // namespace ostrel
