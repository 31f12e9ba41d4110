/*
 * Checks FaultyDisk from both sides. The first test goes through SQLite's database API, to see
 * that planned errors come out to the caller and that the usual VFS returns afterwards. The second
 * calls the VFS directly, which lets it decide exactly which writes come before which sync.
 */
#include "support/faulty_disk.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string_view>

#include "engine/core/files.h"
#include "support/temporary_folder.h"

namespace ostrel {
namespace {

using Call = FaultyDisk::Call;

struct Close {
    void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
};
using Database = std::unique_ptr<sqlite3, Close>;

// The result code is dropped, so callers learn of a failure from the statements they run next.
Database openIn(const TemporaryFolder& folder) {
    sqlite3* database = nullptr;
    sqlite3_open_v2((folder.path() + "/test.db").c_str(), &database,
                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    return Database(database);
}

int run(const Database& database, const char* sql) {
    return sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr);
}

// The store's tests rely on each failure reaching SQLite's caller, and on nothing else failing.
TEST(AFaultyDisk, FailsTheChosenCallsAndPassesOnTheRest) {
    const TemporaryFolder folder;
    sqlite3_vfs* const usual = sqlite3_vfs_find(nullptr);
    {
        // The disk has a block of its own so that its destructor has run before the last check of
        // the default VFS. Databases are declared after it and therefore close first.
        FaultyDisk disk;
        EXPECT_NE(sqlite3_vfs_find(nullptr), usual);
        {
            const Database database = openIn(folder);
            EXPECT_EQ(disk.calls(Call::OpenForWriting), 1);
            ASSERT_EQ(run(database, "CREATE TABLE t (x); INSERT INTO t VALUES (1)"), SQLITE_OK);
            EXPECT_GT(disk.calls(Call::Write), 0);
        }
        // Counted from here, so opens already made do not matter: the next open passes and the one
        // after it is refused.
        disk.fail(Call::OpenForWriting, 2, SQLITE_CANTOPEN);
        EXPECT_NE(openIn(folder), nullptr);
        sqlite3* refused = nullptr;
        EXPECT_EQ(
            sqlite3_open_v2((folder.path() + "/test.db").c_str(), &refused, SQLITE_OPEN_READWRITE, nullptr),
            SQLITE_CANTOPEN);
        // SQLite usually hands out a connection even when the open fails, and it must be closed
        // too.
        sqlite3_close_v2(refused);

        const Database database = openIn(folder);
        disk.fail(Call::Read, 1, SQLITE_IOERR_READ);
        // The planned code is SQLITE_IOERR_READ, but without extended result codes sqlite3_exec
        // returns only the primary code, SQLITE_IOERR.
        EXPECT_EQ(run(database, "SELECT * FROM t"), SQLITE_IOERR);
        EXPECT_EQ(disk.failures(), 2) << "the open, and the read";
        // The fault covered a single call, so the same statement now gets through on the same
        // connection.
        EXPECT_EQ(run(database, "SELECT * FROM t"), SQLITE_OK);
    }
    EXPECT_EQ(sqlite3_vfs_find(nullptr), usual);
}

// Write-back fails the way it does under a kernel that drops the pages: a later sync that succeeds does not
// bring them back, though reads still see them until the power goes.
TEST(AFaultyDisk, LosesToAPowerCutAllThatNoSyncTookIn) {
    const TemporaryFolder folder;
    const std::string path = folder.path() + "/raw";
    FaultyDisk disk;
    sqlite3_vfs* const vfs = sqlite3_vfs_find(nullptr);
    // Stands in for the memory that SQLite would allocate, with room for the shim's file and the
    // one underneath.
    std::vector<char> memory(static_cast<std::size_t>(vfs->szOsFile));
    auto* const file = reinterpret_cast<sqlite3_file*>(memory.data());
    ASSERT_EQ(vfs->xOpen(vfs, path.c_str(), file,
                         SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MAIN_DB, nullptr),
              SQLITE_OK);
    const auto write = [file](std::string_view bytes, int offset) {
        EXPECT_EQ(file->pMethods->xWrite(file, bytes.data(), static_cast<int>(bytes.size()), offset),
                  SQLITE_OK);
    };
    write("kept", 0);
    EXPECT_EQ(file->pMethods->xSync(file, SQLITE_SYNC_NORMAL), SQLITE_OK);
    write("lost", 4);
    // The failed sync drops "lost" from the queue, so the next one takes in only "late".
    disk.fail(Call::Sync, 1, SQLITE_IOERR_FSYNC);
    EXPECT_EQ(file->pMethods->xSync(file, SQLITE_SYNC_NORMAL), SQLITE_IOERR_FSYNC);
    write("late", 8);
    EXPECT_EQ(file->pMethods->xSync(file, SQLITE_SYNC_NORMAL), SQLITE_OK);
    write("gone", 12);
    EXPECT_EQ(readFile(path), "keptlostlategone") << "until the power goes";
    file->pMethods->xClose(file);

    // Works after the file is closed because the record belongs to the disk, not to the handle.
    disk.cutPower();
    // Bytes 4 to 7 are the zeros that filled the gap when "late" was applied at offset 8. "gone"
    // had no sync after it, so the file ends at 12 bytes.
    EXPECT_EQ(readFile(path), std::string("kept") + std::string(4, '\0') + "late");
}

}  // namespace
}  // namespace ostrel
