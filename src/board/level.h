// The running level as its file describes it: size, moves, goals, spawn weights and the six grids.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/cell.h"
#include "engine/core/global.h"
#include "engine/core/grid.h"
#include "engine/scene/component.h"

namespace ostrel {

// A level's goal kind. The first eight have a single goal, the others a list.
enum class LevelsType {
    None = 0,
    Spread = 1,       // cover the floor with coral
    Collect = 2,      // free the otters from the ice
    Pearls = 3,       // uncover the "J" pieces
    FallingFish = 4,  // bring the "H" pieces down to the wave
    Bottles = 5,      // dig out "S1" to "S4"
    Strawberries = 6,
    Shoal = 7,        // "YU"
    Sandcastles = 8,  // "MB"
    GoalList = 9,
    Timed = 10,
    Coins = 11,  // "NGB" counts upward until the moves run out
};

// The special piece that a level file gives a cell.
enum class CreateSkillType { NONE = -1, H_SKILL = 1, V_SKILL = 2, L_SKILL = 3, T_SKILL = 4, C_SKILL = 7 };

class LevelManager final : public Component {
public:
    static constexpr int kMostColumns = 12;
    static constexpr int kSpawnColumns = 10;

    // A spawn weight or a goal.
    struct LevelObject {
        std::string key;
        int value = 0;
    };
    // A colour lock's code, and its count and the place of its face as "20-1-1".
    struct LevelSuoConfig {
        std::string key;
        std::string value;
    };
    struct Size {
        int width = 0;
        int height = 0;
    };
    struct ColumnSpawn {
        std::string key;  // "N" for none
        int val = 0;      // percent
    };

    static inline Ref<LevelManager> instance;
    static inline Global<bool> hd100;  // the level is one of the side event's
    static inline Global<LevelsType> levelsType{LevelsType::None};
    static inline Global<bool> _affect;   // tiles spread
    static inline Global<bool> _portal;   // there are portals
    static inline Global<bool> _iceDown;  // there is ice
    static constexpr float candysize = 0.95f;
    // The assist value: moves raise it, and the refill spends it on shapes that make special pieces.
    static inline Global<float> DropCreateSkill;

    // The selected level, which is stored.
    static int level();
    static void setLevel(int level);

    // Reads the selected level and its drop script, and fits the camera. Raises an error, saying what is
    // wrong with `fileName`, when the level cannot be used.
    void Init();
    // The kind has a list of goals.
    static bool checkNew();
    // Two specials with a colour bomb among them use up the assist value, unless the moves are nearly out.
    static void clearSkillPower();

    // The fields of a cell's texts. A field that the text lacks raises an error.
    static std::string GetfloorKey_0(int row, int col);
    static std::string GetTopKey_0(int row, int col);
    static std::string GetDownKey_0(int row, int col);
    static std::string GetCollectKey_0(int row, int col);
    static std::string GetPortalKey_0(int row, int col);
    static std::string GetObjKey_0(int row, int col);
    static std::string GetObjKey_1(int row, int col);
    static std::string GetObjKey_2(int row, int col);
    static std::string GetObjKey_3(int row, int col);
    static std::string cellField(std::string_view text, int field);
    static CreateSkillType GetCreateSkillTypeForID(int id);

    // What the board holds of a single goal's item.
    int GetTargetCount() const;
    int GetTotalDownAffectTargetCount() const;
    // Kind 1: whether covering this cell brings the goal nearer.
    bool wantsSpreadTile(Cell cell) const;

    bool contains(Cell cell) const { return floor.contains(cell); }
    // Every cell, in board order.
    const std::vector<Cell>& cells() const { return cells_; }

    std::string fileName;  // as in "lc/l_5.data"
    int iLev = 0;          // the file's number
    Size GribVisibleSize;
    int moveStep = 0;
    int gamend = 0;  // percent of one assisted shape that a move earns
    int crush3 = 0;  // percent of refills that may complete a match
    int levelMasteryScore1 = 0;
    int levelMasteryScore2 = 0;
    int levelMasteryScore3 = 0;

    std::vector<LevelObject> gemSpawnChance;
    std::vector<LevelObject> gemSpawnChanceSkill;
    std::array<std::optional<ColumnSpawn>, kSpawnColumns> topDownData;
    bool levelHeadRandm = false;  // some column has an entry

    // The drop script: each column's codes, used from the end.
    std::vector<std::vector<std::string>> dropData;
    bool dropdatastate = false;

    Grid<std::string> floor;
    Grid<std::string> collect;
    Grid<std::string> down;       // tiles
    Grid<std::string> obj;        // pieces
    Grid<std::string> top;        // covers
    Grid<std::string> chuansong;  // portals

    std::vector<LevelObject> NewTarget;  // kinds 9 to 11
    LevelObject ObjTarget_Queue;         // kinds 1 to 8
    std::vector<LevelSuoConfig> suoconfig;

    // Which goal pieces and obstacles the level has.
    bool isXN = false;
    bool isJD = false;
    bool isNHP1 = false;
    bool isNBS1 = false;
    bool isNPIG = false;
    bool isNZHUA1 = false;
    bool isNZZ1 = false;
    bool isDL = false;
    bool isNE = false;
    bool isFEID = false;
    bool isGT = false;
    bool isNMAOZI = false;
    bool isNQW = false;
    bool isHDJ = false;
    bool isWJJ = false;
    bool isdeng = false;
    bool isNG = false;
    bool isBz = false;
    bool isSuo = false;
    bool IsDownFloorHasD = false;  // it has a drop point

    // How many more of each may enter the board.
    int iAddXn = 0;
    int iAddNG = 0;
    int iAddJD = 0;
    int iaddHDJ = 0;
    int iaddDL = 0;
    int iAddNPIG = 0;
    int iAddNHP1 = 0;
    int iAddNBS1 = 0;
    int iAddNZHUA1 = 0;
    int iAddNZZ1 = 0;
    int iNeCount = 0;
    int iNGTCount = 0;
    int iFEIDCount = 0;
    int iAddcolorZ = 0;

private:
    void onAttach() override { instance = this; }

    void LoadLevelData();
    void ClearAllData();
    void adjustMoves();
    void countSingleGoal();
    void Modle();
    void LoadDrop();

    std::vector<Cell> cells_;
};

}  // namespace ostrel
