// Covers sit on top of a cell and hold its piece: nets, gel, foam, ink, shackles, curtains and locks.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/cell.h"
#include "engine/core/grid.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace ostrel {

class Fx_ChuangLian;
class Sprite;

class TopObj final : public Component {
public:
    struct Top {
        std::string Key;
        Cell Position;
    };

    void InitTopObj(int row, int col, std::string_view code);
    // Becomes another layer.
    void RefreshKeyImg(std::string_view code);
    void SetOrerinLayer(int order);

    // A piece of its colour has reached this lock.
    void show();
    void setNumber(int count);

    // A curtain's head hangs its cloth over these covers, nearest first; and pulls it up by one cell.
    void InitChuangLian(std::vector<Ref<TopObj>> body);
    void SubChuangLian();

    Top top;
    // From the table, for the present code.
    bool b_RemoveBySkill = false;
    bool b_RemoveByGroundSkill = false;  // a clear beside it hits it
    bool b_DownMatch = false;            // its piece still joins matches

    // A colour lock's letter, the pieces that it still wants, and where its padlock hangs.
    std::string clearkey;
    int clearcount = 0;
    Vec2 myTopSuoAddVectore;

private:
    void initNSUOX();
    void removeall() const;

    Ref<Sprite> img_;
    Ref<Node> padlock_;
    Ref<Node> digits_;
    Ref<Fx_ChuangLian> curtain_;
};

using Covers = std::vector<Ref<TopObj>>;

class TopGeneration final : public Component {
public:
    static inline Ref<TopGeneration> instance;

    void Init();

    // Null when there is none, and outside the board.
    TopObj* coverAt(Cell cell) const {
        return TopObjArray.contains(cell) ? TopObjArray[cell].get() : nullptr;
    }

    // A hit on the cover of a cell. A cover takes one hit for each id in a move; the empty id always hits.
    void DesTopObj(int row, int col, std::string_view hitId);
    // The hits of a clear beside these covers.
    void DesTopObj(const Covers& covers, std::string_view hitId);
    // The covers that a clear of this cell hits.
    Covers IsTopGround(int row, int col) const;
    // A move begins: every id can hit again.
    void Clear() { removeStr_List.clear(); }

    // Sends a cleared piece to the lock of its colour, if there is one.
    void topflytop(std::string_view key, int row, int col) const;
    Ref<TopObj> clearTopSuo(std::string_view key) const;

    // For curtains and locks. Takes one layer off a cover, with its credit, sound and effect.
    void breakLayer(TopObj& cover);
    // Takes a cover off its cell at once; its picture stays for `linger` seconds.
    void takeOff(TopObj& cover, float linger = 0);
    // Lets the piece of an uncovered cell fall and match again.
    static void releasePiece(Cell cell);

    Grid<Ref<TopObj>> TopObjArray;
    Covers ListNSUOXA;                                                // the colour locks, in board order
    std::vector<std::pair<Ref<TopObj>, std::string>> removeStr_List;  // the hits of this move

private:
    void onAttach() override { instance = this; }

    // False when the id has hit the cover before.
    bool logHit(TopObj& cover, std::string_view hitId);
    void RemoveChuangLian(Cell cell, std::string_view hitId);
};

}  // namespace ostrel
