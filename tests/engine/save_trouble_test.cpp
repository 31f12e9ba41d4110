// A save that the store cannot open, lock or read as it stands is not a damaged one: it is left as it is.
#include <gmock/gmock.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <thread>

#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/store/settings.h"
#include "support/faulty_disk.h"
#include "support/temporary_folder.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;
using Trouble = Settings::Trouble;
using Call = FaultyDisk::Call;

constexpr uid_t kNobody = 65534;

// Each file of a folder by name, with its bytes, or with its kind when it is not a regular file.
std::map<std::string, std::string> contentsOf(const std::string& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        contents[name] = entry.is_regular_file()
                             ? readFile(entry.path().string()).value_or("<unreadable>")
                             : fmt::format("<{}>", static_cast<int>(entry.status().type()));
    }
    return contents;
}

class TroubledSave : public testing::Test {
protected:
    // A save of level 57, with its copy.
    TroubledSave() {
        fs::permissions(home.path(), fs::perms::others_exec, fs::perm_options::add);  // for asNobody()
        Settings(folder).setInt("level", 57);
        { const Settings keepingTheCopy(folder); }
    }

    // Runs in a process of its own, which must end within the time; its exit status is the answer.
    static bool inTime(const std::function<bool()>& work,
                       std::chrono::seconds limit = std::chrono::seconds(10)) {
        const pid_t child = fork();
        if (child == 0) _exit(work() ? 0 : 1);
        const auto deadline = std::chrono::steady_clock::now() + limit;
        int status = -1;
        while (waitpid(child, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(child, SIGKILL);
                waitpid(child, &status, 0);
                ADD_FAILURE() << "it did not end in time";
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    // As a player who is not the owner of everything, when the tests run as root.
    static bool asNobody() { return geteuid() != 0 || (setgid(kNobody) == 0 && setuid(kNobody) == 0); }

    // Leaves the newest commits of a session only in the save's log, as a kill does.
    void killAfterCommitting(const std::string& key, int value) const {
        ASSERT_TRUE(inTime([&] {
            Settings session(folder);
            session.setInt(key, value);
            session.commit();
            _exit(0);
            return false;
        }));
        ASSERT_GT(fs::file_size(file + "-wal"), 0U);
    }

    // What the copy from the last good launch holds.
    int copyHolds(const std::string& key) const {
        const TemporaryFolder elsewhere;
        fs::copy_file(folder + "/last-good.db", elsewhere.path() + "/save.db");
        return Settings(elsewhere.path()).getInt(key);
    }

    const TemporaryFolder home;
    const std::string folder = home.path() + "/save";
    const std::string file = folder + "/save.db";
};

// A session on a save out of reach is told where, changes nothing in the folder and answers at once. When
// only the save is out of reach, the copy from the last good launch is played.
TEST_F(TroubledSave, OutOfReachIsLeftAsItIs) {
    Settings(folder).setInt("level", 58);  // the copy holds 57
    struct Case {
        std::string name;
        std::function<void(const std::string& path)> block;
    };
    const auto pipe = [](const std::string& path) {
        fs::remove(path);
        mkfifo(path.c_str(), 0600);
    };
    const auto directory = [](const std::string& path) {
        fs::remove(path);
        fs::create_directory(path);
    };
    const auto unreadable = [](const std::string& path) { fs::permissions(path, fs::perms::none); };
    const Case cases[] = {
        {"save.db", pipe},          {"save.db-journal", pipe},
        {"save.db-wal", pipe},      {"last-good.db", pipe},
        {"last-good.db.new", pipe}, {"save.db.new", pipe},
        {"save.db", directory},     {"last-good.db", directory},
        {"save.db", unreadable},    {"last-good.db", unreadable},
    };
    const std::map<std::string, std::string> sound = contentsOf(folder);
    for (const Case& each : cases) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (const auto& [name, bytes] : sound) std::ofstream(folder + '/' + name, std::ios::binary) << bytes;
        const std::string path = folder + '/' + each.name;
        each.block(path);
        if (geteuid() == 0) chown(folder.c_str(), kNobody, kNobody);
        const std::map<std::string, std::string> before = contentsOf(folder);
        const bool theSave = each.name.starts_with("save.db") && each.name != "save.db.new";
        EXPECT_TRUE(inTime([&] {
            if (!asNobody()) return false;
            Settings blocked(folder);
            const Trouble expected = theSave ? Trouble::PlayingFromCopy : Trouble::OutOfReach;
            const bool told = blocked.takeTrouble() == expected && blocked.troubleAt() == path;
            const bool played = blocked.getInt("level") == (theSave ? 57 : 0);
            blocked.setInt("level", 59);
            blocked.commit();
            return told && played && !blocked.takeTrouble() && blocked.leavesTheFolderAlone();
        })) << each.name;
        EXPECT_EQ(contentsOf(folder), before) << each.name;
    }
}

// Until the first store, another program could otherwise take the save's write lock and make every store of
// the session fail.
TEST_F(TroubledSave, IsHeldFromTheLaunch) {
    for (const std::string& place : {folder, home.path() + "/new"}) {
        {
            Settings session(place);
            sqlite3* other = nullptr;
            ASSERT_EQ(sqlite3_open((place + "/save.db").c_str(), &other), SQLITE_OK);
            EXPECT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_BUSY)
                << place;
            sqlite3_close(other);
            session.setInt("coins", 1500);
            session.syncThisFrame();
            session.commit();
            EXPECT_EQ(session.takeTrouble(), std::nullopt) << place;
        }
        EXPECT_EQ(Settings(place).getInt("coins"), 1500) << place;
    }
}

// A sync tool or a restored backup renames a file over the save in play, or moves it away. The session is
// written whole in the save's place, and what the other program put there is set aside beside it.
TEST_F(TroubledSave, ASaveTakenFromItsPlaceInPlayIsWrittenThereAgain) {
    const std::string older = home.path() + "/older.db";
    fs::copy_file(file, older);
    const std::string olderBytes = *readFile(older);
    const std::string folderBefore = home.path() + "/before";
    fs::copy(folder, folderBefore);
    struct Case {
        const char* name;
        bool replaced;
        bool storedAfter;  // or taken when nothing is left to store but the quit
    };
    const Case cases[] = {
        {"an older copy renamed over it", true, true},
        {"moved away", false, true},
        {"an older copy renamed over it before the quit", true, false},
    };
    for (const Case& each : cases) {
        fs::remove_all(folder);
        fs::copy(folderBefore, folder);
        {
            Settings session(folder);
            session.setInt("level", 60);
            if (!each.storedAfter) session.setInt("coins", 1500);
            session.commit();
            if (each.replaced) {
                fs::copy_file(older, home.path() + "/incoming.db", fs::copy_options::overwrite_existing);
                fs::rename(home.path() + "/incoming.db", file);
            } else {
                fs::rename(file, home.path() + "/moved.db");
            }
            if (each.storedAfter) {
                session.setInt("coins", 1500);
                session.syncThisFrame();
                session.commit();
                const Trouble told = each.replaced ? Trouble::ReplacedInPlay : Trouble::RemovedInPlay;
                EXPECT_EQ(session.takeTrouble(), told) << each.name;
                EXPECT_EQ(session.troubleAt(), file) << each.name;
                EXPECT_EQ(session.troubleAlsoAt(), each.replaced ? folder + "/other-save-1.db" : "")
                    << each.name;
            }
        }
        Settings next(folder);
        EXPECT_EQ(next.takeTrouble(), std::nullopt) << each.name;
        EXPECT_EQ(next.getInt("level"), 60) << each.name;
        EXPECT_EQ(next.getInt("coins"), 1500) << each.name;
        if (!each.replaced) continue;
        EXPECT_EQ(readFile(folder + "/other-save-1.db"), olderBytes) << each.name;
        EXPECT_FALSE(fs::exists(folder + "/other-save-1.db-wal"))
            << "the session's log is not the newcomer's";
    }
}

// The player hears what the failing call reported, not a guess between causes.
TEST_F(TroubledSave, AFailedStoreIsToldByItsCause) {
    struct Case {
        const char* name;
        Call call;
        int error;
        Trouble told;
    };
    const Case cases[] = {
        {"another program's lock", Call::Write, SQLITE_BUSY, Trouble::SaveHeldElsewhere},
        {"a full disk", Call::Write, SQLITE_FULL, Trouble::DiskFull},
        {"a write that failed", Call::Write, SQLITE_IOERR_WRITE, Trouble::DiskError},
        {"a sync that failed", Call::Sync, SQLITE_IOERR_FSYNC, Trouble::DiskError},
    };
    int level = 57;
    for (const Case& each : cases) {
        FaultyDisk disk;
        Settings session(folder);
        disk.fail(each.call, 1, each.error);
        session.setInt("level", ++level);
        session.syncThisFrame();
        session.commit();
        EXPECT_EQ(session.takeTrouble(), each.told) << each.name;
        if (each.told == Trouble::SaveHeldElsewhere) EXPECT_EQ(session.troubleAt(), folder);
    }
}

TEST_F(TroubledSave, AFolderOfAnyLengthKeepsItsSave) {
    fs::path deep = home.path();
    for (const char letter : {'a', 'b', 'c', 'd'}) deep /= std::string(250, letter);
    fs::create_directories(deep);
    fs::rename(folder, deep / "save");
    const std::string far = (deep / "save").string();
    ASSERT_GT(far.size(), 1000U);

    Settings(far).setInt("level", 58);
    EXPECT_EQ(Settings(far).getInt("level"), 58);
    std::ofstream(far + "/save.db") << "not a database";
    Settings restored(far);
    EXPECT_EQ(restored.takeTrouble(), Trouble::RestoredFromBackup);
    EXPECT_EQ(restored.troubleAt(), far + "/unreadable-1.db") << "where the damaged save was kept";
    EXPECT_EQ(restored.getInt("level"), 58);
    EXPECT_EQ(readFile(far + "/unreadable-1.db"), "not a database");
}

// However the save is damaged, SQLite never gets to fold its log into it, or to delete the log.
TEST_F(TroubledSave, ADamagedSaveGoesAsideWithItsLogUntouched) {
    const std::string folderBefore = home.path() + "/before";
    fs::copy(folder, folderBefore);
    struct Case {
        const char* name;
        std::function<void(std::fstream&)> damage;
    };
    const Case cases[] = {
        {"a header of other bytes", [](std::fstream& save) { save << std::string(16, 'x'); }},
        {"a page size that cannot be", [](std::fstream& save) { save.seekp(16) << '\x00' << '\x07'; }},
        {"a first page of other bytes", [](std::fstream& save) { save << std::string(4096, 'x'); }},
    };
    for (const Case& each : cases) {
        fs::remove_all(folder);
        fs::copy(folderBefore, folder);
        killAfterCommitting("level", 77);
        std::fstream save(file, std::ios::in | std::ios::out | std::ios::binary);
        each.damage(save);
        save.close();
        const std::string damaged = *readFile(file);
        const std::string log = *readFile(file + "-wal");
        {
            Settings restored(folder);
            EXPECT_EQ(restored.takeTrouble(), Trouble::RestoredFromBackup) << each.name;
            EXPECT_EQ(restored.getInt("level"), 57) << each.name;
        }
        EXPECT_EQ(readFile(folder + "/unreadable-1.db"), damaged) << each.name;
        EXPECT_EQ(readFile(folder + "/unreadable-1.db-wal"), log) << each.name;
    }

    fs::remove_all(folder);
    fs::copy(folderBefore, folder);
    killAfterCommitting("level", 77);
    const std::string log = *readFile(file + "-wal");
    fs::resize_file(file, 0);
    EXPECT_EQ(Settings(folder).getInt("level"), 57) << "an emptied save";
    EXPECT_EQ(readFile(folder + "/unreadable-1.db-wal"), log) << "an emptied save";
}

// A kill in the middle of a commit in SQLite's other journal leaves pages of it in the file and a journal
// that undoes them, as when a restored save is first turned over to the log.
TEST_F(TroubledSave, ACommitCutShortInTheJournalIsUndone) {
    Settings(folder).setInt("level", 58);
    sqlite3* older = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &older), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(older, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(older);
    ASSERT_TRUE(inTime([this] {
        sqlite3* cut = nullptr;
        sqlite3_open(file.c_str(), &cut);
        // A cache of one page spills the commit into the file before it is done.
        sqlite3_exec(cut,
                     "PRAGMA cache_size = 1; BEGIN; UPDATE settings SET value = 99 WHERE key = 'level';"
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)"
                     "INSERT INTO settings SELECT 'padding' || i, zeroblob(100) FROM n",
                     nullptr, nullptr, nullptr);
        _exit(0);
        return false;
    }));
    ASSERT_GT(fs::file_size(file + "-journal"), 0U);

    Settings undone(folder);
    EXPECT_EQ(undone.takeTrouble(), std::nullopt);
    EXPECT_EQ(undone.getInt("level"), 58);
    EXPECT_FALSE(undone.has("padding1"));
}

// The newest commits are only in the log when the first tries to read the save fail.
TEST_F(TroubledSave, ADiskThatFailsIsReadAgainAndNeverAroundTheLog) {
    struct Case {
        const char* name;
        Call call;
        int times;
        int error;
        bool recovers;
    };
    const Case cases[] = {
        {"an open that fails once", Call::OpenForWriting, 1, SQLITE_CANTOPEN, true},
        {"an open on a full disk", Call::OpenForWriting, 1, SQLITE_FULL, true},
        {"a read that fails twice", Call::Read, 2, SQLITE_IOERR_READ, true},
        {"opens that always fail", Call::OpenForWriting, 1000, SQLITE_IOERR, false},
        {"reads that always fail", Call::Read, 1000, SQLITE_IOERR_READ, false},
    };
    const std::string folderBefore = home.path() + "/before";
    Settings(folder).setInt("coins", 1500);
    { const Settings keepingTheCopy(folder); }
    fs::copy(folder, folderBefore);
    for (const Case& each : cases) {
        fs::remove_all(folder);
        fs::copy(folderBefore, folder);
        killAfterCommitting("coins", 3000);
        const std::map<std::string, std::string> before = contentsOf(folder);
        {
            FaultyDisk disk;
            disk.fail(each.call, 1, each.error, each.times);
            Settings session(folder);
            EXPECT_EQ(session.takeTrouble(),
                      each.recovers ? std::nullopt : std::optional(Trouble::CannotRead))
                << each.name;
            EXPECT_EQ(session.getInt("coins"), each.recovers ? 3000 : 0) << each.name;
            session.setInt("level", 58);
            session.commit();
            disk.heal();
        }
        if (!each.recovers) EXPECT_EQ(contentsOf(folder), before) << each.name;
        EXPECT_EQ(copyHolds("coins"), each.recovers ? 3000 : 1500) << each.name;
        Settings next(folder);
        EXPECT_EQ(next.getInt("coins"), 3000) << each.name;
        EXPECT_EQ(next.getInt("level"), each.recovers ? 58 : 57) << each.name;
    }
}

// Another program that reads the save, or merely has it open, makes the launch wait for it, and then refuse
// to start if it must; the save is never taken for a damaged one.
TEST_F(TroubledSave, ABusySaveIsWaitedForOrRefused) {
    Settings(folder).setInt("level", 58);  // the copy holds 57
    const std::map<std::string, std::string> before = contentsOf(folder);
    struct Case {
        const char* name;
        const char* sql;
    };
    const Case cases[] = {
        {"an idle connection", "SELECT count(*) FROM settings"},
        {"a read", "BEGIN; SELECT count(*) FROM settings"},
        {"a write", "BEGIN EXCLUSIVE"},
    };
    for (const Case& each : cases) {
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, each.sql, nullptr, nullptr, nullptr), SQLITE_OK) << each.name;
        try {
            EXPECT_EQ(Settings(folder).getInt("level"), 58) << each.name;
        } catch (const Error& refusal) {
            EXPECT_THAT(refusal.what(), testing::HasSubstr("another program is using the saved game in"));
        }
        sqlite3_close(other);
        for (const auto& [name, bytes] : contentsOf(folder)) EXPECT_FALSE(name.starts_with("unreadable"));
        Settings after(folder);
        EXPECT_EQ(after.takeTrouble(), std::nullopt) << each.name;
        EXPECT_EQ(after.getInt("level"), 58) << each.name;
    }
}

TEST_F(TroubledSave, ARestoreOntoAFullDiskIsDoneWhenRoomReturns) {
    std::ofstream(file) << "not a database";
    {
        FaultyDisk disk;
        disk.fail(Call::Write, 1, SQLITE_FULL, 1'000'000);
        Settings session(folder);
        EXPECT_EQ(session.takeTrouble(), Trouble::RestoredFromBackup);
        session.setInt("level", 58);
        session.commit();
        EXPECT_EQ(session.takeTrouble(), Trouble::DiskFull);
        disk.heal();
        for (int frame = 0; frame < 10 * kFramesPerSecond; ++frame) session.commit();
    }
    Settings next(folder);
    EXPECT_EQ(next.takeTrouble(), std::nullopt);
    EXPECT_EQ(next.getInt("level"), 58);
}

// What cannot be used as it stands is named as it is, and left alone.
TEST_F(TroubledSave, ASaveOfANewerVersionIsLeftAlone) {
    const char* const changes[] = {
        "ALTER TABLE settings RENAME TO preferences",
        "ALTER TABLE settings ADD COLUMN changed",
        "CREATE TRIGGER stamp AFTER INSERT ON settings BEGIN SELECT 1; END",
        "CREATE VIEW levels AS SELECT value FROM settings",
        "PRAGMA user_version = 2",
    };
    const std::string folderBefore = home.path() + "/before";
    fs::copy(folder, folderBefore);
    for (const char* change : changes) {
        fs::remove_all(folder);
        fs::copy(folderBefore, folder);
        sqlite3* newer = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &newer), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(newer, change, nullptr, nullptr, nullptr), SQLITE_OK) << change;
        sqlite3_close(newer);
        const std::map<std::string, std::string> before = contentsOf(folder);
        {
            Settings session(folder);
            EXPECT_EQ(session.takeTrouble(), Trouble::FromNewerVersion) << change;
            EXPECT_EQ(session.troubleAt(), file);
            session.setInt("level", 58);
            session.commit();
            EXPECT_EQ(session.takeTrouble(), std::nullopt) << "the player was told that nothing is saved";
        }
        EXPECT_EQ(contentsOf(folder), before) << change;
    }
}

TEST_F(TroubledSave, AFolderThatIsAFileIsNamed) {
    const std::string notAFolder = home.path() + "/file";
    std::ofstream(notAFolder) << "mine";
    Settings session(notAFolder);
    EXPECT_EQ(session.takeTrouble(), Trouble::FolderIsAFile);
    EXPECT_EQ(session.troubleAt(), notAFolder);
    session.setInt("level", 58);
    session.commit();
    EXPECT_EQ(session.takeTrouble(), std::nullopt);
    EXPECT_EQ(readFile(notAFolder), "mine");
}

TEST_F(TroubledSave, ADamagedSaveOnAReadOnlyDiskIsNotSaidToBeSetAside) {
    fs::remove(folder + "/last-good.db");
    std::ofstream(file) << "not a database";
    fs::permissions(file, fs::perms{0444});
    fs::permissions(folder, fs::perms{0555});
    EXPECT_TRUE(inTime([this] {
        if (!asNobody()) return false;
        Settings frozen(folder);
        return frozen.takeTrouble() == Trouble::StartedAfreshBesideIt && frozen.troubleAt() == file;
    }));
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(readFile(file), "not a database");
}

// A mount of its own, private to this process and gone with it, for a test that needs a read-only disk. A
// user who is not root gets one in a namespace of their own, where the system allows it.
bool mountOfOwnAt(const std::string& place) {
    const uid_t user = geteuid();
    const gid_t group = getegid();
    if (user != 0) {
        // Themselves, in there: files of a user or group that has no name there cannot be made.
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << fmt::format("{0} {0} 1", user);
        std::ofstream("/proc/self/gid_map") << fmt::format("{0} {0} 1", group);
    } else if (unshare(CLONE_NEWNS) != 0) {
        return false;
    }
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("tmpfs", place.c_str(), "tmpfs", 0, "size=4m") == 0;
}

TEST_F(TroubledSave, AStoreOnAReadOnlyDiskSaysSo) {
    constexpr int kCannotMount = 77;
    const std::string disk = home.path() + "/disk";
    fs::create_directories(disk);
    const pid_t child = fork();
    if (child == 0) {
        if (!mountOfOwnAt(disk)) _exit(kCannotMount);
        const std::string saves = disk + "/saves";
        Settings(saves).setInt("level", 57);
        if (mount(nullptr, disk.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) _exit(kCannotMount);
        Settings frozen(saves);
        const bool read = frozen.takeTrouble() == std::nullopt && frozen.getInt("level") == 57;
        frozen.setInt("level", 58);
        frozen.commit();
        _exit(read && frozen.takeTrouble() == Trouble::DiskReadOnly && frozen.getInt("level") == 58 ? 0 : 1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kCannotMount) GTEST_SKIP() << "this system lends no mount of one's own";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace ostrel
