/*
 * Gives SQLite two VFSs that differ only in their looking flag and leave the real work to the
 * default VFS. The first call of folderDisk registers both, and each call returns the name to open
 * with. SQLite then enters through open, which allocates a second file for the VFS underneath and
 * copies the flag into the File. Later calls on that file arrive through kMethods, where writes
 * and truncations check the flag before they are forwarded. What looking refuses is added to one
 * count for the whole process.
 */
#include "engine/store/folder_disk.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cstring>

#include "engine/store/file_forwarding.h"

namespace ostrel {
namespace {

// Only ever grows, so a reader compares two values: if writes stood at 4 before SaveFile::read
// looked and is 5 after a failed look, it opens the file again with full access.
Refusals refusals;

// Each open file holds the file of the VFS underneath, which is made by the default VFS of the moment.
struct File {
    WrappedFile wrapped;  // first, as SQLite holds it
    // Copied from the Disk at opening, since SQLite hands the file's methods the file and not its
    // VFS.
    bool looking;
};

struct Disk {
    sqlite3_vfs vfs;
    bool looking;
};

// Both disks are registered without becoming the default, so this finds another VFS; finding one
// of them would make it call itself without end.
sqlite3_vfs* underneath() {
    return sqlite3_vfs_find(nullptr);
}

bool looking(sqlite3_vfs* vfs) {
    return static_cast<const Disk*>(vfs->pAppData)->looking;
}

File& fileOf(sqlite3_file* file) {
    return *reinterpret_cast<File*>(file);
}

// The file underneath was allocated apart by the open.
int closeFile(sqlite3_file* file) {
    sqlite3_file* const below = forwarding::under(file);
    const int status = forwarding::close(file);
    // Freed whatever xClose returned, and only after it, since xClose still works on this memory.
    sqlite3_free(below);
    return status;
}
int write(sqlite3_file* file, const void* bytes, int amount, sqlite3_int64 offset) {
    if (fileOf(file).looking) {
        ++refusals.writes;
        return SQLITE_READONLY;
    }
    return forwarding::write(file, bytes, amount, offset);
}
int truncate(sqlite3_file* file, sqlite3_int64 size) {
    if (fileOf(file).looking) {
        ++refusals.writes;
        return SQLITE_READONLY;
    }
    return forwarding::truncate(file, size);
}

constexpr sqlite3_io_methods kMethods = [] {
    sqlite3_io_methods methods = kForwardingMethods;
    methods.xClose = closeFile;
    methods.xWrite = write;
    methods.xTruncate = truncate;
    return methods;
}();

// Opening a pipe waits for the other end, and reading one waits for what is written to it.
bool isOtherThanAFile(const char* name) {
    struct stat status {};
    // A null name, which SQLite gives a temporary file, and a name not there yet both pass, so
    // that new files can be created. A link is judged by what it leads to.
    return name != nullptr && stat(name, &status) == 0 && !S_ISREG(status.st_mode);
}

int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* flagsOut) {
    File& opened = fileOf(file);
    // Set before any return, so that SQLite does not try to close a file whose opening was
    // refused.
    opened.wrapped.base.pMethods = nullptr;
    opened.looking = looking(vfs);
    if (isOtherThanAFile(name)) return SQLITE_CANTOPEN;
    sqlite3_vfs* const disk = underneath();
    sqlite3_file*& below = opened.wrapped.under;
    below = static_cast<sqlite3_file*>(sqlite3_malloc(disk->szOsFile));
    if (below == nullptr) return SQLITE_NOMEM;
    // Zeroed so that pMethods reads as null if xOpen fails before setting it.
    std::memset(below, 0, static_cast<std::size_t>(disk->szOsFile));
    const int status = disk->xOpen(disk, name, below, flags, flagsOut);
    // SQLite closes whatever has methods, even after a failed open.
    if (below->pMethods != nullptr) {
        opened.wrapped.base.pMethods = &kMethods;
    } else {
        // Without methods closeFile is never called, so the memory has to go here.
        sqlite3_free(below);
    }
    return status;
}

int remove(sqlite3_vfs* vfs, const char* name, int syncFolder) {
    struct stat status {};
    // A missing or empty file goes on to the VFS underneath; one of a single byte is refused and
    // counted.
    if (looking(vfs) && stat(name, &status) == 0 && status.st_size > 0) {
        ++refusals.deletes;
        return SQLITE_READONLY;
    }
    return underneath()->xDelete(underneath(), name, syncFolder);
}

// Following the links would turn the folder's short name back into its long path.
int fullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    if (name[0] != '/') return underneath()->xFullPathname(underneath(), name, size, out);
    const std::size_t length = std::strlen(name);
    // The closing zero needs room too: with a size of 512, a path of 511 bytes fits and one of 512
    // is refused.
    if (length >= static_cast<std::size_t>(size)) return SQLITE_CANTOPEN;
    std::memcpy(out, name, length + 1);
    return SQLITE_OK;
}

int access(sqlite3_vfs*, const char* name, int flags, int* out) {
    return underneath()->xAccess(underneath(), name, flags, out);
}
void* dlOpen(sqlite3_vfs*, const char* name) {
    return underneath()->xDlOpen(underneath(), name);
}
void dlError(sqlite3_vfs*, int size, char* out) {
    underneath()->xDlError(underneath(), size, out);
}
void (*dlSym(sqlite3_vfs*, void* library, const char* symbol))() {
    return underneath()->xDlSym(underneath(), library, symbol);
}
void dlClose(sqlite3_vfs*, void* library) {
    underneath()->xDlClose(underneath(), library);
}
int randomness(sqlite3_vfs*, int size, char* out) {
    return underneath()->xRandomness(underneath(), size, out);
}
int sleep(sqlite3_vfs*, int microseconds) {
    return underneath()->xSleep(underneath(), microseconds);
}
int currentTime(sqlite3_vfs*, double* out) {
    return underneath()->xCurrentTime(underneath(), out);
}
int lastError(sqlite3_vfs*, int size, char* out) {
    return underneath()->xGetLastError(underneath(), size, out);
}
int currentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
    return underneath()->xCurrentTimeInt64(underneath(), out);
}

Disk makeDisk(const char* name, bool looks) {
    Disk disk{.vfs = {.iVersion = 2,
                      .szOsFile = static_cast<int>(sizeof(File)),
                      .mxPathname = underneath()->mxPathname,
                      .pNext = nullptr,
                      .zName = name,
                      .pAppData = nullptr,
                      .xOpen = open,
                      .xDelete = remove,
                      .xAccess = access,
                      .xFullPathname = fullPathname,
                      .xDlOpen = dlOpen,
                      .xDlError = dlError,
                      .xDlSym = dlSym,
                      .xDlClose = dlClose,
                      .xRandomness = randomness,
                      .xSleep = sleep,
                      .xCurrentTime = currentTime,
                      .xGetLastError = lastError,
                      .xCurrentTimeInt64 = currentTimeInt64,
                      .xSetSystemCall = nullptr,
                      .xGetSystemCall = nullptr,
                      .xNextSystemCall = nullptr},
              .looking = looks};
    return disk;
}

}  // namespace

const char* folderDisk(FolderAccess access) {
    static Disk disks[] = {makeDisk("ostrel-folder", false), makeDisk("ostrel-folder-look", true)};
    [[maybe_unused]] static const bool registered = [] {
        for (Disk& disk : disks) {
            // Set once the disk is at its lasting address and before SQLite can call it, since
            // looking reads the flag through this pointer.
            disk.vfs.pAppData = &disk;
            sqlite3_vfs_register(&disk.vfs, 0);
        }
        return true;
    }();
    // The order of disks must match: 0 is full access, 1 only looks.
    return disks[access == FolderAccess::Full ? 0 : 1].vfs.zName;
}

Refusals lookRefusals() {
    return refusals;
}

}  // namespace ostrel
