// What does not move: the floor with its border, drop points and portals, and the objects under the ice.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "board/cell.h"
#include "engine/core/grid.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace ostrel {

class Sprite;
struct EdgeObj;

class FloorObj final : public Component {
public:
    struct Floor {
        std::string Key;
        Cell Position;
    };

    void InitFloorObj(int row, int col, std::string_view code);
    void SetOrerinLayer(int order);

    Floor floor;
};

// A picture under the ice. It reaches right and down from its anchor.
class CollectObj final : public Component {
public:
    struct collectData {
        std::string Key;
        Cell Position;
        int i_Num = 0;      // cells
        int direction = 0;  // 1 is upright
        int imgIndex = 0;
    };

    void InitCollectCream(int row, int col, std::string_view code);
    std::vector<Cell> GetPosList(int size, int direction) const;
    // From the anchor to the middle of the cells.
    Vec2 GetImgPostion() const;
    // No ice is left over it.
    bool PD_IsClear() const;
    // Takes it off all its cells at once.
    void leaveBoard();
    // The tutorial lifts the rim with any of the object's cells, whose lifted floor would hide it.
    void SetRimOrder(int order) const;
    // Puts the face on the rim: at the top left, or else at the first point of the rim that no other object
    // touches, for a face beside another's rim reads as that one's. So it waits until all are on the board.
    void ShowBadge();

    collectData ice;
    std::vector<Cell> pos;
    Ref<Sprite> img;

private:
    std::vector<Cell> outlinePoints() const;
    bool touchesAnother(Cell point) const;

    Ref<Node> rim_;
};

class GridGeneration final : public Component {
public:
    static inline Ref<GridGeneration> instance;

    void Init();

    // False outside the board.
    bool hasFloor(Cell cell) const { return floorObjArray.contains(cell) && floorObjArray[cell]; }
    bool CheckFloorNull(int row, int col) const { return !floorObjArray(row, col); }
    // A hole that pieces pass through.
    bool CheckFloorIs_MoveDown(int row, int col) const;
    // Such a hole, or any floor that pieces pass over.
    bool CheckFloorIs_MoveDown_(int row, int col) const { return kinds_(row, col).letsPiecesPass; }
    // A drop point; and one with an empty cell to fill below it.
    bool checkD(int row, int col) const;
    bool checkDiaoluoD(int row, int col) const;

    // An exit that holds no piece.
    bool PD_portal_A(int row, int col) const;
    // The first such exit of group `index` + 1, or kNoCell.
    Cell Get_PortalPosA(int index) const;
    // Whether a piece on this cell can leave through a portal. If so, gives the exit and plays the effect.
    bool PD_IsPortal(int row, int col, Cell& exit) const;
    // The cell above is an entry with a free exit.
    bool PD_portal_B(int row, int col) const;
    // A piece at or above one of this exit's entries has come out of this exit before.
    bool PD_portal_B_UpObjCanDrop(int row, int col) const;

    // Puts the run of empty cells from this one downward at the front of the list, lowest first.
    void addDownList(int row, int col, std::vector<Cell>& list) const;

    // Lifts all that is on a cell above the tutorial's mask, and puts it back.
    void SetGridHightLayer(int row, int col) const;
    void ClearGridHightLayer(int row, int col) const;

    Grid<Ref<FloorObj>> floorObjArray;   // none is a hole
    Grid<Ref<CollectObj>> collectArray;  // on every cell that an object covers
    Grid<bool> portal_Data_A;            // exits
    Grid<int> portal_Data_B;             // an entry's group, or 0
    // By group, in board order.
    std::map<int, std::vector<Cell>> portal_Dic_A;
    std::map<int, std::vector<Cell>> portal_Dic_B;

private:
    // Gravity asks for these all the time, so they are looked up once.
    struct FloorKind {
        bool letsPiecesPass = false;
        bool isDropPoint = false;
        int exitGroup = 0;
    };

    void onAttach() override { instance = this; }

    void floorInstantiate(int row, int col, const std::string& code);
    void addPortal(Cell cell);
    void AddALand(int group, Cell cell);
    void AddBLand(int group, Cell cell);
    Sprite& addMarker(std::string_view picture, Cell cell);
    void EdgeInit();
    void CornerInstantiate(Cell cell, const EdgeObj& edge);
    void Build_H();

    Grid<FloorKind> kinds_;
    Ref<Node> floorParent_;
    Ref<Node> collectParent_;
    Ref<Node> markerParent_;
    Ref<Node> edgeParent_;
};

}  // namespace ostrel
