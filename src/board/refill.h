// Chooses what the new pieces of a refill are: scripted keys, column keys, assisted shapes, then colours.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/assist_shapes.h"
#include "board/cell.h"
#include "engine/core/grid.h"

namespace ostrel {

// A colour drawn by the level's weights.
std::string getRandKey();

class Refill final {
public:
    struct NewPiece {
        Cell cell;
        std::string key;
    };

    // In board order. Within a column, `cells` must list the lowest first.
    std::vector<NewPiece> choose(const std::vector<Cell>& cells);

private:
    // A new piece, or an idle plain one that a shape may build on.
    struct CObj {
        std::string key;       // "@" while its colour is open
        bool skill = false;    // special
        bool bChange = false;  // claimed by a shape of this refill
    };

    // Keys (refill.cpp).
    void DebugCreateObj(const std::vector<Cell>& cells);
    std::string GetDDOverKey(const std::string& key, int col);
    bool checkRW(const std::string& key);

    // Assisted shapes (refill_assist.cpp).
    void CreateSkill();
    void FullObjInTempObj();
    bool CreateAllSkill(Cell cell, SkillType kind);
    std::string CheckSKillE(Cell cell, const AssistShape& shape) const;
    void SetAtKey(Cell cell, const AssistShape& shape, const std::string& key);
    bool groudSkill(Cell cell) const;
    bool isOpen(Cell cell) const;

    Grid<std::optional<CObj>> cobjArry;
    std::vector<std::string> rwoklist;  // goals known to be complete
    bool Sskill = false;                // a bottom-anchored shape is due
};

}  // namespace ostrel
