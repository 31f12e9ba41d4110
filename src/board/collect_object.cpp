#include <algorithm>

#include "board/codes.h"
#include "board/floor_layer.h"
#include "board/level.h"
#include "board/tile_layer.h"
#include "data/level_counters.h"
#include "data/tables.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "frame/draw_order.h"
#include "frame/resources.h"

namespace ostrel {

namespace {

constexpr int kUpright = 1;

LevelManager::Size extentOf(int size, int direction) {
    const bool upright = direction == kUpright;
    switch (size) {
        case 2: return {upright ? 1 : 2, upright ? 2 : 1};
        case 4: return {2, 2};
        case 6: return {upright ? 2 : 3, upright ? 3 : 2};
        case 9: return {3, 3};
        default: return {1, 1};
    }
}

}  // namespace

void CollectObj::InitCollectCream(int row, int col, std::string_view code) {
    ice.Key = code;
    ice.Position = {row, col};
    ice.imgIndex = DataGameCollect::GetKeyAndType_Int(code, DataGameCollectType::type);
    ice.i_Num = DataGameCollect::GetKeyAndType_Int(code, DataGameCollectType::i_Num);
    ice.direction = DataGameCollect::GetKeyAndType_Int(code, DataGameCollectType::i_Direction);
    pos = GetPosList(ice.i_Num, ice.direction);
    for (const Cell cell : pos) GridGeneration::instance->collectArray[cell] = this;

    node().setPosition(DataManager::GetPositionByRowCol(row, col));
    img = node().addChild("Img", GetImgPostion()).add<Sprite>(MyResources::GetCollectImg(ice.imgIndex));
    rim_ = node().addChild("Rim", GetImgPostion()).setOrder(draw_order::kCollectRims);
    rim_->add<Sprite>(MyResources::GetCollectRimImg(ice.imgIndex));
}

std::vector<Cell> CollectObj::GetPosList(int size, int direction) const {
    const auto [width, height] = extentOf(size, direction);
    std::vector<Cell> cells;
    for (int down = 0; down < height; ++down) {
        for (int across = 0; across < width; ++across) cells.push_back(ice.Position + Cell{-down, across});
    }
    return cells;
}

Vec2 CollectObj::GetImgPostion() const {
    const auto [width, height] = extentOf(ice.i_Num, ice.direction);
    return Vec2{static_cast<float>(width - 1), static_cast<float>(1 - height)} * (DataManager::gridSize / 2);
}

bool CollectObj::PD_IsClear() const {
    return std::none_of(pos.begin(), pos.end(), [](Cell cell) {
        const DownObj* tile = DownGeneration::instance->tileAt(cell);
        return tile != nullptr && code::contains(tile->down.Key, code::kHoldsCollectFamily);
    });
}

void CollectObj::SetRimOrder(int order) const {
    rim_->setOrder(order);
}

void CollectObj::leaveBoard() {
    for (const Cell cell : pos) GridGeneration::instance->collectArray[cell] = nullptr;
    node().destroy();
}

}  // namespace ostrel
