// The rows of the save's one table, as the store reads and writes them.
#include <algorithm>
#include <limits>
#include <memory>

#include "engine/store/save_steps.h"

namespace ostrel::save_steps {
namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

Statement prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

std::string textAt(sqlite3_stmt* row, int column) {
    const auto* const text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text != nullptr ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

// Another program may have stored a number too wide for the game's ints: it reads as the nearest one that
// fits, rather than as what is left of its low bits.
int saturatedIntAt(sqlite3_stmt* row, int column) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(
        std::clamp<sqlite3_int64>(sqlite3_column_int64(row, column), Limits::min(), Limits::max()));
}

}  // namespace

Settings::Value valueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return saturatedIntAt(row, column);
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        default: return textAt(row, column);
    }
}

namespace {

void bindValue(sqlite3_stmt* statement, int place, int value) {
    sqlite3_bind_int(statement, place, value);
}
void bindValue(sqlite3_stmt* statement, int place, float value) {
    sqlite3_bind_double(statement, place, value);
}
void bindValue(sqlite3_stmt* statement, int place, const std::string& value) {
    sqlite3_bind_text(statement, place, value.data(), static_cast<int>(value.size()), nullptr);
}

// The first cell of a query's answer; nothing when the query fails.
std::optional<std::string> ask(sqlite3* database, const char* sql) {
    const Statement query = prepare(database, sql);
    if (!query || sqlite3_step(query.get()) != SQLITE_ROW) return std::nullopt;
    return textAt(query.get(), 0);
}

// What the last call on the file found, when it failed.
SaveFile::Reading readingAfter(sqlite3* database) {
    switch (sqlite3_errcode(database) & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return SaveFile::Reading::Damaged;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return SaveFile::Reading::Busy;
        default: return SaveFile::Reading::Failed;
    }
}

// This version keeps one table of two columns and nothing else; a newer one may have changed that.
bool isOfThisVersion(sqlite3* database) {
    return ask(database, "PRAGMA user_version") == "0" &&
           ask(database,
               "SELECT count(*) FROM sqlite_master WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\' AND "
               "NOT (type = 'table' AND name = 'settings')") == "0" &&
           ask(database, "SELECT group_concat(name, ',') FROM pragma_table_info('settings')") == "key,value";
}

}  // namespace

SaveFile::Reading readRows(sqlite3* database, SaveFile::Values& values) {
    using Reading = SaveFile::Reading;
    if (!execute(database, kExclusive)) return readingAfter(database);
    // The quick check passes a file whose pages were shuffled, though its rows are then out of key order.
    const std::optional<std::string> check = ask(database, "PRAGMA integrity_check");
    if (!check) return readingAfter(database);
    if (*check != "ok") return Reading::Damaged;
    const std::optional<std::string> objects = ask(database, "SELECT count(*) FROM sqlite_master");
    if (!objects) return readingAfter(database);
    // A kill during the very first commit leaves a sound file with no table.
    if (*objects == "0") return Reading::Sound;
    if (!isOfThisVersion(database))
        return sqlite3_errcode(database) == SQLITE_OK ? Reading::Newer : readingAfter(database);
    const Statement rows = prepare(database, "SELECT key, value FROM settings");
    int status = SQLITE_ERROR;
    while (rows && (status = sqlite3_step(rows.get())) == SQLITE_ROW) {
        // A key seen twice means that the file is not what SQLite wrote.
        if (!values.try_emplace(textAt(rows.get(), 0), valueAt(rows.get(), 1)).second)
            return Reading::Damaged;
    }
    return status == SQLITE_DONE ? Reading::Sound : readingAfter(database);
}

namespace {

bool writeRows(sqlite3* database, const SaveFile::Values& values, std::span<const std::string> keys) {
    const Statement put = prepare(database, "INSERT OR REPLACE INTO settings VALUES (?, ?)");
    const Statement drop = prepare(database, "DELETE FROM settings WHERE key = ?");
    if (!put || !drop) return false;
    for (const std::string& key : keys) {
        const auto found = values.find(key);
        sqlite3_stmt* const statement = found != values.end() ? put.get() : drop.get();
        bindValue(statement, 1, key);
        if (found != values.end()) {
            std::visit([statement](const auto& value) { bindValue(statement, 2, value); }, found->second);
        }
        if (sqlite3_step(statement) != SQLITE_DONE) return false;
        sqlite3_reset(statement);
    }
    return true;
}

}  // namespace

bool transact(sqlite3* database, const SaveFile::Values& values, std::span<const std::string> keys) {
    return execute(database, "BEGIN") && execute(database, kCreateTable) &&
           writeRows(database, values, keys) && execute(database, "COMMIT");
}

}  // namespace ostrel::save_steps
