// The columns of the configuration tables, in file order.
#pragma once

#include <span>

#include "data/table.h"

namespace ostrel {

enum class DataGameObjType {
    key,
    type,
    clearkey,
    mbcolor,
    aniname,
    fxindex,
    clearorderindex,
    b_Change,
    b_Drop2,
    b_Drop,
    b_ByGroundRemove,
    b_RemoveByGroundSkill,
    b_RemoveBySkill,
    i_Function,
    can_Des,
    s_NextLevelKey,
    s_Anim,
    s_SoundName
};

enum class DataGameTopType {
    key,
    type,
    clearorderindex,
    s_ResName,
    s_Anim,
    b_Ground,
    b_DownMatch,
    b_RemoveBySkill,
    b_RemoveByGroundSkill,
    b_SelectByC,
    s_NextLevel,
    s_SoundName
};

enum class DataGameDownType {
    key,
    type,
    clearorderindex,
    clearkey,
    b_RemoveByObj,
    b_AffectByObj,
    s_NextLevelKey,
    s_Anim,
    s_SoundName
};

enum class DataGameFloorType { key, name, resType, iseffect, isnull, ismovedown };

enum class DataGameCollectType { key, type, i_Num, i_Direction, s_SoundName };

enum class DataGameAudioType { Key, name };

enum class DataKeyType { Key, OutKey };

enum class DataPuppetType { Key, PuppetAnimName, Anim, Loop, Layer };

enum class DataMapBtnConfType { id, mapid, x, y };

enum class BoxColumn { Key, Pos, Name, Reward, Number, Weight };
using DataKeyBoxType = BoxColumn;
using DataLevelBoxType = BoxColumn;
using DataStarBoxType = BoxColumn;

enum class DataSignType { Key, RewardId, RewardCount, AdsCount, r };

enum class DataCatTaskType { ID, TaskInfo, TaskType, TaskNum, TaskReward };

enum class DataPropsCoinType { Key, _1, _2, _3 };

enum class DataShopType {
    PayKey,
    Reward00,
    Reward01,
    Reward02,
    Reward03,
    Reward04,
    Reward05,
    Reward06,
    Reward07,
    Reward08,
    Reward09,
    TimeSkill10,
    TimeSkill11,
    TimeSkill12,
    skillnew1,
    GooglePay,
    appstore
};

// The text table has a column for each language (see languages.h), and rules of its own.
inline constexpr std::string_view kTextTableName = "DataLangauge";

// Where tables are kept in the data folder.
inline constexpr std::string_view kTableFolder = "zorvexdb";
std::string tableFileName(std::string_view name);

// The layouts of all the tables above.
std::span<const TableLayout> tableLayouts();
// Raises an error when no table has that name.
const TableLayout& tableLayout(std::string_view name);

}  // namespace ostrel
