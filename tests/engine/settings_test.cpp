/*
 * Runs the settings store against real files to check which values survive a relaunch, a kill, a
 * damaged file, a full disk or a power cut. A short-lived Settings object stands for one launch:
 * opening it reads and repairs, closing it saves what is still unsaved. A second one on an open
 * folder throws, so the tests close each before they open the next. Work that changes limits or
 * rights, or must die midway, runs in a forked child; the parent then opens the folder and looks.
 */
#include "engine/store/settings.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "support/faulty_disk.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;
using Trouble = Settings::Trouble;

// The folder is deleted on both sides of a test, so leftovers of an aborted run cannot pass for a
// save. Both paths are set before the constructor's body runs, as members are, and a forked child
// inherits them, so its own process id does not change them.
class SavedSettings : public testing::Test {
protected:
    SavedSettings() { fs::remove_all(folder); }
    ~SavedSettings() override { fs::remove_all(folder); }

    // Runs in a process of its own, whose exit status is the answer.
    static pid_t spawn(const std::function<bool()>& work) {
        const pid_t child = fork();
        // _exit skips the destructors and exit handlers that the child inherited, so the fixture's
        // clean-up does not delete the folder under the parent. Objects local to the work are
        // already destroyed by then.
        if (child == 0) _exit(work() ? 0 : 1);
        return child;
    }
    static int statusOf(pid_t child) {
        // Zero comes back only from a child that exited with status 0; a death by signal gives
        // another value, and a failed wait leaves -1.
        int status = -1;
        waitpid(child, &status, 0);
        return status;
    }

    // A file-size limit fails a write as the full disk would, but SQLite may report it as an I/O error.
    static bool isTheDisks(std::optional<Trouble> trouble) {
        return trouble == Trouble::DiskFull || trouble == Trouble::DiskError;
    }

    const std::string folder = fmt::format("{}ostrel-settings-{}", testing::TempDir(), getpid());
    const std::string file = folder + "/save.db";
};

TEST_F(SavedSettings, KeepTheirValuesAndTypes) {
    {
        Settings first(folder);
        first.setInt("coins", -7);
        first.setFloat("ratio", 0.25f);
        first.setText("name'; --", "12");
        first.setInt("gone", 1);
        first.commit();
        first.erase("gone");
        EXPECT_THROW(Settings{folder}, Error) << "a second copy on one folder";
    }
    Settings second(folder);
    EXPECT_EQ(second.getInt("coins"), -7);
    EXPECT_EQ(second.getFloat("ratio"), 0.25f);
    EXPECT_EQ(second.getText("name'; --"), "12");
    // Text is not converted on the way out: "12" read as an int yields the fallback.
    EXPECT_EQ(second.getInt("name'; --", 3), 3);
    EXPECT_FALSE(second.has("gone"));
    EXPECT_EQ(second.takeTrouble(), std::nullopt);
}

TEST_F(SavedSettings, AKillNeverLeavesHalfACommit) {
    const auto shopForEver = [this] {
        Settings shop(folder);
        for (;;) {
            // Each whole commit keeps coins + goods at 0, say -5 and 5; another sum would mean
            // that half a commit was kept. The padding, 20,000 bytes of a letter that changes with
            // each purchase, spreads a commit over several pages.
            shop.setInt("coins", shop.getInt("coins") - 1);
            shop.setText("padding", std::string(20'000, static_cast<char>('a' + shop.getInt("goods") % 26)));
            shop.setInt("goods", shop.getInt("goods") + 1);
            shop.commit();
        }
        return false;
    };
    int goods = 0;
    // The wait before the kill grows by 1.5 ms a round, up to 43.5 ms in the thirtieth, to hit
    // different moments. Rounds go on past that until at least one commit has survived.
    for (int round = 0; round < 30 || goods == 0; ++round) {
        const pid_t child = spawn(shopForEver);
        usleep(round * 1500);
        kill(child, SIGKILL);
        statusOf(child);

        Settings survivor(folder);
        ASSERT_EQ(survivor.takeTrouble(), std::nullopt);
        ASSERT_EQ(survivor.getInt("coins") + survivor.getInt("goods"), 0);
        ASSERT_GE(survivor.getInt("goods"), goods);
        goods = survivor.getInt("goods");
    }
}

TEST_F(SavedSettings, AnUnreadableFileIsSetAsideAndTheLastGoodLaunchRestored) {
    // The first launch saves 12; the second keeps a copy of that before it saves 13, so a restore
    // goes back to 12.
    Settings(folder).setInt("level", 12);
    Settings(folder).setInt("level", 13);
    const std::string sound = *readFile(file);
    // The third sample keeps the first 4096 bytes intact, so its beginning still looks like a
    // sound database.
    const std::string damaged[] = {"not a database", "", sound.substr(0, 4096) + std::string(4096, 'x')};
    int number = 0;
    for (const std::string& bytes : damaged) {
        std::ofstream(file, std::ios::binary) << bytes;
        {
            Settings restored(folder);
            EXPECT_EQ(restored.takeTrouble(), Trouble::RestoredFromBackup) << number;
            EXPECT_EQ(restored.getInt("level"), 12);
        }
        EXPECT_EQ(readFile(fmt::format("{}/unreadable-{}.db", folder, ++number)), bytes);
        EXPECT_EQ(Settings(folder).getInt("level"), 12);
    }

    fs::remove(folder + "/last-good.db");
    std::ofstream(file) << "not a database";
    EXPECT_EQ(Settings(folder).takeTrouble(), Trouble::StartedAfresh);
}

// What a launch may find in the place of a sound save, beside a sound copy or a finished draft of one.
TEST_F(SavedSettings, AMissingOrEmptySaveIsRestoredFromTheNewestSoundCopy) {
    {
        Settings emptied(folder);
        emptied.setInt("level", 1);
        emptied.commit();
        emptied.erase("level");
    }
    const std::string noRows = *readFile(file);
    fs::remove_all(folder);
    Settings(folder).setInt("level", 12);
    Settings(folder).setInt("level", 13);  // this launch kept the copy of level 12
    const std::string copy = folder + "/last-good.db";
    const std::string sound = *readFile(copy);
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;  // beside the copy, unless it is "-"
    };
    const Case cases[] = {
        {"only the copy", {}},
        {"the copy and an earlier unreadable save", {{"unreadable-1.db", "not a database"}}},
        {"an empty save", {{"save.db", ""}}},
        {"a sound save with no rows", {{"save.db", noRows}}},
        {"a finished draft of the copy, and no copy", {{"-", ""}, {"last-good.db.new", sound}}},
        {"a finished draft of a restore, and no copy", {{"-", ""}, {"save.db.new", sound}}},
    };
    for (const Case& each : cases) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        bool withCopy = true;
        for (const auto& [name, bytes] : each.files) {
            if (name == "-") {
                withCopy = false;
            } else {
                std::ofstream(folder + '/' + name, std::ios::binary) << bytes;
            }
        }
        if (withCopy) std::ofstream(copy, std::ios::binary) << sound;
        {
            Settings restored(folder);
            EXPECT_EQ(restored.takeTrouble(), Trouble::RestoredFromBackup) << each.name;
            EXPECT_EQ(restored.getInt("level"), 12) << each.name;
            // A new value shows that the restored save takes writes: a launch that restored the
            // copy again would read 12, not 14.
            restored.setInt("level", 14);
        }
        Settings next(folder);
        EXPECT_EQ(next.takeTrouble(), std::nullopt) << each.name;
        EXPECT_EQ(next.getInt("level"), 14) << each.name;
    }
}

TEST_F(SavedSettings, AnUnreadableCopyIsSetAsideRatherThanReplacedByTheNewGame) {
    fs::create_directories(folder);
    std::ofstream(folder + "/last-good.db") << "not a database";
    EXPECT_EQ(Settings(folder).takeTrouble(), Trouble::StartedAfresh);
    EXPECT_EQ(readFile(folder + "/unreadable-1.db"), "not a database");
    EXPECT_EQ(Settings(folder).takeTrouble(), std::nullopt) << "a new player is not told of trouble";
}

// SQLite's quick check passes most of these, though their rows are then out of key order. Were such a file
// taken as sound, each later write would add a second row for its key, and the stale one would win.
TEST_F(SavedSettings, ASaveWithTwoPagesSwappedIsSetAsideAndTheCopyRestored) {
    constexpr int kKeys = 600;
    constexpr std::size_t kPage = 4096;
    for (int launch = 0; launch < 3; ++launch) {
        Settings writing(folder);
        // Each launch fills in every third key, first 0, 3, 6, then 1, 4, 7, so later keys land
        // between stored ones rather than all at the end.
        for (int key = launch; key < kKeys; key += 3)
            writing.setText(fmt::format("key{:04}", key), fmt::format("{:050}", key));
        writing.setInt("coins", 100);
        writing.commit();
    }
    Settings(folder).setInt("coins", 200);  // the copy holds 100
    const std::string sound = *readFile(file);
    const std::string copy = *readFile(folder + "/last-good.db");
    const std::size_t pages = sound.size() / kPage;
    ASSERT_GE(pages, 8U);

    int restored = 0;
    // Page 0 stays where it is; every pair of the others is tried, which makes 21 pairs for eight
    // pages.
    for (std::size_t first = 1; first < pages; ++first) {
        for (std::size_t second = first + 1; second < pages; ++second) {
            std::string swapped = sound;
            swapped.replace(first * kPage, kPage, sound, second * kPage, kPage);
            swapped.replace(second * kPage, kPage, sound, first * kPage, kPage);
            fs::remove_all(folder);
            fs::create_directories(folder);
            std::ofstream(file, std::ios::binary) << swapped;
            std::ofstream(folder + "/last-good.db", std::ios::binary) << copy;
            {
                Settings opened(folder);
                const bool wasRestored = opened.takeTrouble() == Trouble::RestoredFromBackup;
                restored += wasRestored ? 1 : 0;
                // Either answer will do as long as it is whole: 200 from a save taken as sound,
                // 100 from the copy, with 600 keys and the coins making 601 rows. Writing 300 and
                // reading it after a relaunch would expose a stale second row.
                EXPECT_EQ(opened.getInt("coins"), wasRestored ? 100 : 200) << first << " and " << second;
                EXPECT_EQ(opened.all().size(), kKeys + 1U);
                opened.setInt("coins", 300);
            }
            EXPECT_EQ(Settings(folder).getInt("coins"), 300) << first << " and " << second;
        }
    }
    EXPECT_GT(restored, 0);
}

TEST_F(SavedSettings, AFullDiskIsReportedOnceAndCaughtUpWithLater) {
    Settings(folder).setInt("level", 1);
    const pid_t child = spawn([this] {
        // Going over the size limit raises SIGXFSZ, which would end the child; ignored, it lets
        // the write fail with an error instead. The hard limit stays unlimited so that the soft
        // one may be raised again below.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit noRoom{0, RLIM_INFINITY};
        const rlimit room{RLIM_INFINITY, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &noRoom);
        Settings cramped(folder);
        for (int frame = 0; frame < 1000; ++frame) {
            cramped.setInt("level", cramped.getInt("level") + 1);
            cramped.commit();
        }
        // Room must return before the object is closed, since that last save brings the file to 1
        // + 1000 = 1001.
        setrlimit(RLIMIT_FSIZE, &room);
        return isTheDisks(cramped.takeTrouble()) && !cramped.takeTrouble();
    });
    EXPECT_EQ(statusOf(child), 0);
    EXPECT_EQ(Settings(folder).getInt("level"), 1001);
}

TEST_F(SavedSettings, ARestoreOntoAFullDiskIsTriedAgainAtTheNextLaunch) {
    Settings(folder).setInt("level", 3);
    Settings(folder).setInt("level", 4);
    std::ofstream(file) << "not a database";
    const pid_t child = spawn([this] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit noRoom{0, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &noRoom);
        Settings cramped(folder);
        // The copy gives 3 and this makes 4 in memory only; with the limit still on, closing
        // cannot save it, so the next launch restores 3 again.
        cramped.setInt("level", cramped.getInt("level") + 1);
        cramped.commit();
        return cramped.takeTrouble() == Trouble::RestoredFromBackup && isTheDisks(cramped.takeTrouble()) &&
               cramped.getInt("level") == 4;
    });
    EXPECT_EQ(statusOf(child), 0);
    Settings roomy(folder);
    EXPECT_EQ(roomy.takeTrouble(), Trouble::RestoredFromBackup);
    EXPECT_EQ(roomy.getInt("level"), 3);
}

TEST_F(SavedSettings, AReadOnlyFolderIsReadAndTheGamePlaysOn) {
    Settings(folder).setInt("level", 5);
    fs::permissions(file, fs::perms{0444});
    fs::permissions(folder, fs::perms{0555});
    const pid_t child = spawn([this] {
        constexpr uid_t kNobody = 65534;
        // Root is not bound by permission bits, so the child gives up root first; done in the
        // parent, this could not be undone.
        if (geteuid() == 0 && setuid(kNobody) != 0) return false;
        Settings frozen(folder);
        frozen.setInt("level", frozen.getInt("level") + 1);
        frozen.commit();
        return frozen.takeTrouble() == Trouble::NoPermissionToSave && frozen.troubleAt() == folder &&
               frozen.getInt("level") == 6;
    });
    EXPECT_EQ(statusOf(child), 0);
    // Without write permission on the folder, the fixture could not delete the file in it.
    fs::permissions(folder, fs::perms::owner_all);
}

// Another program may store any integer in the save; the game's are ints.
TEST_F(SavedSettings, AnIntegerTooWideForAnIntReadsAsTheNearestOne) {
    using Limits = std::numeric_limits<int>;
    struct Case {
        const char* stored;
        int read;
    };
    // Cutting these to 32 bits would turn 4294967301 into 5 and 3000000000 into -1294967296; the
    // nearer limit is expected instead. The neighbours of both limits test the edge itself.
    const Case cases[] = {
        {"3000000000", Limits::max()},
        {"4294967301", Limits::max()},  // 2^32 + 5
        {"2147483648", Limits::max()},
        {"9223372036854775807", Limits::max()},
        {"2147483647", Limits::max()},
        {"-2147483648", Limits::min()},
        {"-2147483649", Limits::min()},
        {"-3000000000", Limits::min()},
        {"-9223372036854775808", Limits::min()},
        {"-4294967291", Limits::min()},  // -2^32 + 5
        {"-7", -7},
    };
    Settings(folder).setInt("Coin", 1);
    for (const Case& each : cases) {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
        const std::string update =
            fmt::format("UPDATE settings SET value = {} WHERE key = 'Coin'", each.stored);
        EXPECT_EQ(sqlite3_exec(database, update.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);

        Settings read(folder);
        EXPECT_EQ(read.getInt("Coin"), each.read) << each.stored;
        EXPECT_EQ(read.takeTrouble(), std::nullopt) << each.stored;
    }
}

// A nearly full disk takes some commits and refuses others. The player hears of it once, until the game
// says that a new stretch of play has begun, and nothing is lost once it takes them again.
TEST_F(SavedSettings, SavingThatFailsByTurnsIsReportedOnceUntilWarnedAgain) {
    constexpr int kCommitsUntilRetry = 5 * kFramesPerSecond;
    // Declared first, so that it is in place when the save is opened and outlives it.
    FaultyDisk disk;
    auto saving = std::make_unique<Settings>(folder);
    int level = 0;
    const auto failThenRecover = [&] {
        disk.fail(FaultyDisk::Call::Write, 1, SQLITE_FULL);
        // One commit more than the wait: the first meets the failing write, and the last comes
        // late enough to be the retry, so each turn ends with saving at work again.
        for (int commit = 0; commit <= kCommitsUntilRetry; ++commit) {
            saving->setInt("level", ++level);
            saving->commit();
        }
    };
    const auto troubles = [&saving] {
        int count = 0;
        while (const std::optional<Trouble> trouble = saving->takeTrouble()) {
            EXPECT_EQ(trouble, Trouble::DiskFull);
            ++count;
        }
        return count;
    };
    for (int turn = 0; turn < 3; ++turn) failThenRecover();
    EXPECT_EQ(disk.failures(), 3);
    EXPECT_EQ(troubles(), 1);
    saving->warnAgain();
    failThenRecover();
    failThenRecover();
    EXPECT_EQ(troubles(), 1);
    EXPECT_EQ(disk.failures(), 5);
    saving->warnAgain();
    saving->setInt("level", ++level);
    saving->commit();
    EXPECT_EQ(troubles(), 0) << "saving works";
    saving.reset();
    EXPECT_EQ(Settings(folder).getInt("level"), level);
}

// A long session's log is moved into the file now and then. Should its sync fail, what the kernel dropped
// would leave a hole in the log, and every commit after it, synced or not, would be lost with the power.
TEST_F(SavedSettings, ASyncThatFailsInALongSessionIsReportedAndNothingSyncedAfterItIsLost) {
    // The session must be long enough for the log to be moved into the file at least once, as the
    // planned failure is that move's sync; the count of one failure at the end proves that it
    // came.
    constexpr int kLongSession = 1500;
    const pid_t child = spawn([this] {
        FaultyDisk disk;
        auto& playing = *new Settings(folder);  // the power goes before it can close
        playing.setInt("moves", 0);
        playing.commit();
        disk.fail(FaultyDisk::Call::Sync, 1, SQLITE_IOERR_FSYNC);  // the first since the save was opened
        for (int frame = 1; frame <= kLongSession; ++frame) {
            playing.setInt("moves", frame);
            playing.commit();
        }
        const bool told = playing.takeTrouble() == Trouble::DiskError;
        playing.setInt("bought", 1);
        // The request has to come before the commit it is meant for. That sync must carry the
        // earlier, unsynced commits too: after the power cut both the purchase and all 1500 moves
        // are expected.
        playing.syncThisFrame();
        playing.commit();
        const bool saved = !playing.takeTrouble();
        disk.cutPower();
        return disk.failures() == 1 && told && saved;
    });
    EXPECT_EQ(statusOf(child), 0);
    Settings relaunched(folder);
    EXPECT_EQ(relaunched.getInt("bought"), 1);
    EXPECT_EQ(relaunched.getInt("moves"), kLongSession);
}

}  // namespace
}  // namespace ostrel
