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
// Where the face does not sit at the top left, which the rim's own picture has, it sits this far inside the
// corner or the edge of the cells, in world units at its own size. Objects two cells or more each way wear it
// larger.
constexpr float kBadgeInset = 0.037f;
constexpr float kLargeBadge = 1.2f;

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

// The points of the grid on the outline of the cells, as the top left corners of cells: the top edge from the
// left, then both sides downward, then the bottom edge.
std::vector<Cell> CollectObj::outlinePoints() const {
    const auto [width, height] = extentOf(ice.i_Num, ice.direction);
    const Cell topLeft = ice.Position;
    std::vector<Cell> points;
    for (int across = 0; across <= width; ++across) points.push_back(topLeft + Cell{0, across});
    for (int down = 1; down < height; ++down) {
        points.push_back(topLeft + Cell{-down, 0});
        points.push_back(topLeft + Cell{-down, width});
    }
    for (int across = 0; across <= width; ++across) points.push_back(topLeft + Cell{-height, across});
    return points;
}

// Whether one of the four cells around the point is another object's.
bool CollectObj::touchesAnother(Cell point) const {
    const Grid<Ref<CollectObj>>& objects = GridGeneration::instance->collectArray;
    for (const Cell cell : {point, point.left(), point.up(), point.up().left()}) {
        if (objects.contains(cell) && objects[cell] && objects[cell].get() != this) return true;
    }
    return false;
}

void CollectObj::ShowBadge() {
    const std::vector<Cell> points = outlinePoints();
    const auto free = std::ranges::find_if(points, [this](Cell point) { return !touchesAnother(point); });
    // The rim's own picture has the face at the top left.
    if (free == points.begin() || free == points.end()) return;
    rim_->require<Sprite>().picture = MyResources::GetCollectPlainRimImg(ice.imgIndex);

    const auto [width, height] = extentOf(ice.i_Num, ice.direction);
    const float scale = width > 1 && height > 1 ? kLargeBadge : 1;
    const Cell fromTopLeft{free->row - ice.Position.row, free->col - ice.Position.col};
    const auto inward = [scale](int at, int first, int last) {
        if (at == first) return kBadgeInset * scale;
        return at == last ? -kBadgeInset * scale : 0.0f;
    };
    constexpr float kCell = DataManager::gridSize;
    const Vec2 onGrid =
        Vec2{static_cast<float>(fromTopLeft.col), static_cast<float>(fromTopLeft.row)} * kCell +
        Vec2{static_cast<float>(-width), static_cast<float>(height)} * (kCell / 2);
    const Vec2 position =
        onGrid + Vec2{inward(fromTopLeft.col, 0, width), -inward(fromTopLeft.row, 0, -height)};
    rim_->addChild("Badge", position).setScale(scale).add<Sprite>("board/otter_badge");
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
