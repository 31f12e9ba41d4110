/*
 * Loads the chosen level and works out what play needs to know: moves, goal count and flags for
 * what the board contains. LoadLevelData reads the description first, and the later steps there
 * work on what it filled in; the drop script follows because it needs the board's size. Board
 * cells are strings of fields parted by '#', which cellField splits and the static getters read
 * through `instance`, so that must be set before they are called.
 */
#include "board/level.h"

#include <algorithm>

#include "board/camera_fit.h"
#include "board/codes.h"
#include "board/level_files.h"
#include "board/level_paths.h"
#include "board/level_reader.h"
#include "data/level_counters.h"
#include "data/tables.h"
#include "data/user_data.h"
#include "engine/core/log.h"
#include "engine/text/label.h"
#include "platform/bridge.h"
#include "play/level_display.h"

namespace ostrel {

namespace {

constexpr int kMovesLostOnReplay = 2;
// Line A eases the hard levels up to this file.
constexpr int kLastEasedFile = 199;
constexpr int kExtraMovesOnFives = 3;
constexpr int kExtraMovesOnNines = 5;
constexpr int kFewestMovesToLoseAssist = 5;
constexpr int kBerriesInABox = 9;
// Has all four fields that the piece getters read, so GetObjKey_2 and GetObjKey_3 still work on a
// replaced cell.
constexpr std::string_view kRandomPiece = "@#@#0#@#";

// The goal, and the column spawn, that tell the level what it holds.
struct Feature {
    // A member pointer, so one loop can raise whichever flag a row names. Two rows may share a
    // flag, as with isXN; either goal then raises it.
    bool LevelManager::*flag;
    std::string_view goal;
    std::string_view spawn;
};

constexpr std::array<Feature, 14> kFeatures{{
    {&LevelManager::isXN, code::kBringDown, {}},
    {&LevelManager::isXN, code::kLauncherBlock, {}},
    {&LevelManager::isJD, code::kEgg, code::kEgg},
    {&LevelManager::isNHP1, code::kAmphora1, code::kAmphora2},
    {&LevelManager::isNBS1, code::kGem1, code::kGem2},
    {&LevelManager::isNPIG, code::kHelmet, code::kHelmet},
    {&LevelManager::isNZHUA1, code::kAnemone1, code::kAnemone2},
    {&LevelManager::isNZZ1, code::kBarrel1, code::kBarrel3},
    {&LevelManager::isDL, code::kOysterShut, {}},
    {&LevelManager::isNE, code::kPostBuoy, {}},
    {&LevelManager::isFEID, code::kBinnacle, {}},
    {&LevelManager::isGT, code::kWhale, {}},
    {&LevelManager::isNMAOZI, code::kHat, {}},
    {&LevelManager::isNQW, code::kBalloon, {}},
}};

void noteFeatures(LevelManager& level) {
    for (const Feature& feature : kFeatures) {
        for (const LevelManager::LevelObject& goal : level.NewTarget) {
            if (goal.key == feature.goal) level.*feature.flag = true;
        }
        for (const auto& spawn : level.topDownData) {
            // Spawn slots may be empty, and rows without a spawn code are left to the goals alone.
            if (spawn && !feature.spawn.empty() && spawn->key == feature.spawn) level.*feature.flag = true;
        }
    }
}

std::string codeAt(const Grid<std::string>& grid, Cell cell) {
    return LevelManager::cellField(grid[cell], 0);
}

bool canHoldSpreadTile(const LevelManager& level, Cell cell) {
    const std::string floor = codeAt(level.floor, cell);
    return floor != code::kBareFloor && !DataGameFloor::flag(floor, DataGameFloorType::isnull);
}

// How much of the single goal one cell holds at the start.
int goalItemsAt(const LevelManager& level, Cell cell) {
    const std::string piece = codeAt(level.obj, cell);
    switch (*LevelManager::levelsType) {
        // Counts tiles already laid, not those still to come; countSingleGoal turns the number
        // round.
        case LevelsType::Spread: return int{canHoldSpreadTile(level, cell) && !level.wantsSpreadTile(cell)};
        case LevelsType::Collect: return int{codeAt(level.collect, cell) != code::kNone};
        case LevelsType::Pearls: return int{piece == code::kPearl && codeAt(level.top, cell) != code::kNone};
        case LevelsType::Bottles:
            return int{code::isAnyOf(piece, code::kBottle1, code::kBottle2, code::kBottle3, code::kBottle4)};
        // Only the anchor cell counts, so a box over several cells adds nine once; two boxes give
        // 18.
        case LevelsType::Strawberries:
            return piece == code::kStrawberryBox &&
                           LevelManager::cellField(level.obj[cell], 1) == code::kAnchor
                       ? kBerriesInABox
                       : 0;
        default: return 0;
    }
}

}  // namespace

int LevelManager::level() {
    return UserData::DB_SelectLevel.get();
}

void LevelManager::setLevel(int level) {
    UserData::DB_SelectLevel.set(level < 0 ? 1 : level);
}

void LevelManager::Init() {
    LoadLevelData();
    if (CameraTr::instance) CameraTr::instance->Init();
    LoadDrop();
}

bool LevelManager::checkNew() {
    // Relies on the enum's order: types from GoalList onward have a list of goals, those before it
    // a single one.
    return *levelsType >= LevelsType::GoalList;
}

void LevelManager::clearSkillPower() {
    if (DataManager::moveStep() < kFewestMovesToLoseAssist) return;
    // Takes away a bonus but keeps a penalty: 0.3 becomes 0, -0.2 stays.
    DropCreateSkill = std::min(*DropCreateSkill, 0.0f);
    if (GameUI::instance && GameUI::instance->DropCreateSkill) {
        GameUI::instance->DropCreateSkill->setText(fmt::format("{}", *DropCreateSkill));
    }
}

void LevelManager::LoadLevelData() {
    ClearAllData();
    DropCreateSkill = 0;
    iLev = level_paths::fileNumber(level());
    fileName = MyData::levelFolder(iLev) + "/" + level_paths::fileName(iLev);
    readLevelDescription(MyData::LoadDataLevel(iLev), *this);
    if (GameUI::instance && GameUI::instance->nd) {
        GameUI::instance->nd->setText(fmt::format("{}", gamend / 100.0));
    }

    DataManager::SetGridTotalHeight(GribVisibleSize.width, GribVisibleSize.height);
    for (int row = 0; row < GribVisibleSize.height; ++row) {
        for (int col = 0; col < GribVisibleSize.width; ++col) cells_.push_back({row, col});
    }
    adjustMoves();
    noteFeatures(*this);
    if (!checkNew()) countSingleGoal();
    Modle();
}

// noteFeatures and Modle only ever raise these flags, so they must drop here or the last level's
// would linger.
void LevelManager::ClearAllData() {
    isXN = false;
    iAddXn = 0;
    _affect = false;
    _portal = false;
    _iceDown = false;
}

// The two changes add up. Line A gives 3 extra moves on file 125, 5 on 129 and none on 130, unless
// hd100 is set; a replay past the last file takes 2, so file 125 then gains 1 in all.
void LevelManager::adjustMoves() {
    if (level() > level_paths::kLastFile) moveStep -= kMovesLostOnReplay;
    if (*TarviSDK::LevelLineStr != "A" || hd100 || iLev > kLastEasedFile) return;
    if (iLev % 10 == 5) moveStep += kExtraMovesOnFives;
    if (iLev % 10 == 9) moveStep += kExtraMovesOnNines;
}

// A count of 0 asks for all that the board holds.
void LevelManager::countSingleGoal() {
    LevelObject& goal = ObjTarget_Queue;
    // Strawberries are counted whatever the level says, other types only when it gives 0.
    if (goal.value != 0 && *levelsType != LevelsType::Strawberries) return;
    goal.value = GetTargetCount();
    // Turns tiles present into tiles missing: of 60 cells that can hold one, 12 laid leave a goal
    // of 48.
    if (*levelsType == LevelsType::Spread) goal.value = GetTotalDownAffectTargetCount() - goal.value;
    if (*levelsType != LevelsType::Pearls) return;
    // Only uncovering collects a pearl, so a bare one would stay for good.
    for (const Cell cell : cells_) {
        // The count above already ignored bare pearls, so replacing them does not change the goal.
        if (codeAt(obj, cell) == code::kPearl && codeAt(top, cell) == code::kNone) obj[cell] = kRandomPiece;
    }
}

int LevelManager::GetTargetCount() const {
    int count = 0;
    for (const Cell cell : cells_) count += goalItemsAt(*this, cell);
    return count;
}

int LevelManager::GetTotalDownAffectTargetCount() const {
    if (*levelsType != LevelsType::Spread) return 0;
    return static_cast<int>(std::count_if(cells_.begin(), cells_.end(),
                                          [this](Cell cell) { return canHoldSpreadTile(*this, cell); }));
}

bool LevelManager::wantsSpreadTile(Cell cell) const {
    // A cell that cannot hold a tile wants none, and one with a settled or spread tile is done
    // already.
    return canHoldSpreadTile(*this, cell) &&
           !code::isAnyOf(codeAt(down, cell), code::kSettledTile, code::kSpreadTile);
}

void LevelManager::Modle() {
    for (const Cell cell : cells_) {
        const std::string tile = codeAt(down, cell);
        if (codeAt(chuansong, cell) != code::kNone) _portal = true;
        if (tile == code::kSpreadTile || code::contains(codeAt(obj, cell), code::kSpreaderFamily))
            _affect = true;
        if (code::contains(tile, code::kIceFamily)) _iceDown = true;
    }
}

void LevelManager::LoadDrop() {
    // Goes by the level number, while the description goes by the file number.
    dropData =
        readDropScript(MyData::LoadDropData_Text(level()), GribVisibleSize.width, GribVisibleSize.height);
    dropdatastate = !dropData.empty();
}

std::string LevelManager::cellField(std::string_view text, int field) {
    std::string_view rest = text;
    for (int skipped = 0; skipped < field; ++skipped) {
        const std::size_t end = rest.find('#');
        if (end == std::string_view::npos) fail("the cell \"{}\" has no field {}", text, field);
        rest.remove_prefix(end + 1);
    }
    // For "a#b#c" and field 1 the loop drops "a#" and this returns "b". The last field has no '#'
    // after it, and substr then takes all that remains.
    return std::string(rest.substr(0, rest.find('#')));
}

std::string LevelManager::GetfloorKey_0(int row, int col) {
    return codeAt(instance->floor, {row, col});
}

std::string LevelManager::GetTopKey_0(int row, int col) {
    return codeAt(instance->top, {row, col});
}

std::string LevelManager::GetDownKey_0(int row, int col) {
    return codeAt(instance->down, {row, col});
}

std::string LevelManager::GetCollectKey_0(int row, int col) {
    return codeAt(instance->collect, {row, col});
}

std::string LevelManager::GetPortalKey_0(int row, int col) {
    return codeAt(instance->chuansong, {row, col});
}

std::string LevelManager::GetObjKey_0(int row, int col) {
    return codeAt(instance->obj, {row, col});
}

std::string LevelManager::GetObjKey_1(int row, int col) {
    return cellField(instance->obj(row, col), 1);
}

// The id that the initial fill turns into a skill type, or kOpen for none.
std::string LevelManager::GetObjKey_2(int row, int col) {
    return cellField(instance->obj(row, col), 2);
}

// A fixed piece for the start, used only where field 0 is open, or kStartsEmpty, which wins even
// over field 0.
std::string LevelManager::GetObjKey_3(int row, int col) {
    return cellField(instance->obj(row, col), 3);
}

CreateSkillType LevelManager::GetCreateSkillTypeForID(int id) {
    // The cast accepts any number, so the check follows it. It holds only while the types from
    // H_SKILL to T_SKILL stay consecutive; C_SKILL is tested alone.
    const auto type = static_cast<CreateSkillType>(id);
    const bool isKnown = (type >= CreateSkillType::H_SKILL && type <= CreateSkillType::T_SKILL) ||
                         type == CreateSkillType::C_SKILL;
    return isKnown ? type : CreateSkillType::NONE;
}

}  // namespace ostrel
