/*
 * Stands between SQLite and its default VFS so that tests can make chosen calls fail and then cut
 * the power. SQLite enters through Shim's static callbacks, which find their FaultyDisk through
 * the VFS's pAppData or through the open file. The calls that may fail first ask next(), which
 * counts them and matches them against the planned faults; the rest go straight down. Writes and
 * truncations that succeed underneath are also queued in the file's Held record, a sync that
 * succeeds folds the queue into the record's synced image, and cutPower() writes that image over
 * the real file.
 */
#include "support/faulty_disk.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/store/file_forwarding.h"

namespace ostrel {

// Each open file is the disk's own, followed in the same block by the file of the VFS underneath.
struct FaultyDisk::Shim {
    // SQLite hands xOpen raw memory of szOsFile bytes and runs no constructor on it, so open()
    // must set each of these fields itself.
    struct File {
        WrappedFile wrapped;  // first, as SQLite holds it
        FaultyDisk* disk;
        Held* held;  // null for a file without a name
    };

    // Valid because the constructor stores `this` in pAppData.
    static FaultyDisk& diskOf(sqlite3_vfs* vfs) { return *static_cast<FaultyDisk*>(vfs->pAppData); }
    static sqlite3_vfs* under(sqlite3_vfs* vfs) { return diskOf(vfs).disk_; }
    static File& fileOf(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }

    // The calls that may fail.
    static int failOr(sqlite3_file* file, Call call) { return fileOf(file).disk->next(call); }

    static int read(sqlite3_file* file, void* bytes, int amount, sqlite3_int64 offset) {
        const int status = failOr(file, Call::Read);
        return status != SQLITE_OK ? status : forwarding::read(file, bytes, amount, offset);
    }
    // Called only after the VFS underneath has accepted the change, so a refused write leaves no
    // trace here. The bytes are kept as a copy, since SQLite may reuse its buffer as soon as the
    // call returns.
    static void note(sqlite3_file* file, Change change) {
        if (Held* const held = fileOf(file).held) held->unsynced.push_back(std::move(change));
    }

    static int write(sqlite3_file* file, const void* bytes, int amount, sqlite3_int64 offset) {
        int status = failOr(file, Call::Write);
        if (status == SQLITE_OK) status = forwarding::write(file, bytes, amount, offset);
        if (status == SQLITE_OK)
            note(file, {offset, std::string(static_cast<const char*>(bytes), amount), false});
        return status;
    }
    static int truncate(sqlite3_file* file, sqlite3_int64 size) {
        int status = failOr(file, Call::Truncate);
        if (status == SQLITE_OK) status = forwarding::truncate(file, size);
        if (status == SQLITE_OK) note(file, {size, {}, true});
        return status;
    }
    // Whether the failure was planned or came from below, the queue is emptied without being
    // applied. The changes in it can then never reach `synced`, even if the next sync succeeds.
    static int sync(sqlite3_file* file, int flags) {
        int status = failOr(file, Call::Sync);
        if (status == SQLITE_OK) status = forwarding::sync(file, flags);
        Held* const held = fileOf(file).held;
        if (held == nullptr) return status;
        if (status == SQLITE_OK) {
            for (const Change& change : held->unsynced) apply(change, held->synced);
        }
        held->unsynced.clear();
        return status;
    }
    // Works like a write to a real file: a gap before the offset is filled with zeros. With 4
    // bytes held, a write of 4 bytes at offset 8 first grows the image to 12, leaving bytes 4 to 7
    // zero, then replaces bytes 8 to 11.
    static void apply(const Change& change, std::string& bytes) {
        const auto offset = static_cast<std::size_t>(change.offset);
        if (change.truncation) {
            bytes.resize(offset);
            return;
        }
        if (bytes.size() < offset + change.bytes.size()) bytes.resize(offset + change.bytes.size());
        bytes.replace(offset, change.bytes.size(), change.bytes);
    }

    // Starts from the plain forwarding table and replaces just the calls that are counted or
    // recorded here.
    static constexpr sqlite3_io_methods kMethods = [] {
        sqlite3_io_methods methods = kForwardingMethods;
        methods.xRead = read;
        methods.xWrite = write;
        methods.xTruncate = truncate;
        methods.xSync = sync;
        return methods;
    }();

    static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* flagsOut) {
        File& faulty = fileOf(file);
        // With no methods set, SQLite will not call xClose on this file, which is right as long as
        // nothing has been opened underneath.
        faulty.wrapped.base.pMethods = nullptr;
        faulty.disk = &diskOf(vfs);
        faulty.held = nullptr;
        // The file underneath starts just past this File; the constructor makes room for both in
        // szOsFile.
        faulty.wrapped.under = reinterpret_cast<sqlite3_file*>(&faulty + 1);
        // Asked before the VFS underneath is touched, so a refused open creates no file.
        const int status = (flags & SQLITE_OPEN_READWRITE) != 0 ? faulty.disk->next(Call::OpenForWriting) : 0;
        if (status != SQLITE_OK) return status;
        struct stat before {};
        // Must be found out before xOpen, which may create the file: hold() takes the contents of
        // a file that existed as synced, but a new one starts with nothing synced.
        const bool existed = name != nullptr && stat(name, &before) == 0;
        const int opened = under(vfs)->xOpen(under(vfs), name, faulty.wrapped.under, flags, flagsOut);
        if (opened == SQLITE_OK && name != nullptr) faulty.held = faulty.disk->hold(name, existed);
        // SQLite closes whatever has methods, even after a failed open.
        if (faulty.wrapped.under->pMethods != nullptr) faulty.wrapped.base.pMethods = &kMethods;
        return opened;
    }
    static int remove(sqlite3_vfs* vfs, const char* name, int syncFolder) {
        int status = diskOf(vfs).next(Call::Delete);
        // Comes before the deletion because forget() finds the record by calling stat on the path,
        // which needs the file to be there still.
        if (status == SQLITE_OK) diskOf(vfs).forget(name);
        if (status == SQLITE_OK) status = under(vfs)->xDelete(under(vfs), name, syncFolder);
        return status;
    }
    // From here on calls are neither counted nor made to fail. Each passes the VFS underneath as
    // its first argument, not this one, since those callbacks expect their own sqlite3_vfs.
    static int access(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
        return under(vfs)->xAccess(under(vfs), name, flags, out);
    }
    static int fullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
        return under(vfs)->xFullPathname(under(vfs), name, size, out);
    }
    static void* dlOpen(sqlite3_vfs* vfs, const char* name) { return under(vfs)->xDlOpen(under(vfs), name); }
    static void dlError(sqlite3_vfs* vfs, int size, char* out) {
        under(vfs)->xDlError(under(vfs), size, out);
    }
    static void (*dlSym(sqlite3_vfs* vfs, void* library, const char* symbol))() {
        return under(vfs)->xDlSym(under(vfs), library, symbol);
    }
    static void dlClose(sqlite3_vfs* vfs, void* library) { under(vfs)->xDlClose(under(vfs), library); }
    static int randomness(sqlite3_vfs* vfs, int size, char* out) {
        return under(vfs)->xRandomness(under(vfs), size, out);
    }
    static int sleep(sqlite3_vfs* vfs, int microseconds) {
        return under(vfs)->xSleep(under(vfs), microseconds);
    }
    static int currentTime(sqlite3_vfs* vfs, double* out) {
        return under(vfs)->xCurrentTime(under(vfs), out);
    }
    static int lastError(sqlite3_vfs* vfs, int size, char* out) {
        return under(vfs)->xGetLastError(under(vfs), size, out);
    }
    static int currentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* out) {
        return under(vfs)->xCurrentTimeInt64(under(vfs), out);
    }
};

FaultyDisk::FaultyDisk() : vfs_(std::make_unique<sqlite3_vfs>()), disk_(sqlite3_vfs_find(nullptr)) {
    // Version 2 is the first to have xCurrentTimeInt64, which the shim forwards.
    if (disk_ == nullptr || disk_->iVersion < 2) ostrel::fail("SQLite has no default VFS to wrap");
    *vfs_ = sqlite3_vfs{.iVersion = 2,
                        .szOsFile = static_cast<int>(sizeof(Shim::File)) + disk_->szOsFile,
                        .mxPathname = disk_->mxPathname,
                        .pNext = nullptr,
                        .zName = "faulty",
                        .pAppData = this,
                        .xOpen = Shim::open,
                        .xDelete = Shim::remove,
                        .xAccess = Shim::access,
                        .xFullPathname = Shim::fullPathname,
                        .xDlOpen = Shim::dlOpen,
                        .xDlError = Shim::dlError,
                        .xDlSym = Shim::dlSym,
                        .xDlClose = Shim::dlClose,
                        .xRandomness = Shim::randomness,
                        .xSleep = Shim::sleep,
                        .xCurrentTime = Shim::currentTime,
                        .xGetLastError = Shim::lastError,
                        .xCurrentTimeInt64 = Shim::currentTimeInt64,
                        .xSetSystemCall = nullptr,
                        .xGetSystemCall = nullptr,
                        .xNextSystemCall = nullptr};
    if (sqlite3_vfs_register(vfs_.get(), 1) != SQLITE_OK) ostrel::fail("cannot register the faulty disk");
}

FaultyDisk::~FaultyDisk() {
    // After an unregistration SQLite may choose any other VFS as the default, so the former one is
    // registered again to make it the default for certain.
    sqlite3_vfs_unregister(vfs_.get());
    sqlite3_vfs_register(disk_, 1);
}

// Turns "from now on" into absolute call numbers. With 3 calls made, an `nth` of 2 and `times` of
// 2 give the range 5 to 6.
void FaultyDisk::fail(Call call, int nth, int error, int times) {
    const int done = calls(call);
    faults_.push_back({call, done + nth, done + nth + times - 1, error});
}

// The call is counted before the faults are searched, so numbers start at one. A used fault is not
// removed; the count simply moves past its range. Where ranges overlap, the fault added first
// decides the error, and the call counts as one failure.
int FaultyDisk::next(Call call) {
    const int number = ++calls_[static_cast<int>(call)];
    const auto hits = [call, number](const Fault& fault) {
        return fault.call == call && fault.first <= number && number <= fault.last;
    };
    const auto fault = std::ranges::find_if(faults_, hits);
    if (fault == faults_.end()) return SQLITE_OK;
    ++failures_;
    return fault->error;
}

namespace {

// Device and inode number stay the same when a file is renamed, so they serve as the key where a
// path would not.
std::optional<std::pair<dev_t, ino_t>> identityOf(const std::filesystem::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return std::pair(status.st_dev, status.st_ino);
}

}  // namespace

// Opening the same file twice gives both handles one record, so a sync through either takes in the
// writes of both. The pointer stays good while the map changes, because the map holds the record
// through a unique_ptr.
FaultyDisk::Held* FaultyDisk::hold(const char* path, bool existed) {
    const std::optional<Identity> identity = identityOf(path);
    if (!identity) return nullptr;
    std::unique_ptr<Held>& held = held_[*identity];
    if (!held) {
        held = std::make_unique<Held>();
        // What was there before this disk knew of it is taken as synced.
        if (existed) held->synced = readFile(path).value_or("");
    }
    held->path = path;
    return held.get();
}

// A file made later may be given the same number.
void FaultyDisk::forget(const char* path) {
    const std::optional<Identity> identity = identityOf(path);
    const auto found = identity ? held_.find(*identity) : held_.end();
    if (found == held_.end()) return;
    // Moved rather than destroyed, because a File still open points to this record and goes on
    // adding to it. cutPower() looks only through held_, so it does not bring the deleted file
    // back.
    forgotten_.push_back(std::move(found->second));
    held_.erase(found);
}

void FaultyDisk::cutPower() {
    namespace fs = std::filesystem;
    for (auto& [identity, held] : held_) {
        held->unsynced.clear();
        fs::path place = held->path;
        // The path no longer leads to this file, so its folder is searched for an entry with the
        // same identity. If the folder cannot be opened the loop has no entries, and if none
        // matches, `place` stays empty and nothing is written.
        if (identityOf(place) != identity) {
            place.clear();
            std::error_code error;
            for (const fs::directory_entry& entry :
                 fs::directory_iterator(fs::path(held->path).parent_path(), error)) {
                if (identityOf(entry.path()) == identity) place = entry.path();
            }
        }
        // Truncating in place keeps the inode, so the file still matches its key in held_.
        if (!place.empty()) std::ofstream(place, std::ios::binary | std::ios::trunc) << held->synced;
    }
}

}  // namespace ostrel
