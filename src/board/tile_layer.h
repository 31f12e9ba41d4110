// Tiles lie under the pieces, and are hit when their cell is cleared: ice, grass, petals and coral.
#pragma once

#include <string>
#include <string_view>

#include "board/cell.h"
#include "engine/core/grid.h"
#include "engine/scene/component.h"

namespace ostrel {

class Sprite;

class DownObj final : public Component {
public:
    struct Down {
        std::string Key;
        std::string clearkey;
        Cell Position;
        int Type = 0;
        bool isAffectShow = false;  // a spread tile that has been shown, and credited
        double crushtime = 0;       // milliseconds: it ignores hits for a moment after this; 0 is never
    };

    void InitDown(int row, int col, std::string_view code, double crushtime);
    // Becomes a spread tile, but keeps its looks until ShowAffect.
    void InitAffect(int row, int col, std::string_view code);
    void ShowAffect();
    // Grows in, as one of a patch. The first swells over the whole patch, and the others appear under it.
    void createdownani(bool first);
    void RefreshKeyImg(std::string_view code);
    void SetOrerinLayer(int order);

    Down down;

private:
    void onAttach() override;

    Ref<Sprite> img_;
};

class DownGeneration final : public Component {
public:
    static inline Ref<DownGeneration> instance;

    void Init();

    // Null when there is none, and outside the board.
    DownObj* tileAt(Cell cell) const { return downArray.contains(cell) ? downArray[cell].get() : nullptr; }

    // Lays a tile, in place of any other.
    DownObj& initDown(int row, int col, std::string_view code, double crushtime = 0);
    // A hit on the tile of a cell. True when that was its end.
    bool DesDownObj(int row, int col);
    // Spreads a tile into a cell that has a floor.
    void Affect(int row, int col, std::string_view code, bool show);
    // Whether a tile with this crush time still ignores hits.
    static bool checktime(double crushtime);

    Grid<Ref<DownObj>> downArray;

private:
    void onAttach() override { instance = this; }

    DownObj& addTile(Cell cell);
};

}  // namespace ostrel
