// A long list shown by six recycled cells.
#pragma once

#include <any>
#include <deque>
#include <vector>

#include "engine/scene/scenes.h"

namespace ostrel {

class ScrollLoopController;
class ScrollView;
class Skeleton;

class ScrollCell : public Component {
public:
    Ref<ScrollLoopController> controller;
    std::any dataObject;
    int dataIndex = 0;

    void setDataObject(std::any item);
    // After the cell has been bound to an item.
    virtual void configureCellData() {}
};

// Rows grow rightward or upward from cell 0. The content's position is 0 where it shows cell 0, and falls as
// the list is scrolled on.
class ScrollLoopController final : public Component {
public:
    // The template adds a ScrollCell to the node that it is given.
    ScrollLoopController(ScrollView& view, Template cellTemplate);

    Vec2 CellSize{50, 50};
    Vec2 cellOffset;
    int numberOfColumns = 1;
    int visibleCellsRowCount = 0;
    Ref<ScrollView> scrollRect;
    // Shown over a rebind, during which the view is locked. The map takes them away again, and unlocks it.
    Ref<Skeleton> loadCloudUP;
    Ref<Skeleton> loadCloudDown;

    void initWithData(std::vector<std::any> cellDataList);
    // Frees the first `maxMap` cells, and shows those around `mapid`.
    void SetMap(int mapid, int maxMap);

private:
    void onUpdate() override;
    bool horizontal() const;
    int rowCount() const;
    int visibleRow() const;
    void rebindAt(int index);
    void coverWith(const Ref<Skeleton>& cloud);
    // `behind` is the side on which cells are freed: -1 or 1.
    Routine rebind(int index, int behind);
    void freeCell(int index);
    void showCell(int index);
    Vec2 cellPosition(int index) const;

    Template cellPrefab;
    int preFirstVisibleIndex = 0;
    std::vector<std::any> allData;
    bool initFinish = false;
    std::deque<Ref<ScrollCell>> localCellsPool;
    std::vector<Ref<ScrollCell>> cellsInUse;  // one slot for each item
    int index1 = 0;                           // where the last rebind was
};

}  // namespace ostrel
