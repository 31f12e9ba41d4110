/*
 * Keeps at most one tile per cell in downArray and plays what happens to it. Init lays the tiles
 * of the level. DesDownObj handles a hit: effect, credit and sound come first, then the tile goes
 * or turns into its next layer. Affect lays a tile that may stay unshown until ShowAffect gives it
 * its picture and credits it. Shown tiles are marked by isAffectShow, which keeps them from being
 * credited again by ShowAffect.
 */
#include "board/tile_layer.h"

#include "board/codes.h"
#include "board/floor_layer.h"
#include "board/layer_depths.h"
#include "board/level.h"
#include "data/level_counters.h"
#include "data/tables.h"
#include "data/utilities.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "frame/audio.h"
#include "frame/draw_order.h"
#include "frame/resources.h"
#include "obstacles/breakage.h"
#include "play/level_display.h"

namespace ostrel {

namespace {

constexpr double kProtectedMilliseconds = 200;
constexpr float kPetalsScale = 0.6f;
constexpr float kSpreadSeconds = 0.25f;

int typeOf(std::string_view code) {
    return DataGameDown::GetKeyAndType_Int(code, DataGameDownType::type);
}

// A single goal falls by one whatever is credited, so only kind 1 may hear of tiles, and only of its own.
void credit(const DownObj& tile) {
    const bool isTheSingleGoal = *LevelManager::levelsType == LevelsType::Spread &&
                                 tile.down.Key == code::kSpreadTile &&
                                 LevelManager::instance->wantsSpreadTile(tile.down.Position);
    if (LevelManager::checkNew() || isTheSingleGoal) {
        GameUI::instance->RefreshTargetNumber_FlyEnd(tile.node().worldPosition(), tile.down.Key);
    }
}

}  // namespace

void DownObj::onAttach() {
    node().setOrder(draw_order::kTiles).setDepth(layer_depth::kTile);
    img_ = node().addChild("Img").add<Sprite>();
}

void DownObj::InitDown(int row, int col, std::string_view code, double crushtime) {
    // Must come first, as it resets the whole of down and would wipe the fields set below.
    InitAffect(row, col, code);
    down.Type = typeOf(code);
    down.clearkey = DataGameDown::GetKeyAndType(code, DataGameDownType::clearkey);
    // A spread tile laid this way counts as shown already, so a later ShowAffect neither credits
    // nor animates it.
    down.isAffectShow = code == code::kSpreadTile;
    down.crushtime = crushtime;
    img_->picture = MyResources::GetDownImg(down.Type);
    if (code == code::kPetals) node().setScale(kPetalsScale);
}

// Sets no picture; that is left to InitDown or ShowAffect.
void DownObj::InitAffect(int row, int col, std::string_view code) {
    down = {};
    down.Key = code;
    down.Position = {row, col};
    node().setPosition(DataManager::GetPositionByRowCol(row, col));
}

void DownObj::createdownani(bool first) {
    constexpr float kSwollen = 3.4f;
    // Read before the scale drops to 0, so petals return to their own smaller size and not to 1.
    const Vec2 settled = node().scale();
    node().setScale(0);
    if (first) {
        Sequence()
            .then(tween::scale(node(), kSwollen, 0.5f).ease(Ease::OutSine))
            .then(tween::scale(node(), settled, 0.5f));
    } else {
        // Starts at 0.45 and ends at 0.55 seconds, just as the first tile passes its largest size
        // at 0.5.
        tween::scale(node(), settled, 0.1f).delay(0.45f);
    }
}

void DownObj::ShowAffect() {
    if (down.isAffectShow) return;
    down.isAffectShow = true;
    credit(*this);
    img_->picture = MyResources::GetDownImg(typeOf(down.Key));
    // A scale animation still running would pull against the one started next.
    tween::killAll(node());
    tween::scale(node().setScale(0), 1, kSpreadSeconds).ease(Ease::OutBack);
}

void DownObj::RefreshKeyImg(std::string_view code) {
    down.Key = code;
    img_->picture = MyResources::GetDownImg(typeOf(code));
}

void DownObj::SetOrerinLayer(int order) {
    node().setOrder(order);
}

void DownGeneration::Init() {
    const auto [width, height] = LevelManager::instance->GribVisibleSize;
    // Rows come first in the grid, so the height goes before the width.
    downArray = {height, width};
    for (const auto [row, col] : LevelManager::instance->cells()) {
        const std::string code = LevelManager::GetDownKey_0(row, col);
        if (code != code::kNone) initDown(row, col, code);
    }
}

DownObj& DownGeneration::addTile(Cell cell) {
    // The slot is about to be overwritten, and the old node would stay in the scene with nothing
    // leading to it.
    if (downArray[cell]) downArray[cell]->node().destroy();
    auto& tile = node().addChild("Tile").add<DownObj>();
    downArray[cell] = tile;
    return tile;
}

DownObj& DownGeneration::initDown(int row, int col, std::string_view code, double crushtime) {
    DownObj& tile = addTile({row, col});
    tile.InitDown(row, col, code, crushtime);
    return tile;
}

bool DownGeneration::checktime(double crushtime) {
    // A stamp of 0 means no protection. With any other, hits are ignored while it is less than
    // about 200 milliseconds old.
    return crushtime != 0 && Ulti::isRecent(crushtime, kProtectedMilliseconds);
}

// True only if the tile has left the board; a missing tile, a protected one and one that goes on
// to its next layer all give false.
bool DownGeneration::DesDownObj(int row, int col) {
    DownObj* tile = tileAt({row, col});
    if (tile == nullptr || checktime(tile->down.crushtime)) return false;
    // A copy, because RefreshKeyImg changes the tile's key below while the look-ups and the last
    // test still mean the kind that was hit.
    const std::string code = tile->down.Key;
    const auto cell = [&](DataGameDownType column) -> const std::string& {
        return DataGameDown::GetKeyAndType(code, column);
    };

    if (!cell(DataGameDownType::s_Anim).empty()) {
        // Hangs on the layer and not on the tile, so it plays on after the tile is destroyed.
        instantiate(MyResources::GetDown_Anim(typeOf(code)), node())
            .setPosition(tile->node().position())
            .destroy(kBreakSeconds);
    }
    // Credit reads the tile's place and key, so it has to come before the tile goes or changes its
    // key.
    if (code::isAnyOf(code, code::kGrass, code::kPetals)) credit(*tile);
    if (!cell(DataGameDownType::s_SoundName).empty())
        AudioManage::Play3DME(cell(DataGameDownType::s_SoundName));

    if (DataGameDown::flag(code, DataGameDownType::b_RemoveByObj)) {
        if (cell(DataGameDownType::s_NextLevelKey).empty()) {
            downArray(row, col) = nullptr;
            tile->node().destroy();
            return true;
        }
        tile->RefreshKeyImg(cell(DataGameDownType::s_NextLevelKey));
    }
    // Spread tiles are credited through ShowAffect, on the first hit that finds them unshown.
    if (code == code::kSpreadTile) tile->ShowAffect();
    return false;
}

void DownGeneration::Affect(int row, int col, std::string_view code, bool show) {
    const Cell cell{row, col};
    if (!GridGeneration::instance->hasFloor(cell)) return;
    DownObj* tile = tileAt(cell);
    if (tile == nullptr) tile = &addTile(cell);
    // A tile that already has this code keeps its state, so spreading over a shown one credits
    // nothing; another kind is reset and can be credited anew.
    if (tile->down.Key != code) tile->InitAffect(row, col, code);
    if (show) tile->ShowAffect();
}

}  // namespace ostrel
