// The configuration tables. Each is read from its file on first use and then kept for the run.
//
//     DataGameObj::GetKeyAndType(code, DataGameObjType::s_SoundName)
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/singleton.h"
#include "data/table.h"
#include "data/table_columns.h"

namespace ostrel {

// Reads and parses a table's file. An error names the file.
Table loadTable(std::string_view name);

// A lookup is one hash of the key and copies nothing. What an unknown key or a bad number does is
// a matter of the table's layout (see table_columns.cpp).
template <class T, class Column>
class ConfigTable : public Singleton<T> {
public:
    static const std::string& GetKeyAndType(std::string_view id, Column column) {
        return table().text(id, static_cast<int>(column));
    }
    static int GetKeyAndType_Int(std::string_view id, Column column) {
        return table().integer(id, static_cast<int>(column));
    }
    static bool flag(std::string_view id, Column column) { return GetKeyAndType(id, column) == T::kTrue; }
    static bool has(std::string_view id) { return table().find(id) != nullptr; }
    // In file order.
    static std::vector<std::string> keys() { return table().keys(); }

    static const Table& table() { return Singleton<T>::Instance().table_; }

    static constexpr std::string_view kTrue = "1";

private:
    Table table_ = loadTable(T::kName);
};

// What the three reward boxes share.
std::vector<std::string> boxRowsAt(const Table& box, std::string_view pos);
std::string drawBoxRow(const Table& box, const std::vector<std::string>& keys);

template <class T>
class BoxTable : public ConfigTable<T, BoxColumn> {
public:
    // The keys of the rows that may fill a slot, in file order.
    static std::vector<std::string> GetPos(std::string_view pos) { return boxRowsAt(T::table(), pos); }
    // One of those keys, drawn by weight; empty when there is nothing to draw.
    static std::string GetDicKey(const std::vector<std::string>& dic) { return drawBoxRow(T::table(), dic); }
};

struct DataGameObj final : ConfigTable<DataGameObj, DataGameObjType> {
    static constexpr std::string_view kName = "DataGameObj";
};

struct DataGameTop final : ConfigTable<DataGameTop, DataGameTopType> {
    static constexpr std::string_view kName = "DataGameTop";
};

struct DataGameDown final : ConfigTable<DataGameDown, DataGameDownType> {
    static constexpr std::string_view kName = "DataGameDown";
};

struct DataGameFloor final : ConfigTable<DataGameFloor, DataGameFloorType> {
    static constexpr std::string_view kName = "DataGameFloor";
    static constexpr std::string_view kTrue = "Y";
};

struct DataGameCollect final : ConfigTable<DataGameCollect, DataGameCollectType> {
    static constexpr std::string_view kName = "DataGameCollect";
};

struct DataGameAudio final : ConfigTable<DataGameAudio, DataGameAudioType> {
    static constexpr std::string_view kName = "DataGameAudio";
};

struct DataKey final : ConfigTable<DataKey, DataKeyType> {
    static constexpr std::string_view kName = "DataKey";
};

struct DataPuppet final : ConfigTable<DataPuppet, DataPuppetType> {
    static constexpr std::string_view kName = "DataPuppet";
};

struct DataMapBtnConf final : ConfigTable<DataMapBtnConf, DataMapBtnConfType> {
    static constexpr std::string_view kName = "DataMapBtnConf";
};

struct DataKeyBox final : BoxTable<DataKeyBox> {
    static constexpr std::string_view kName = "DataKeyBox";
};

struct DataLevelBox final : BoxTable<DataLevelBox> {
    static constexpr std::string_view kName = "DataLevelBox";
};

struct DataStarBox final : BoxTable<DataStarBox> {
    static constexpr std::string_view kName = "DataStarBox";
};

struct DataSign final : ConfigTable<DataSign, DataSignType> {
    static constexpr std::string_view kName = "DataSign";
};

struct DataCatTask final : ConfigTable<DataCatTask, DataCatTaskType> {
    static constexpr std::string_view kName = "DataCatTask";
};

struct DataPropsCoin final : ConfigTable<DataPropsCoin, DataPropsCoinType> {
    static constexpr std::string_view kName = "DataPropsCoin";
};

struct DataShop final : ConfigTable<DataShop, DataShopType> {
    static constexpr std::string_view kName = "DataShop";
};

}  // namespace ostrel
