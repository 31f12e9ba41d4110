/*
 * Describes the layout of each configuration table that ConfigTable reads, and finds a layout by
 * the table's name. The column and family arrays feed kLayouts, whose entries join them with the
 * rules for unknown keys and bad numbers. loadTable asks tableLayout for an entry and hands it to
 * Table, which keeps its own copy. That copy holds only views, which stay valid because the arrays
 * and names here last for the whole run.
 */
#include "data/table_columns.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"

namespace ostrel {
namespace {

using UnknownRow = TableLayout::UnknownRow;
using BadInteger = TableLayout::BadInteger;

// The order must match DataGameObjType, and the same goes for the arrays below and their enums:
// ConfigTable casts the enumerator to int and uses it as the column's index. For example,
// s_SoundName is the eighteenth name here and has the value 17. A column added or moved on one
// side only would make lookups read another cell.
constexpr std::string_view kGameObjColumns[] = {"key",
                                                "type",
                                                "clearkey",
                                                "mbcolor",
                                                "aniname",
                                                "fxindex",
                                                "clearorderindex",
                                                "b_Change",
                                                "b_Drop2",
                                                "b_Drop",
                                                "b_ByGroundRemove",
                                                "b_RemoveByGroundSkill",
                                                "b_RemoveBySkill",
                                                "i_Function",
                                                "can_Des",
                                                "s_NextLevelKey",
                                                "s_Anim",
                                                "s_SoundName"};
constexpr std::string_view kGameTopColumns[] = {"key",
                                                "type",
                                                "clearorderindex",
                                                "s_ResName",
                                                "s_Anim",
                                                "b_Ground",
                                                "b_DownMatch",
                                                "b_RemoveBySkill",
                                                "b_RemoveByGroundSkill",
                                                "b_SelectByC",
                                                "s_NextLevel",
                                                "s_SoundName"};
constexpr std::string_view kGameDownColumns[] = {
    "key",           "type",           "clearorderindex", "clearkey",   "b_RemoveByObj",
    "b_AffectByObj", "s_NextLevelKey", "s_Anim",          "s_SoundName"};
constexpr std::string_view kGameFloorColumns[] = {"key",      "name",   "resType",
                                                  "iseffect", "isnull", "ismovedown"};
constexpr std::string_view kGameCollectColumns[] = {"key", "type", "i_Num", "i_Direction", "s_SoundName"};
constexpr std::string_view kGameAudioColumns[] = {"Key", "name"};
constexpr std::string_view kKeyColumns[] = {"Key", "OutKey"};
constexpr std::string_view kPuppetColumns[] = {"Key", "PuppetAnimName", "Anim", "Loop", "Layer"};
constexpr std::string_view kMapBtnConfColumns[] = {"id", "mapid", "x", "y"};
// Shared by the three box tables, as BoxColumn is, so that boxRowsAt and drawBoxRow can work on
// any of them.
constexpr std::string_view kBoxColumns[] = {"Key", "Pos", "Name", "Reward", "Number", "Weight"};
constexpr std::string_view kSignColumns[] = {"Key", "RewardId", "RewardCount", "AdsCount", "r"};
constexpr std::string_view kCatTaskColumns[] = {"ID", "TaskInfo", "TaskType", "TaskNum", "TaskReward"};
constexpr std::string_view kPropsCoinColumns[] = {"Key", "_1", "_2", "_3"};
constexpr std::string_view kShopColumns[] = {
    "PayKey",      "Reward00",    "Reward01",  "Reward02",  "Reward03", "Reward04",
    "Reward05",    "Reward06",    "Reward07",  "Reward08",  "Reward09", "TimeSkill10",
    "TimeSkill11", "TimeSkill12", "skillnew1", "GooglePay", "appstore"};

// The rules know these by a part of their code, so a level may use codes that the tables do not list.
using Family = TableLayout::Family;
// A listed code keeps its own row; the family matters only for the rest. If NMB7 has no row, it
// reads the cells of NMB1.
constexpr Family kPieceFamilies[] = {{"NMB", "NMB1"}, {"NST", "NST1"}, {"MFG", "MFG1"}};
// The longer parts must stand before NSUO, because the first match holds. An unlisted NSUOXB3
// contains both NSUOXB and NSUO; with NSUO first it would read as NSUOA9 instead of NSUOXB.
constexpr Family kCoverFamilies[] = {{"NSUOXA", "NSUOXA"}, {"NSUOXB", "NSUOXB"}, {"NSUOXC", "NSUOXC"},
                                     {"NSUOXD", "NSUOXD"}, {"NSUO", "NSUOA9"},   {"CL", "CL2"}};
constexpr Family kTileFamilies[] = {{"IC", "ICE1"}};

// Fields left out take the defaults of TableLayout, so in DataKey or DataShop both an unknown key
// and a bad integer raise an error. Only DataGameObj and DataGameAudio let an unknown key read as
// empty.
constexpr std::array kLayouts{
    TableLayout{"DataGameObj", kGameObjColumns, UnknownRow::ReadsEmpty, BadInteger::LogsDashed,
                kPieceFamilies},
    TableLayout{"DataGameTop", kGameTopColumns, UnknownRow::Fails, BadInteger::LogsBare, kCoverFamilies},
    TableLayout{"DataGameDown", kGameDownColumns, UnknownRow::Fails, BadInteger::LogsSpaced, kTileFamilies},
    TableLayout{"DataGameFloor", kGameFloorColumns, UnknownRow::Fails, BadInteger::LogsBare},
    TableLayout{"DataGameCollect", kGameCollectColumns, UnknownRow::Fails, BadInteger::LogsTight},
    TableLayout{"DataGameAudio", kGameAudioColumns, UnknownRow::ReadsEmpty, BadInteger::LogsBare},
    TableLayout{"DataKey", kKeyColumns},
    TableLayout{"DataPuppet", kPuppetColumns},
    TableLayout{"DataMapBtnConf", kMapBtnConfColumns, UnknownRow::Fails, BadInteger::LogsBare},
    TableLayout{"DataKeyBox", kBoxColumns},
    TableLayout{"DataLevelBox", kBoxColumns},
    TableLayout{"DataStarBox", kBoxColumns},
    TableLayout{"DataSign", kSignColumns},
    TableLayout{"DataCatTask", kCatTaskColumns},
    TableLayout{"DataPropsCoin", kPropsCoinColumns},
    TableLayout{"DataShop", kShopColumns},
};

}  // namespace

// The prefix is joined on without a separator: "DataKey" gives "zorvexdbDataKey.data".
std::string tableFileName(std::string_view name) {
    return "zorvexdb" + std::string(name) + ".data";
}

std::span<const TableLayout> tableLayouts() {
    return kLayouts;
}

// Compares whole names, case included. The text table has no entry in kLayouts, so asking for
// kTextTableName raises the error too.
const TableLayout& tableLayout(std::string_view name) {
    const auto* found = std::ranges::find(kLayouts, name, &TableLayout::name);
    if (found == kLayouts.end()) {
        fail("there is no table named {}", name);
    }
    return *found;
}

}  // namespace ostrel
