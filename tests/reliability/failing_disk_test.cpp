// Plays the whole game on a disk that fails, and sees what the player is told and what is kept.
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "support/faulty_disk.h"
#include "support/source_tree.h"
#include "support/temporary_folder.h"

namespace ostrel {
namespace {

using Call = FaultyDisk::Call;

// Counts the times that the player is told that the game cannot be saved.
class NoticeCounter final {
public:
    int told = 0;

private:
    LogListener listener_{[this](LogLevel, std::string_view line) {
        if (line.starts_with("Your progress cannot be saved")) ++told;
    }};
};

void play(Driver& driver, std::string_view script) {
    for (const std::string_view command : split(script, ';')) {
        if (!Driver::isCommand(command)) continue;
        const Json answer = driver.execute(command);
        ASSERT_EQ(answer.at("ok"), true) << command << ": " << printed(answer);
    }
}

std::string levelReady(int number) {
    return fmt::format("save middle; set PassLevel {0}; source {1} {0}; settle;", number,
                       sourcePath("tests/scenarios/around_a_level.levels"));
}

// A nearly full disk takes one save and refuses the next, over and over.
TEST(AFailingDisk, IsMentionedOnceALevel) {
    constexpr double kPastTheRetry = 6;
    const TemporaryFolder home;
    FaultyDisk disk;
    NoticeCounter notices;
    Driver driver({.home = home.path()});
    int probe = 0;
    const auto failByTurns = [&](int turns) {
        for (int turn = 0; turn < turns; ++turn) {
            disk.fail(Call::Write, 1, SQLITE_FULL);
            driver.settings().setInt("probe", ++probe);
            driver.wait(kPastTheRetry);
        }
    };
    ASSERT_NO_FATAL_FAILURE(play(driver, levelReady(12)));
    failByTurns(3);
    EXPECT_EQ(notices.told, 1);
    EXPECT_EQ(disk.failures(), 3);
    ASSERT_NO_FATAL_FAILURE(play(driver, "level 13; settle"));
    failByTurns(2);
    EXPECT_EQ(notices.told, 2) << "once more in the next level";
}

struct Moment {
    std::string name;
    std::string approach;  // commands, parted by ";"
    std::string act;
    double seconds;                  // until all is over
    std::vector<std::string> proof;  // keys whose values show that it was kept
};

void PrintTo(const Moment& moment, std::ostream* out) {
    *out << moment.name;
}

std::vector<Moment> moments() {
    const std::string home = "set nowruntime 1772445600; set wubSignOk20260302 1; start; wait 2;";
    return {
        {"Purchase",
         "save middle;" + home,
         "native payoksendreward HotSale1",
         3,
         {"payoks_HotSale1", "Coin", "PropsSkill0"}},
        {"Win", levelReady(12), "swap 3 2 2 2", 12, {"PassLevel", "LevelStar12", "KeyWinCount"}},
        {"BoxClaim",
         "save middle; set StarBoxCount 20;" + home + "click StarBox::ClickStarReward; wait 1",
         "click StarBoxPanel::ClickOpenBox",
         5,
         {"StarBoxCount", "Coin", "PropsSkill0", "PropsSkill1"}},
    };
}

using Proof = std::map<std::string, std::optional<Settings::Value>>;

Proof proofIn(const std::string& home, const Moment& moment) {
    const Settings settings(home);
    Proof proof;
    for (const std::string& key : moment.proof) {
        const auto found = settings.all().find(key);
        proof[key] = found != settings.all().end() ? std::optional(found->second) : std::nullopt;
    }
    return proof;
}

class PowerCut : public testing::TestWithParam<Moment> {
protected:
    // Plays the moment on a disk that fails as set up by `beforeTheAct`, and gives the syncs from the act on.
    int playOn(const std::string& home, FaultyDisk& disk, const std::function<void()>& beforeTheAct) {
        int syncs = 0;
        {
            Driver driver({.home = home});
            play(driver, GetParam().approach);
            syncs = -disk.calls(Call::Sync);
            beforeTheAct();
            play(driver, GetParam().act);
            driver.wait(GetParam().seconds);
        }
        return syncs + disk.calls(Call::Sync);
    }
};

// Each sync from the act to the end of the run fails in turn, and the power goes at the end, losing what
// that sync should have taken in. The next launch holds what was bought or won, or the player was told.
TEST_P(PowerCut, LosesNothingThatThePlayerWasNotWarnedOf) {
    int syncs = 0;
    Proof kept;
    {
        const TemporaryFolder home;
        FaultyDisk disk;
        syncs = playOn(home.path(), disk, [] {});
        disk.cutPower();
        kept = proofIn(home.path(), GetParam());
    }
    ASSERT_GT(syncs, 0);
    for (int failed = 1; failed <= syncs; ++failed) {
        const TemporaryFolder home;
        NoticeCounter notices;
        FaultyDisk disk;
        playOn(home.path(), disk, [&disk, failed] { disk.fail(Call::Sync, failed, SQLITE_IOERR_FSYNC); });
        EXPECT_EQ(disk.failures(), 1) << "sync " << failed;
        disk.cutPower();
        const bool held = proofIn(home.path(), GetParam()) == kept;
        EXPECT_TRUE(held || notices.told > 0) << "sync " << failed;
        RecordProperty(fmt::format("sync {}", failed), held ? "kept" : notices.told > 0 ? "told" : "lost");
    }
    RecordProperty("syncs", syncs);
}

INSTANTIATE_TEST_SUITE_P(Of, PowerCut, testing::ValuesIn(moments()), testing::PrintToStringParamName());

}  // namespace
}  // namespace ostrel
