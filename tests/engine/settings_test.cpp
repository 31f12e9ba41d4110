#include "engine/store/settings.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;
using Trouble = Settings::Trouble;

class SavedSettings : public testing::Test {
protected:
    SavedSettings() { fs::remove_all(folder); }
    ~SavedSettings() override { fs::remove_all(folder); }

    // Runs in a process of its own, whose exit status is the answer.
    static pid_t spawn(const std::function<bool()>& work) {
        const pid_t child = fork();
        if (child == 0) _exit(work() ? 0 : 1);
        return child;
    }
    static int statusOf(pid_t child) {
        int status = -1;
        waitpid(child, &status, 0);
        return status;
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
    EXPECT_EQ(second.getInt("name'; --", 3), 3);
    EXPECT_FALSE(second.has("gone"));
    EXPECT_EQ(second.takeTrouble(), std::nullopt);
}

TEST_F(SavedSettings, AKillNeverLeavesHalfACommit) {
    const auto shopForEver = [this] {
        Settings shop(folder);
        for (;;) {
            shop.setInt("coins", shop.getInt("coins") - 1);
            shop.setText("padding", std::string(20'000, static_cast<char>('a' + shop.getInt("goods") % 26)));
            shop.setInt("goods", shop.getInt("goods") + 1);
            shop.commit();
        }
        return false;
    };
    int goods = 0;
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
    Settings(folder).setInt("level", 12);
    Settings(folder).setInt("level", 13);
    const std::string sound = *readFile(file);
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

TEST_F(SavedSettings, AFullDiskIsReportedOnceAndCaughtUpWithLater) {
    Settings(folder).setInt("level", 1);
    const pid_t child = spawn([this] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit noRoom{0, RLIM_INFINITY};
        const rlimit room{RLIM_INFINITY, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &noRoom);
        Settings cramped(folder);
        for (int frame = 0; frame < 1000; ++frame) {
            cramped.setInt("level", cramped.getInt("level") + 1);
            cramped.commit();
        }
        setrlimit(RLIMIT_FSIZE, &room);
        return cramped.takeTrouble() == Trouble::CannotSave && !cramped.takeTrouble();
    });
    EXPECT_EQ(statusOf(child), 0);
    EXPECT_EQ(Settings(folder).getInt("level"), 1001);
}

TEST_F(SavedSettings, AReadOnlyFolderIsReadAndTheGamePlaysOn) {
    Settings(folder).setInt("level", 5);
    fs::permissions(file, fs::perms{0444});
    fs::permissions(folder, fs::perms{0555});
    const pid_t child = spawn([this] {
        constexpr uid_t kNobody = 65534;
        if (geteuid() == 0 && setuid(kNobody) != 0) return false;
        Settings frozen(folder);
        frozen.setInt("level", frozen.getInt("level") + 1);
        frozen.commit();
        return frozen.takeTrouble() == Trouble::CannotSave && frozen.getInt("level") == 6;
    });
    EXPECT_EQ(statusOf(child), 0);
    fs::permissions(folder, fs::perms::owner_all);
}

}  // namespace
}  // namespace ostrel
