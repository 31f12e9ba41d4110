/*
 * Builds the part of the board that stays put from the level's text cells, and answers the
 * questions that falling pieces ask of it. Init sizes the grids, then visits each cell for its
 * floor or hole, drop point, object under the ice and portal end; badges and border come after,
 * because they look at neighbouring cells. The queries combine these grids and the portal lists
 * with the piece and cover layers, asked afresh at each call. The last two methods raise one
 * cell's drawing orders for the tutorial and restore them.
 */
#include "board/floor_layer.h"

#include <algorithm>
#include <array>

#include "board/border.h"
#include "board/codes.h"
#include "board/cover_layer.h"
#include "board/layer_depths.h"
#include "board/level.h"
#include "board/piece.h"
#include "board/piece_board.h"
#include "board/tile_layer.h"
#include "data/level_counters.h"
#include "data/tables.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "frame/draw_order.h"
#include "frame/resources.h"
#include "resolution/effects.h"

namespace ostrel {

namespace {

constexpr int kMarkerOrder = draw_order::kCovers + 1;

// The two ends of a portal share a tint.
constexpr std::array kPortalTints{rgb(0x7dfcff), rgb(0xff9cf0), rgb(0xc8ff70), rgb(0xffc766), rgb(0xc2a8ff),
                                  rgb(0xff8f86), rgb(0xffffff), rgb(0x7dffb8), rgb(0x7db4ff)};

// Reads field 1 of the portal's text, so "x#3" gives 3. Text without a number there ends in an
// error.
int portalGroup(std::string_view text) {
    const std::optional<int> group = parseInt(LevelManager::cellField(text, 1));
    if (!group) fail("the portal \"{}\" has no group", text);
    return *group;
}

// Groups count from 1 and the nine tints repeat: group 1 takes tint 0, group 9 tint 8, group 10
// tint 0 again.
Colour portalTint(int group) {
    return kPortalTints.at(static_cast<std::size_t>(group - 1) % kPortalTints.size());
}

bool holdsPiece(Cell cell) {
    return ObjGeneration::instance->pieceAt(cell) != nullptr;
}

struct CellOrders {
    int floor;
    int tile;
    int piece;
    int cover;
};

void setOrders(const Ref<FloorObj>& floor, Cell cell, CellOrders orders) {
    if (floor) floor->SetOrerinLayer(orders.floor);
    if (DownObj* tile = DownGeneration::instance->tileAt(cell)) tile->SetOrerinLayer(orders.tile);
    if (Obj* piece = ObjGeneration::instance->pieceAt(cell)) piece->SetOrderLayer(false, orders.piece);
    if (TopObj* cover = TopGeneration::instance->coverAt(cell)) cover->SetOrerinLayer(orders.cover);
}

// Portal ends and drop points.
void setMarkerOrder(const Node& markers, Cell cell, int order) {
    // Markers are kept in no grid, so they are found by position, which addMarker set with the
    // same positionOf. The loop runs on after a match, since a cell may be both entry and exit.
    for (const auto& marker : markers.children()) {
        if (marker->position() == positionOf(cell)) marker->setOrder(order);
    }
}

void setRimOrder(const Grid<Ref<CollectObj>>& objects, Cell cell, int order) {
    if (const Ref<CollectObj>& object = objects[cell]) object->SetRimOrder(order);
}

}  // namespace

void FloorObj::InitFloorObj(int row, int col, std::string_view code) {
    floor = {std::string(code), {row, col}};
    node().setName(fmt::format("{}_{}_{}", code, row, col)).setPosition(positionOf({row, col}));
    node().setOrder(draw_order::kFloor).setDepth(layer_depth::kFloor);
    node().add<Sprite>(MyResources::GetFloorImg((row + col) % 2));
}

void FloorObj::SetOrerinLayer(int order) {
    node().setOrder(order);
}

void GridGeneration::Init() {
    LevelManager& level = *LevelManager::instance;
    const auto [width, height] = level.GribVisibleSize;
    floorObjArray = {height, width};
    collectArray = {height, width};
    portal_Data_A = {height, width};
    portal_Data_B = {height, width};
    kinds_ = {height, width};
    floorParent_ = node().addChild("Floor");
    collectParent_ = node().addChild("Collect").setOrder(draw_order::kCollectObjects);
    markerParent_ = node().addChild("Markers").setOrder(kMarkerOrder);

    for (const Cell cell : level.cells()) {
        const std::string code = LevelManager::GetfloorKey_0(cell.row, cell.col);
        if (code == code::kDropPoint) level.IsDownFloorHasD = true;
        floorInstantiate(cell.row, cell.col, code);
        addPortal(cell);
    }
    for (const Cell cell : level.cells()) {
        // The grid names an object on every cell it covers; comparing with its own position gives
        // it one badge only.
        if (const Ref<CollectObj>& object = collectArray[cell]; object && object->ice.Position == cell)
            object->ShowBadge();
    }
    EdgeInit();
    Build_H();
}

void GridGeneration::floorInstantiate(int row, int col, const std::string& code) {
    kinds_(row, col).letsPiecesPass = DataGameFloor::flag(code, DataGameFloorType::ismovedown);
    // A code flagged isnull gets no FloorObj, and that empty entry is what the rest of the class
    // reads as a hole. A drop point is looked for only among such codes.
    if (!DataGameFloor::flag(code, DataGameFloorType::isnull)) {
        floorObjArray(row, col) = floorParent_->addChild(code).add<FloorObj>();
        floorObjArray(row, col)->InitFloorObj(row, col, code);
    } else if (code == code::kDropPoint) {
        kinds_(row, col).isDropPoint = true;
        addMarker("board/drop_point", {row, col});
    }

    const std::string collect = LevelManager::GetCollectKey_0(row, col);
    // Only the cell with "0" in field 1 creates the object, so one that spans several cells is
    // made once. The field is read even where the code is kNone, so each collect text needs it.
    const bool isAnchor = LevelManager::cellField(LevelManager::instance->collect(row, col), 1) == "0";
    if (collect != code::kNone && isAnchor) {
        collectParent_->addChild(collect).add<CollectObj>().InitCollectCream(row, col, collect);
    }
}

void GridGeneration::addPortal(Cell cell) {
    const std::string& text = LevelManager::instance->chuansong[cell];
    const bool isEntry = code::contains(text, code::kPortalEntry);
    // Exit text counts only on a kPortalFloor cell; an entry needs no special floor.
    const bool isExit = code::contains(text, code::kPortalExit) &&
                        LevelManager::GetfloorKey_0(cell.row, cell.col) == code::kPortalFloor;
    if (!isEntry && !isExit) return;
    const int group = portalGroup(text);
    if (group < 1) return;  // groups count from 1: this end leads nowhere
    if (isExit) AddALand(group, cell);
    if (isEntry) AddBLand(group, cell);
}

// The exit is recorded three times, for three questions: the flag for PD_portal_A, the group by
// cell for PD_portal_B_UpObjCanDrop, and the list by group for Get_PortalPosA.
void GridGeneration::AddALand(int group, Cell cell) {
    portal_Data_A[cell] = true;
    kinds_[cell].exitGroup = group;
    portal_Dic_A[group].push_back(cell);
    addMarker("board/portal_exit", cell).colour = portalTint(group);
}

void GridGeneration::AddBLand(int group, Cell cell) {
    portal_Data_B[cell] = group;
    portal_Dic_B[group].push_back(cell);
    addMarker("board/portal_entry", cell).colour = portalTint(group);
}

Sprite& GridGeneration::addMarker(std::string_view picture, Cell cell) {
    return markerParent_->addChild("Marker", positionOf(cell)).add<Sprite>(picture);
}

void GridGeneration::EdgeInit() {
    edgeParent_ = node().addChild("Border").setOrder(draw_order::kBoardBorder);
    const auto floored = [this](Cell cell) { return hasFloor(cell); };
    for (const Cell cell : LevelManager::instance->cells()) {
        for (const EdgeObj& edge : borderAround(cell, floored)) CornerInstantiate(cell, edge);
    }
}

void GridGeneration::CornerInstantiate(Cell cell, const EdgeObj& edge) {
    edge.InitEdge(edgeParent_->addChild("Edge"), positionOf(cell));
}

void GridGeneration::Build_H() {
    if (*LevelManager::levelsType != LevelsType::FallingFish) return;
    // Only the height matters here: the surf works out each column's x itself.
    instantiate(MyResources::h_Wave, *floorParent_).setPosition({0, positionOf({0, 0}).y});
}

bool GridGeneration::CheckFloorIs_MoveDown(int row, int col) const {
    return CheckFloorNull(row, col) && kinds_(row, col).letsPiecesPass;
}

bool GridGeneration::checkD(int row, int col) const {
    return kinds_(row, col).isDropPoint;
}

bool GridGeneration::checkDiaoluoD(int row, int col) const {
    const Cell below{row - 1, col};
    // Rows count upward. Under row 0 lies row -1, where hasFloor is false, so the piece layer is
    // not asked about a cell off the board.
    return checkD(row, col) && hasFloor(below) && !holdsPiece(below);
}

bool GridGeneration::PD_portal_A(int row, int col) const {
    return portal_Data_A(row, col) && !holdsPiece({row, col});
}

// `index` is the group less 1, added back here. A cell that is no entry has group 0, which callers
// pass as -1; group 0 has no list, so the answer is kNoCell.
Cell GridGeneration::Get_PortalPosA(int index) const {
    const auto group = portal_Dic_A.find(index + 1);
    if (group == portal_Dic_A.end()) return kNoCell;
    const auto free = std::find_if_not(group->second.begin(), group->second.end(), holdsPiece);
    return free == group->second.end() ? kNoCell : *free;
}

bool GridGeneration::PD_IsPortal(int row, int col, Cell& exit) const {
    const Cell free = Get_PortalPosA(portal_Data_B(row, col) - 1);
    if (free == kNoCell) return false;
    // `exit` is written only on success, and success also plays the effect, so a call made merely
    // to look would show it.
    exit = free;
    FxGeneration::instance->Fx_ChuangsongUp(positionOf({row, col}), positionOf(exit));
    return true;
}

bool GridGeneration::PD_portal_B(int row, int col) const {
    return portal_Data_B.contains(row + 1, col) && Get_PortalPosA(portal_Data_B(row + 1, col) - 1) != kNoCell;
}

bool GridGeneration::PD_portal_B_UpObjCanDrop(int row, int col) const {
    const auto entries = portal_Dic_B.find(kinds_(row, col).exitGroup);
    if (entries == portal_Dic_B.end()) return false;
    for (const Cell entry : entries->second) {
        // Climbs from the entry to the top of the board. Empty or covered cells are passed over
        // without ending the search.
        for (Cell cell = entry; kinds_.contains(cell); cell = cell.up()) {
            const Obj* piece = ObjGeneration::instance->pieceAt(cell);
            if (piece == nullptr || TopGeneration::instance->coverAt(cell) != nullptr) continue;
            const std::vector<Cell>& ends = piece->data.portalEnds;
            if (std::find(ends.begin(), ends.end(), Cell{row, col}) != ends.end()) return true;
        }
    }
    return false;
}

void GridGeneration::addDownList(int row, int col, std::vector<Cell>& list) const {
    for (Cell cell{row, col}; hasFloor(cell) && !holdsPiece(cell); cell = cell.down()) {
        // Each lower cell goes in front: with rows 4, 3 and 2 empty and a piece in row 1, the list
        // then begins 2, 3, 4, followed by what it held before.
        list.insert(list.begin(), cell);
    }
}

void GridGeneration::SetGridHightLayer(int row, int col) const {
    constexpr int kLifted = draw_order::kTutorialFocus;
    setOrders(floorObjArray(row, col), {row, col}, {kLifted, kLifted, kLifted, kLifted});
    // Markers and rim go one step above the shared order, so the lifted floor cannot hide them.
    setMarkerOrder(*markerParent_, {row, col}, kLifted + 1);
    setRimOrder(collectArray, {row, col}, kLifted + 1);
}

void GridGeneration::ClearGridHightLayer(int row, int col) const {
    // The floor and marker orders must match those given by InitFloorObj and Init, or the cell
    // would stay different from its neighbours after the tutorial.
    setOrders(floorObjArray(row, col), {row, col},
              {draw_order::kFloor, draw_order::kTiles, draw_order::kNewPiece, draw_order::kCovers});
    setMarkerOrder(*markerParent_, {row, col}, kMarkerOrder);
    setRimOrder(collectArray, {row, col}, draw_order::kCollectRims);
}

}  // namespace ostrel
