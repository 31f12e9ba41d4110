/*
 * Shows a long list through six cells that travel between a pool and the slots of `cellsInUse`.
 * Each update walks from the last row seen to the first visible one, and movement by a block
 * starts a short-delayed rebind, which frees cells behind and fills slots around the new place.
 * initWithData must come before SetMap, because it sizes the slots and stocks the pool.
 */
#include "frame/scroll_loop.h"

#include <algorithm>

#include "data/level_counters.h"
#include "engine/engine.h"

namespace ostrel {

namespace {

constexpr int kPoolSize = 6;
// How far the view moves between rebinds, and how many cells a rebind frees.
constexpr int kBlock = 2;
constexpr int kFreedPerBlock = 3;
constexpr float kRebindDelay = 0.01f;

}  // namespace

void ScrollCell::setDataObject(std::any item) {
    dataObject = std::move(item);
    configureCellData();
}

ScrollLoopController::ScrollLoopController(ScrollView& view, Template cellTemplate)
    : scrollRect(view), cellPrefab(std::move(cellTemplate)) {}

bool ScrollLoopController::horizontal() const {
    return scrollRect->axis() == Axis::Horizontal;
}

int ScrollLoopController::rowCount() const {
    // Rounds up, so that a part-filled row counts: 7 items in 3 columns make 3 rows.
    return (static_cast<int>(allData.size()) + numberOfColumns - 1) / numberOfColumns;
}

void ScrollLoopController::initWithData(std::vector<std::any> cellDataList) {
    // Cells of an earlier list would otherwise be lost to the pool.
    for (int i = 0; i < static_cast<int>(cellsInUse.size()); ++i) freeCell(i);
    cellsInUse.assign(cellDataList.size(), nullptr);

    Node& content = scrollRect->content();
    for (int i = 0; i < kPoolSize && !initFinish; ++i) {
        auto& cell = instantiate("Cell", cellPrefab, content).setActive(false).require<ScrollCell>();
        cell.controller = this;
        localCellsPool.emplace_back(cell);
    }
    initFinish = true;

    allData = std::move(cellDataList);
    const Vec2 length = CellSize * static_cast<float>(rowCount());
    content.setSize(horizontal() ? Vec2{length.x, content.size().y} : Vec2{content.size().x, length.y});
    index1 = 0;
}

void ScrollLoopController::SetMap(int mapid, int maxMap) {
    index1 = preFirstVisibleIndex = mapid;
    for (int i = 0; i < maxMap; ++i) freeCell(i);
    for (const int offset : {3, 2, 1, 0, -1, -2}) showCell(mapid + offset);
}

int ScrollLoopController::visibleRow() const {
    const Vec2 position = scrollRect->content().position();
    const int row = static_cast<int>(horizontal() ? -position.x / CellSize.x : -position.y / CellSize.y);
    // The lower bound is applied last, because a list shorter than the view makes the upper one
    // negative; such a list stays at row 0.
    return std::max(0, std::min(row, rowCount() - visibleCellsRowCount - 1));
}

void ScrollLoopController::onUpdate() {
    const int firstVisibleIndex = visibleRow();
    // Goes row by row, so that a fast scroll skips no rebind: from 10 to 15, with index1 at 10, it
    // starts them at 12 and 14.
    while (preFirstVisibleIndex != firstVisibleIndex) {
        preFirstVisibleIndex += firstVisibleIndex > preFirstVisibleIndex ? 1 : -1;
        rebindAt(preFirstVisibleIndex);
    }
}

void ScrollLoopController::rebindAt(int index) {
    if (index >= index1 + kBlock && index < DataManager::iMapSize - kBlock) {
        coverWith(loadCloudUP);
        run(rebind(index, -1));
        // Moved at once, without waiting for the delayed routine, so that the next step measures
        // from here.
        index1 = index;
    } else if (index <= index1 - kBlock) {
        coverWith(loadCloudDown);
        run(rebind(index, 1));
        index1 = index;
    }
}

void ScrollLoopController::coverWith(const Ref<Skeleton>& cloud) {
    if (!cloud) return;
    cloud->node().setActive(true);
    cloud->reset();
    cloud->play("static", true);
    scrollRect->locked = true;
}

Routine ScrollLoopController::rebind(int index, int behind) {
    co_await seconds(kRebindDelay);
    // Going from 10 to 12, slots 8 to 13 are in use. This frees 9 and 8, finds 7 empty already,
    // and the two cells then go to 14 and 15. Showing first would find the pool empty.
    for (int i = 1; i <= kFreedPerBlock; ++i) freeCell(index + behind * (kBlock + i));
    for (const int offset : {0, -1, -2, 1, 2, 3}) showCell(index + offset);
}

void ScrollLoopController::freeCell(int index) {
    if (index < 0 || index >= static_cast<int>(cellsInUse.size()) || !cellsInUse[index]) return;
    cellsInUse[index]->node().setActive(false);
    // Emptying the slot in the same step keeps a cell from entering the pool twice.
    localCellsPool.push_back(std::exchange(cellsInUse[index], nullptr));
}

void ScrollLoopController::showCell(int index) {
    if (index < 0 || index >= static_cast<int>(cellsInUse.size())) return;
    if (cellsInUse[index] || localCellsPool.empty()) return;
    ScrollCell& cell = *localCellsPool.front();
    localCellsPool.pop_front();
    cellsInUse[index] = cell;
    cell.node().setPosition(cellPosition(index)).setActive(true);
    // Set before the data, since setDataObject calls configureCellData, which may read the index.
    cell.dataIndex = index;
    cell.setDataObject(allData[index]);
}

Vec2 ScrollLoopController::cellPosition(int index) const {
    const int row = index / numberOfColumns;
    const auto along = static_cast<float>(row);
    const auto across = static_cast<float>(index % numberOfColumns);
    return cellOffset + CellSize * (horizontal() ? Vec2{along, -across} : Vec2{across, along});
}

}  // namespace ostrel
