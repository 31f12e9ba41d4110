#include "engine/store/save_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "engine/core/log.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

// An exclusive lock spares the write-ahead log its shared-memory file. With that log, "normal" syncing can
// lose the last commits to a power cut but never tears one.
constexpr const char* kExclusive = "PRAGMA locking_mode = EXCLUSIVE";
constexpr const char* kLogAhead = "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL";
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID";
constexpr int kCreateFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

bool execute(sqlite3* database, const char* sql) {
    return database != nullptr && sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

Statement prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

std::string textAt(sqlite3_stmt* row, int column) {
    const auto* const text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text != nullptr ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

Settings::Value valueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(row, column);
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        default: return textAt(row, column);
    }
}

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

bool readRows(sqlite3* database, SaveFile::Values& values) {
    if (!execute(database, kExclusive) || ask(database, "PRAGMA quick_check") != "ok") return false;
    // A kill during the very first commit leaves a sound file with no table.
    if (ask(database, "SELECT count(*) FROM sqlite_master") == "0") return true;
    const Statement rows = prepare(database, "SELECT key, value FROM settings");
    int status = SQLITE_ERROR;
    while (rows && (status = sqlite3_step(rows.get())) == SQLITE_ROW)
        values[textAt(rows.get(), 0)] = valueAt(rows.get(), 1);
    return status == SQLITE_DONE;
}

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

bool transact(sqlite3* database, const SaveFile::Values& values, std::span<const std::string> keys) {
    return execute(database, "BEGIN") && execute(database, kCreateTable) &&
           writeRows(database, values, keys) && execute(database, "COMMIT");
}

std::vector<std::string> keysOf(const SaveFile::Values& values) {
    std::vector<std::string> keys;
    keys.reserve(values.size());
    for (const auto& entry : values) keys.push_back(entry.first);
    return keys;
}

bool present(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

// Opens without locks or a log, which is all that a read-only disk allows.
std::string frozenAddress(const fs::path& path) {
    std::string address = "file:";
    for (const char byte : path.string()) address += fmt::format("%{:02x}", static_cast<unsigned char>(byte));
    return address + "?immutable=1";
}

}  // namespace

void SaveFile::Close::operator()(sqlite3* database) const {
    sqlite3_close_v2(database);
}

SaveFile::SaveFile(const std::string& folder)
    : path_(fs::path(folder) / "save.db"), copyPath_(fs::path(folder) / "last-good.db") {
    std::error_code error;
    fs::create_directories(folder, error);
    // The folder itself is locked, since a read-only disk has no room for a lock file.
    lock_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock_ >= 0 && flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(lock_);
        fail("another copy of the game is already using {}", folder);
    }
}

SaveFile::~SaveFile() {
    database_.reset();
    if (lock_ >= 0) close(lock_);
}

SaveFile::Database SaveFile::open(const fs::path& path, int flags) {
    sqlite3* database = nullptr;
    const int status = sqlite3_open_v2(path.c_str(), &database, flags, nullptr);
    Database owned(database);
    return status == SQLITE_OK ? std::move(owned) : nullptr;
}

bool SaveFile::read(const fs::path& path, Values& values) {
    {
        const Database database = open(path, SQLITE_OPEN_READWRITE);
        if (readRows(database.get(), values)) return true;
        values.clear();
        const int status = database ? sqlite3_errcode(database.get()) : SQLITE_CANTOPEN;
        const bool diskIsAtFault = status == SQLITE_CANTOPEN || status == SQLITE_READONLY ||
                                   status == SQLITE_FULL || status == SQLITE_IOERR;
        if (!diskIsAtFault) return false;
    }
    if (readRows(open(frozenAddress(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI).get(), values))
        return true;
    values.clear();
    return false;
}

std::optional<Settings::Trouble> SaveFile::load(Values& values) {
    if (!present(path_)) return std::nullopt;
    const bool readable = read(path_, values);
    if (readable && !values.empty()) {
        keepCopy(values);
        return std::nullopt;
    }
    // A file cut to nothing reads as a sound, empty database.
    std::error_code error;
    if (readable && (fs::file_size(path_, error) > 0 || !present(copyPath_))) return std::nullopt;

    untouchable_ = !setAside();
    if (!read(copyPath_, values)) return Settings::Trouble::StartedAfresh;
    // Copied whole and then renamed, so that a kill here cannot leave an empty save that looks sound.
    const fs::path draft = path_.string() + ".new";
    if (!untouchable_ && fs::copy_file(copyPath_, draft, fs::copy_options::overwrite_existing, error)) {
        fs::rename(draft, path_, error);
    }
    untouchable_ = untouchable_ || !present(path_);
    return Settings::Trouble::RestoredFromBackup;
}

bool SaveFile::setAside() {
    fs::path aside;
    int number = 0;
    do {
        aside = path_.parent_path() / fmt::format("unreadable-{}.db", ++number);
    } while (present(aside));
    std::error_code error;
    fs::rename(path_.string() + "-wal", aside.string() + "-wal", error);
    fs::rename(path_, aside, error);
    return !error;
}

void SaveFile::keepCopy(const Values& values) const {
    const fs::path draft = copyPath_.string() + ".new";
    std::error_code error;
    fs::remove(draft, error);
    const bool written = transact(open(draft, kCreateFlags).get(), values, keysOf(values));
    if (written) fs::rename(draft, copyPath_, error);
}

bool SaveFile::store(const Values& values, std::span<const std::string> keys) {
    if (untouchable_) return false;
    bool ready = database_ != nullptr;
    if (!ready) {
        database_ = open(path_, kCreateFlags);
        ready = execute(database_.get(), kExclusive) && execute(database_.get(), kLogAhead);
    }
    if (ready && transact(database_.get(), values, keys)) return true;
    database_.reset();  // rolls back
    return false;
}

}  // namespace ostrel
