#include "engine/store/save_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>

#include "engine/core/log.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

// An exclusive lock spares the write-ahead log its shared-memory file. With that log, "normal" syncing can
// lose the last commits to a power cut but never tears one; a "full" commit is synced before it returns.
constexpr const char* kExclusive = "PRAGMA locking_mode = EXCLUSIVE";
constexpr const char* kLogAhead = "PRAGMA journal_mode = WAL";
constexpr const char* kSyncAtCheckpoints = "PRAGMA synchronous = NORMAL";
constexpr const char* kSyncEachCommit = "PRAGMA synchronous = FULL";
// A failing disk may pass once it has had a moment.
constexpr int kCheckpointAttempts = 3;
// SQLite's own checkpoints would ignore a failed sync, so the store makes them, as often as SQLite would.
constexpr int kLogFramesBeforeCheckpoint = 1000;
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID";
constexpr int kCreateFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

bool execute(sqlite3* database, const char* sql) {
    return database != nullptr && sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Moves every commit in the log into the file itself, syncs both and empties the log. A kernel may drop
// the pages whose sync failed, though it goes on serving them from memory; this writes all of them anew.
bool checkpoint(sqlite3* database) {
    return sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) ==
           SQLITE_OK;
}

// Takes the place of SQLite's own checkpoints.
int noteLogLength(void* frames, sqlite3* /*database*/, const char* /*name*/, int framesInLog) {
    *static_cast<int*>(frames) = framesInLog;
    return SQLITE_OK;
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

// Another program may have stored a number too wide for the game's ints: it reads as the nearest one that
// fits, rather than as what is left of its low bits.
int saturatedIntAt(sqlite3_stmt* row, int column) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(
        std::clamp<sqlite3_int64>(sqlite3_column_int64(row, column), Limits::min(), Limits::max()));
}

Settings::Value valueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return saturatedIntAt(row, column);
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
    // The quick check passes a file whose pages were shuffled, though its rows are then out of key order.
    if (!execute(database, kExclusive) || ask(database, "PRAGMA integrity_check") != "ok") return false;
    // A kill during the very first commit leaves a sound file with no table.
    if (ask(database, "SELECT count(*) FROM sqlite_master") == "0") return true;
    const Statement rows = prepare(database, "SELECT key, value FROM settings");
    int status = SQLITE_ERROR;
    while (rows && (status = sqlite3_step(rows.get())) == SQLITE_ROW) {
        // A key seen twice means that the file is not what SQLite wrote.
        if (!values.try_emplace(textAt(rows.get(), 0), valueAt(rows.get(), 1)).second) return false;
    }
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

fs::path draftOf(const fs::path& path) {
    return path.string() + ".new";
}

// The logs that SQLite keeps beside a file hold its last commits, and belong to it alone.
constexpr std::string_view kLogEndings[] = {"-wal", "-journal"};

fs::path logOf(const fs::path& path, std::string_view ending) {
    return path.string() + std::string(ending);
}

void removeLogs(const fs::path& path) {
    std::error_code error;
    for (const std::string_view ending : kLogEndings) fs::remove(logOf(path, ending), error);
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
        ::close(lock_);
        fail("another copy of the game is already using {}", folder);
    }
}

SaveFile::~SaveFile() {
    close();
    if (lock_ >= 0) ::close(lock_);
}

bool SaveFile::close() {
    if (!database_) return true;
    bool landed = false;
    for (int attempt = 0; attempt < kCheckpointAttempts && !landed; ++attempt)
        landed = checkpoint(database_.get());
    if (!landed) logWarning("the last commits to {} could not be moved out of its log", path_.string());
    const bool closed = sqlite3_close_v2(database_.release()) == SQLITE_OK;
    if (!closed) logWarning("{} could not be closed", path_.string());
    return landed && closed;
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
    const bool saved = present(path_);
    const bool sound = saved && read(path_, values);
    if (sound && !values.empty()) {
        keepCopy(values);
        return std::nullopt;
    }
    values.clear();
    // A finished draft of the copy is newer than the copy; a draft of a restore was made from one of them.
    for (const fs::path& copy : {draftOf(copyPath_), copyPath_, draftOf(path_)}) {
        if (present(copy) && read(copy, values) && !values.empty()) {
            restore(copy, values);
            return Settings::Trouble::RestoredFromBackup;
        }
        values.clear();
    }

    // The new game's copy will take the unreadable copy's place, which must not be lost with it.
    const bool copyLost = present(copyPath_) && setAside(copyPath_);
    if (saved && !sound) untouchable_ = !setAside(path_);
    // A sound file with nothing in it is a first launch that was cut short.
    if ((saved && !sound) || copyLost) return Settings::Trouble::StartedAfresh;
    return std::nullopt;
}

// Each step leaves a folder from which the next launch restores the same: the save is set aside only once a
// whole draft is ready to take its place. Until the draft is in place nothing is stored, since the game
// stores only what changes, and that alone would pass for a sound save.
void SaveFile::restore(const fs::path& copy, const Values& values) {
    untouchable_ = true;
    const fs::path draft = draftOf(path_);
    if (copy != draft && !writeDraft(draft, values)) return;
    if (present(path_) && !setAside(path_)) return;
    removeLogs(path_);
    untouchable_ = !moveInto(draft, path_);
}

bool SaveFile::setAside(const fs::path& file) const {
    fs::path aside;
    int number = 0;
    do {
        aside = path_.parent_path() / fmt::format("unreadable-{}.db", ++number);
    } while (present(aside));
    std::error_code error;
    for (const std::string_view ending : kLogEndings)
        fs::rename(logOf(file, ending), logOf(aside, ending), error);
    fs::rename(file, aside, error);
    syncFolder();
    return !error;
}

// A fresh file, written in one transaction: a kill leaves it whole, or empty once its journal is rolled back.
bool SaveFile::writeDraft(const fs::path& draft, const Values& values) {
    std::error_code error;
    fs::remove(draft, error);
    removeLogs(draft);
    return transact(open(draft, kCreateFlags).get(), values, keysOf(values));
}

bool SaveFile::moveInto(const fs::path& draft, const fs::path& place) const {
    std::error_code error;
    fs::rename(draft, place, error);
    syncFolder();
    return !error;
}

// Makes the folder's renames last through a power cut, as SQLite makes its commits last.
void SaveFile::syncFolder() const {
    if (lock_ < 0) return;
    for (int attempt = 0; attempt < kCheckpointAttempts; ++attempt) {
        if (fsync(lock_) == 0) return;
    }
    logWarning("the folder of {} could not be synced", path_.string());
}

void SaveFile::keepCopy(const Values& values) const {
    const fs::path draft = draftOf(copyPath_);
    if (writeDraft(draft, values)) moveInto(draft, copyPath_);
}

// A connection opened after a failure first lands whatever the log holds, since a failed sync may have left
// holes in it on the disk.
bool SaveFile::store(const Values& values, std::span<const std::string> keys, bool synced) {
    if (untouchable_) return false;
    bool ready = database_ != nullptr;
    if (!ready) {
        database_ = open(path_, kCreateFlags);
        if (database_) sqlite3_wal_hook(database_.get(), noteLogLength, &framesInLog_);
        ready = execute(database_.get(), kExclusive) && execute(database_.get(), kLogAhead) &&
                checkpoint(database_.get());
    }
    ready = ready && execute(database_.get(), synced ? kSyncEachCommit : kSyncAtCheckpoints) &&
            transact(database_.get(), values, keys);
    if (ready && framesInLog_ >= kLogFramesBeforeCheckpoint) ready = checkpoint(database_.get());
    if (ready) return true;
    database_.reset();  // rolls back
    return false;
}

}  // namespace ostrel
