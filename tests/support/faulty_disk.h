#pragma once

#include <sys/types.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct sqlite3_vfs;

namespace ostrel {

// A disk that fails when told to, for testing how the store meets I/O errors. While it lives it is SQLite's
// default VFS: it passes every call on to the VFS that was the default before it, and counts the calls of
// each kind. A call chosen to fail returns the SQLite error chosen and never reaches the disk.
//
// It also keeps what each file held at its last successful sync, as the disk itself holds it: a write or a
// truncation reaches the disk only with the next sync that succeeds. A failed sync loses them, as a kernel
// may drop the pages whose write-back failed while it goes on serving them from memory.
//
// Make it before anything is opened and let it go after everything is closed; one lives at a time.
class FaultyDisk final {
public:
    enum class Call {
        OpenForWriting,  // an open with SQLITE_OPEN_READWRITE, whether or not the file exists
        Read,
        Write,
        Sync,
        Truncate,
        Delete,
    };
    static constexpr int kCalls = static_cast<int>(Call::Delete) + 1;

    FaultyDisk();
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    // The `nth` call of that kind from now on (1 is the next one) fails with `error`, an SQLite result code
    // such as SQLITE_IOERR_READ or SQLITE_FULL, and so do the `times - 1` calls of that kind after it.
    void fail(Call call, int nth, int error, int times = 1);
    // Forgets the failures still to come.
    void heal() { faults_.clear(); }

    // The calls of that kind since this disk was made, failed ones included.
    int calls(Call call) const { return calls_[static_cast<int>(call)]; }
    // The calls that were failed.
    int failures() const { return failures_; }

    // Puts every file that SQLite opened back as the disk holds it, wherever it has been renamed to. With
    // files still open, let the process end at once, as the power would take it. Renames, creations and
    // deletions are taken as lasting.
    void cutPower();

private:
    struct Shim;  // SQLite's callbacks
    struct Fault {
        Call call;
        int first;  // counts of calls of that kind, from one
        int last;
        int error;
    };

    // A file as the disk holds it, and what has been done to it since its last sync.
    struct Change {
        std::int64_t offset;  // where a write begins, or the size that a truncation leaves
        std::string bytes;
        bool truncation;
    };
    struct Held {
        std::string path;  // where it was last opened
        std::string synced;
        std::vector<Change> unsynced;
    };
    using Identity = std::pair<dev_t, ino_t>;

    // The error that this call must return, or SQLITE_OK when it may go on to the disk.
    int next(Call call);
    Held* hold(const char* path, bool existed);
    void forget(const char* path);

    std::map<Identity, std::unique_ptr<Held>> held_;
    std::vector<std::unique_ptr<Held>> forgotten_;  // a deleted file may still be open

    std::unique_ptr<sqlite3_vfs> vfs_;
    sqlite3_vfs* disk_;  // the VFS under this one
    std::array<int, kCalls> calls_{};
    std::vector<Fault> faults_;
    int failures_ = 0;
};

}  // namespace ostrel
