#include "engine/store/save_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <limits>
#include <thread>

#include "engine/core/log.h"
#include "engine/store/folder_disk.h"
#include "engine/store/save_steps.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;
using save_steps::checkpoint;
using save_steps::execute;
using save_steps::kExclusive;
using save_steps::kLogEndings;
using save_steps::logOf;
using save_steps::present;
using save_steps::readRows;
using save_steps::transact;

// Under the exclusive lock, the write-ahead log needs no shared-memory file. With that log, "normal" syncing
// can lose the last commits to a power cut but never tears one; a "full" commit is synced before it returns.
constexpr const char* kLogAhead = "PRAGMA journal_mode = WAL";
constexpr const char* kSyncAtCheckpoints = "PRAGMA synchronous = NORMAL";
constexpr const char* kSyncEachCommit = "PRAGMA synchronous = FULL";
// A failing disk may pass once it has had a moment.
constexpr int kCheckpointAttempts = 3;
// SQLite's own checkpoints would ignore a failed sync, so the store makes them, as often as SQLite would.
constexpr int kLogFramesBeforeCheckpoint = 1000;
constexpr int kCreateFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
// Another program that reads the save holds it for moments; one that keeps it longer is in the way. Only the
// launch waits: a store that waited would stop the game.
constexpr int kBusyMilliseconds = 2000;
// A disk that failed once may well not fail again.
constexpr int kReadAttempts = 3;
constexpr std::chrono::milliseconds kPauseBetweenAttempts(100);

// Takes the place of SQLite's own checkpoints.
int noteLogLength(void* frames, sqlite3* /*database*/, const char* /*name*/, int framesInLog) {
    *static_cast<int*>(frames) = framesInLog;
    return SQLITE_OK;
}

std::vector<std::string> keysOf(const SaveFile::Values& values) {
    std::vector<std::string> keys;
    keys.reserve(values.size());
    for (const auto& entry : values) keys.push_back(entry.first);
    return keys;
}

fs::path draftOf(const fs::path& path) {
    return path.string() + ".new";
}

// All that SQLite keeps beside a file, the shared memory of other programs' connections included.
constexpr std::string_view kCompanionEndings[] = {"-wal", "-journal", "-shm"};
// The files that the folder may hold, each beside its logs.
constexpr std::string_view kFileNames[] = {"save.db", "last-good.db", "save.db.new", "last-good.db.new"};
constexpr std::string_view kSaveName[] = {"save.db"};
constexpr std::string_view kCopyName[] = {"last-good.db"};
// What another program put in the place of the save in play is set aside under this name.
constexpr std::string_view kOtherSave = "other-save";

void removeLogs(const fs::path& path) {
    std::error_code error;
    for (const std::string_view ending : kLogEndings) fs::remove(logOf(path, ending), error);
}

// Whether commits, or what undoes one, wait in a log beside the file.
bool hasLog(const fs::path& path) {
    std::error_code error;
    const auto holds = [&](std::string_view ending) {
        const std::uintmax_t size = fs::file_size(logOf(path, ending), error);
        return !error && size > 0;
    };
    return std::ranges::any_of(kLogEndings, holds);
}

// The folder through its descriptor, a short path whatever the length of its own.
fs::path reachThrough(int folder, const std::string& path) {
    if (folder < 0) return path;
    const std::string shortPath = fmt::format("/proc/self/fd/{}", folder);
    return access((shortPath + '/').c_str(), X_OK) == 0 ? fs::path(shortPath) : fs::path(path);
}

// Opens without locks or a log, which is all that a read-only disk allows. It cannot see a log, so it
// serves only when there is none.
std::string frozenAddress(const fs::path& path) {
    std::string address = "file:";
    for (const char byte : path.string()) address += fmt::format("%{:02x}", static_cast<unsigned char>(byte));
    return address + "?immutable=1";
}

}  // namespace

namespace save_steps {

bool execute(sqlite3* database, const char* sql) {
    return database != nullptr && sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Moves every commit in the log into the file itself, syncs both and empties the log. A kernel may drop
// the pages whose sync failed, though it goes on serving them from memory; this writes all of them anew.
bool checkpoint(sqlite3* database) {
    return sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) ==
           SQLITE_OK;
}

bool present(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

fs::path logOf(const fs::path& path, std::string_view ending) {
    return path.string() + std::string(ending);
}

}  // namespace save_steps

void SaveFile::Close::operator()(sqlite3* database) const {
    sqlite3_close_v2(database);
}

SaveFile::SaveFile(const std::string& folder) : folder_(folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // The folder itself is locked, since a read-only disk has no room for a lock file.
    lock_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock_ < 0) folderError_ = errno;
    if (lock_ >= 0 && flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(lock_);
        throw SaveInUse(SaveInUse::By::AnotherCopy, folder);
    }
    place_ = reachThrough(lock_, folder);
    path_ = place_ / "save.db";
    copyPath_ = place_ / "last-good.db";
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
    if (!landed) logWarning("the last commits to {} could not be moved out of its log", shown(path_));
    const bool closed = sqlite3_close_v2(database_.release()) == SQLITE_OK;
    if (!closed) logWarning("{} could not be closed", shown(path_));
    return landed && closed;
}

SaveFile::Database SaveFile::open(const fs::path& path, int flags, bool looking, int* status,
                                  int* systemError) {
    sqlite3* database = nullptr;
    const int opened = sqlite3_open_v2(path.c_str(), &database, flags,
                                       folderDisk(looking ? FolderAccess::Look : FolderAccess::Full));
    Database owned(database);
    if (status != nullptr) *status = database != nullptr ? sqlite3_extended_errcode(database) : opened;
    if (systemError != nullptr) *systemError = sqlite3_system_errno(database);
    return opened == SQLITE_OK ? std::move(owned) : nullptr;
}

SaveFile::Reading SaveFile::readOnce(const fs::path& path, bool frozen, bool looking, Values& values) {
    values.clear();
    int status = SQLITE_OK;
    const Database database = frozen ? open(frozenAddress(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, true)
                                     : open(path, SQLITE_OPEN_READWRITE, looking, &status);
    if (!database) return (status & 0xff) == SQLITE_BUSY ? Reading::Busy : Reading::Failed;
    sqlite3_busy_timeout(database.get(), kBusyMilliseconds);
    const Reading reading = readRows(database.get(), values);
    if (reading != Reading::Sound) values.clear();
    return reading;
}

// A file that may be damaged is first only looked at, so that it can still be set aside as it was. What
// fails is tried again, since a failing disk is no proof of a damaged file.
SaveFile::Reading SaveFile::read(const fs::path& path, Values& values) {
    Reading reading = Reading::Failed;
    for (int attempt = 0; attempt < kReadAttempts && reading == Reading::Failed; ++attempt) {
        if (attempt > 0) std::this_thread::sleep_for(kPauseBetweenAttempts);
        const Refusals before = lookRefusals();
        reading = readOnce(path, false, true, values);
        if (reading != Reading::Failed) break;
        const Refusals refused = lookRefusals();
        // SQLite drops the log of an empty file: whatever the log holds must go aside with it.
        if (refused.deletes > before.deletes) return Reading::Damaged;
        // A commit cut short is undone by writing the file, as SQLite does whenever it opens one.
        if (refused.writes > before.writes) reading = readOnce(path, false, false, values);
        if (reading == Reading::Failed && !hasLog(path)) reading = readOnce(path, true, true, values);
    }
    return reading;
}

std::string SaveFile::shown(const fs::path& file) const {
    return (fs::path(folder_) / file.filename()).string();
}

// A file that is not a regular one, or that this user may not read, is for the player to put right.
std::optional<fs::path> SaveFile::firstOutOfReach(std::span<const std::string_view> names) const {
    if (folderError_ != 0 && folderError_ != ENOENT) return place_;
    for (const std::string_view name : names) {
        for (const std::string_view ending : {std::string_view(), kLogEndings[0], kLogEndings[1]}) {
            const fs::path file = place_ / fmt::format("{}{}", name, ending);
            std::error_code error;
            const fs::file_status status = fs::status(file, error);
            if (status.type() == fs::file_type::not_found) continue;
            if (error || status.type() != fs::file_type::regular || access(file.c_str(), R_OK) != 0)
                return file;
        }
    }
    return std::nullopt;
}

std::optional<Settings::Trouble> SaveFile::handsOff(Settings::Trouble trouble, const fs::path& file) {
    hold_ = Hold::HandsOff;
    troubleAt_ = file == place_ ? folder_ : shown(file);
    return trouble;
}

void SaveFile::refuseBusy() const {
    throw SaveInUse(SaveInUse::By::AnotherProgram, folder_);
}

std::optional<Settings::Trouble> SaveFile::load(Values& values) {
    const std::optional<Settings::Trouble> trouble = loadValues(values);
    // Until its first store, the save would otherwise be open to another program's writes, which would make
    // every store of the session fail.
    if (hold_ == Hold::Free) hold(true);
    return trouble;
}

std::optional<Settings::Trouble> SaveFile::loadValues(Values& values) {
    values.clear();
    if (folderError_ == ENOTDIR) return handsOff(Settings::Trouble::FolderIsAFile, place_);
    if (const std::optional<fs::path> blocked = firstOutOfReach(kFileNames)) {
        // The save alone out of reach still leaves the progress of the last good launch to play.
        const bool theSaveAlone = blocked->filename().string().starts_with(kSaveName[0]) &&
                                  blocked->filename() != draftOf(path_).filename();
        if (theSaveAlone && !firstOutOfReach(kCopyName) && readCopyAlone(values))
            return handsOff(Settings::Trouble::PlayingFromCopy, *blocked);
        return handsOff(Settings::Trouble::OutOfReach, *blocked);
    }

    // A missing save reads as an empty one.
    const Reading save = present(path_) ? read(path_, values) : Reading::Sound;
    switch (save) {
        case Reading::Sound:
            if (values.empty()) break;  // a first launch that was cut short, or an emptied file
            keepCopy(values);
            return std::nullopt;
        case Reading::Busy: refuseBusy();
        case Reading::Newer: return handsOff(Settings::Trouble::FromNewerVersion, path_);
        case Reading::Failed: return handsOff(Settings::Trouble::CannotRead, path_);
        case Reading::Damaged: break;
    }
    return restoreOrStartAfresh(values, save);
}

// Only looks, so that the copy stays as it is whatever it holds.
bool SaveFile::readCopyAlone(Values& values) const {
    if (!present(copyPath_)) return false;
    Reading reading = readOnce(copyPath_, false, true, values);
    if (reading == Reading::Failed && !hasLog(copyPath_)) reading = readOnce(copyPath_, true, true, values);
    if (reading == Reading::Sound && !values.empty()) return true;
    values.clear();
    return false;
}

std::optional<Settings::Trouble> SaveFile::restoreOrStartAfresh(Values& values, Reading save) {
    // A finished draft of the copy is newer than the copy; a draft of a restore was made from one of them.
    for (const fs::path& copy : {draftOf(copyPath_), copyPath_, draftOf(path_)}) {
        if (!present(copy)) continue;
        switch (read(copy, values)) {
            case Reading::Sound:
                if (values.empty()) break;
                restore(copy, values);
                return Settings::Trouble::RestoredFromBackup;
            case Reading::Busy: refuseBusy();
            case Reading::Newer: return handsOff(Settings::Trouble::FromNewerVersion, copy);
            case Reading::Failed: return handsOff(Settings::Trouble::CannotRead, copy);
            case Reading::Damaged: break;
        }
        values.clear();
    }

    // The new game's copy will take the unreadable copy's place, which must not be lost with it.
    const bool copyLost = present(copyPath_) && setAside(copyPath_).has_value();
    const bool damaged = save == Reading::Damaged;
    if (damaged && !setAside(path_).has_value()) {
        hold_ = Hold::CatchUp;
        troubleAt_ = shown(path_);
        return Settings::Trouble::StartedAfreshBesideIt;
    }
    // A sound file with nothing in it is a first launch that was cut short.
    if (damaged || copyLost) return Settings::Trouble::StartedAfresh;
    return std::nullopt;
}

// Each step leaves a folder from which the next launch restores the same: the save is set aside only once a
// whole draft is ready to take its place. Until the draft is in place nothing is stored, since the game
// stores only what changes, and that alone would pass for a sound save.
void SaveFile::restore(const fs::path& copy, const Values& values) {
    hold_ = Hold::CatchUp;
    catchUp(values, copy == draftOf(path_));
}

// Puts a whole draft of these values in the save's place. Tried again with each store until it is done, so
// that a disk that was full when the game started saves once it has room. The place of the damaged save is
// the launch's to tell.
bool SaveFile::catchUp(const Values& values, bool draftIsReady) {
    const fs::path draft = draftOf(path_);
    int status = SQLITE_OK;
    int systemError = 0;
    if (!draftIsReady && !writeDraft(draft, values, &status, &systemError))
        return failed(status, systemError);
    if (present(path_)) {
        const std::optional<fs::path> aside = setAside(path_, takenFromPlace_ ? kOtherSave : "unreadable");
        if (!aside) return failed(SQLITE_CANTOPEN, errno);
        (takenFromPlace_ ? otherSaveAt_ : troubleAt_) = shown(*aside);
    }
    removeLogs(path_);
    if (!moveInto(draft, path_)) return failed(SQLITE_CANTOPEN, errno);
    hold_ = Hold::Free;
    if (takenFromPlace_) tellTaken();
    return true;
}

// The logs go first: a kill between the two renames leaves the file in place, and the next launch sets it
// aside under the same name, beside them.
std::optional<fs::path> SaveFile::setAside(const fs::path& file, std::string_view stem) const {
    fs::path aside;
    int number = 0;
    do {
        aside = place_ / fmt::format("{}-{}.db", stem, ++number);
    } while (present(aside));
    std::error_code error;
    for (const std::string_view ending : kCompanionEndings) {
        if (present(logOf(file, ending))) fs::rename(logOf(file, ending), logOf(aside, ending), error);
        if (error) return std::nullopt;
    }
    fs::rename(file, aside, error);
    syncFolder();
    if (error) return std::nullopt;
    return aside;
}

// A fresh file, written in one transaction: a kill leaves it whole, or empty once its journal is rolled back.
bool SaveFile::writeDraft(const fs::path& draft, const Values& values, int* status, int* systemError) {
    std::error_code error;
    fs::remove(draft, error);
    removeLogs(draft);
    const Database database = open(draft, kCreateFlags, false, status, systemError);
    if (!database) return false;
    if (transact(database.get(), values, keysOf(values))) return true;
    if (status != nullptr) *status = sqlite3_extended_errcode(database.get());
    if (systemError != nullptr) *systemError = sqlite3_system_errno(database.get());
    return false;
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
    logWarning("the folder of {} could not be synced", shown(path_));
}

void SaveFile::keepCopy(const Values& values) const {
    const fs::path draft = draftOf(copyPath_);
    if (writeDraft(draft, values)) moveInto(draft, copyPath_);
}

// Checking the save's place costs one stat, a small part of a commit, so it is done at every store.
bool SaveFile::store(const Values& values, std::span<const std::string> keys, bool synced) {
    if (hold_ == Hold::HandsOff) return false;
    if (database_ && hasMoved() && !letGo()) return false;
    if (hold_ == Hold::CatchUp && !catchUp(values)) return false;
    if (!database_ && !hold(false)) return false;
    const bool stored = execute(database_.get(), synced ? kSyncEachCommit : kSyncAtCheckpoints) &&
                        transact(database_.get(), values, keys) &&
                        (framesInLog_ < kLogFramesBeforeCheckpoint || checkpoint(database_.get()));
    if (stored) return true;
    failed(sqlite3_extended_errcode(database_.get()), sqlite3_system_errno(database_.get()));
    database_.reset();  // rolls back
    return false;
}

std::optional<SaveFile::Notice> SaveFile::takeNews() {
    if (news_.empty()) return std::nullopt;
    Notice first = std::move(news_.front());
    news_.erase(news_.begin());
    return first;
}

// Opens the save with its write lock, which an exclusive connection holds until it closes. A connection
// opened after a failure first lands whatever the log holds, since a failed sync may have left holes in it
// on the disk. Only the launch waits for another program that reads the save.
bool SaveFile::hold(bool waiting) {
    int status = SQLITE_OK;
    int systemError = 0;
    database_ = open(path_, kCreateFlags, false, &status, &systemError);
    if (!database_) return failed(status, systemError);
    sqlite3_wal_hook(database_.get(), noteLogLength, &framesInLog_);
    sqlite3_busy_timeout(database_.get(), waiting ? kBusyMilliseconds : 0);
    const bool held = execute(database_.get(), kExclusive) && execute(database_.get(), kLogAhead) &&
                      checkpoint(database_.get());
    sqlite3_busy_timeout(database_.get(), 0);
    if (held) return true;
    failed(sqlite3_extended_errcode(database_.get()), sqlite3_system_errno(database_.get()));
    database_.reset();
    return false;
}

}  // namespace ostrel
