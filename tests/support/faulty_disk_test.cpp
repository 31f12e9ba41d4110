#include "support/faulty_disk.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>

#include "support/temporary_folder.h"

namespace ostrel {
namespace {

using Call = FaultyDisk::Call;

struct Close {
    void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
};
using Database = std::unique_ptr<sqlite3, Close>;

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
        FaultyDisk disk;
        EXPECT_NE(sqlite3_vfs_find(nullptr), usual);
        {
            const Database database = openIn(folder);
            EXPECT_EQ(disk.calls(Call::OpenForWriting), 1);
            ASSERT_EQ(run(database, "CREATE TABLE t (x); INSERT INTO t VALUES (1)"), SQLITE_OK);
            EXPECT_GT(disk.calls(Call::Write), 0);
        }
        disk.fail(Call::OpenForWriting, 2, SQLITE_CANTOPEN);
        EXPECT_NE(openIn(folder), nullptr);
        sqlite3* refused = nullptr;
        EXPECT_EQ(
            sqlite3_open_v2((folder.path() + "/test.db").c_str(), &refused, SQLITE_OPEN_READWRITE, nullptr),
            SQLITE_CANTOPEN);
        sqlite3_close_v2(refused);

        const Database database = openIn(folder);
        disk.fail(Call::Read, 1, SQLITE_IOERR_READ);
        EXPECT_EQ(run(database, "SELECT * FROM t"), SQLITE_IOERR);
        EXPECT_EQ(disk.failures(), 2) << "the open, and the read";
        EXPECT_EQ(run(database, "SELECT * FROM t"), SQLITE_OK);
    }
    EXPECT_EQ(sqlite3_vfs_find(nullptr), usual);
}

}  // namespace
}  // namespace ostrel
