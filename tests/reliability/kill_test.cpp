// Kills the real program in the middle of whatever changes what the player owns, and opens the save it
// leaves.
#include <gmock/gmock.h>

#include <fmt/ranges.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>

#include "drive/driver.h"
#include "reliability/run_length.h"
#include "support/program.h"
#include "support/source_tree.h"
#include "support/temporary_folder.h"

namespace ostrel {
namespace {

using Holdings = std::map<std::string, Settings::Value>;

// The beginnings of the keys that say what the player has, and has had: all that a win, a purchase and a box
// claim write, but for times kept only to be reported.
constexpr std::string_view kHoldingKeys[] = {"PassLevel",
                                             "SelectLevel",
                                             "LevelStar",
                                             "losegame",
                                             "KeyWinCount",
                                             "CatTaskValue",
                                             "Coin",
                                             "FishCoin",
                                             "NewStar",
                                             "WubLoveCount",
                                             "WubFullLoveTime",
                                             "wubGetLoveInfinite",
                                             "NSkilltime",
                                             "PropsSkill",
                                             "PlayPropsSkill",
                                             "pigbk",
                                             "payoks_",
                                             "PayIsSuccess",
                                             "Hot2_",
                                             "HotPack",
                                             "StarBoxCount",
                                             "KeyBox",
                                             "LevelBoxPassNumber",
                                             "JingZhuCoinCount",
                                             "CrownNumber",
                                             "FishCount",
                                             "Fish,",
                                             "MyLevelFish",
                                             "NextFootFish",
                                             "allfishname"};

Holdings holdingsIn(const Settings& settings) {
    Holdings holdings;
    for (const auto& [key, value] : settings.all()) {
        const auto begins = [&name = key](std::string_view start) { return name.starts_with(start); };
        if (std::ranges::any_of(kHoldingKeys, begins)) holdings.emplace(key, value);
    }
    return holdings;
}

struct Operation {
    std::string name;
    std::string approach;  // commands, parted by ";"
    std::string act;       // one command
    double seconds;        // until all is over
    int changes = 1;       // the frames in which the holdings change, each whole
};

void PrintTo(const Operation& operation, std::ostream* out) {
    *out << operation.name;
}

std::vector<Operation> operations() {
    const auto level = [](int number) {
        return fmt::format("set PassLevel {0}; source {1} {0}; settle;", number,
                           sourcePath("tests/scenarios/around_a_level.levels"));
    };
    const std::string home = "set nowruntime 1772445600; set wubSignOk20260302 1; start; wait 2;";
    return {
        // The match counts for the cat's tasks, the win is saved, and after the bonus moves come its stars
        // and
        // the tasks that it completes. Each bonus move counts for the tasks as well.
        {"Win", level(12), "swap 3 2 2 2", 10, 3},
        {"WinWithStars", level(14), "swap 3 2 2 2", 15, 6},
        {"CollectingAWin", level(12) + "swap 3 2 2 2; wait 12", "click wubWinPanel::Click", 3},
        {"CollectingADoubledWin", level(12) + "swap 3 2 2 2; wait 12", "click wubWinPanel::ClickAds", 4},
        {"BuyingAPack", home, "native payoksendreward HotSale1", 3},
        {"BuyingThePiggyBank", home, "native payoksendreward buypigbk", 3},
        {"BuyingTheGoldBank", home, "native payoksendreward JingZhu", 3},
        {"BuyingLives", "set WubFullLoveTime 1772454600;" + home + "click TopUIPanel::ClickAddLove; wait 1",
         "click BuyLovePanel::ClickBuyLive1", 2},
        {"BuyingBoosters",
         "set PlayPropsSkill0 0;" + home +
             "click LevelSceneUI::ClcikOpenPlayUI; wait 1;"
             "click PlayPropsItem::OnPointerClick; wait 1",
         "click BuyPropsSkillItem::ClickBuy", 2},
        {"BuyingAFish", home + "click Fish::ClickShop; wait 1; click BuyFishPanel::CLickMask2; wait 1",
         "click BuyFishWarnPanel::ClickBuy", 2},
        {"OpeningTheStarBox", "set StarBoxCount 20;" + home + "click StarBox::ClickStarReward; wait 1",
         "click StarBoxPanel::ClickOpenBox", 5},
        {"OpeningTheLevelBox", home + "click LevelBox::Click; wait 1", "click LevelBoxPanel::ClickOpenBox",
         5},
        {"OpeningTheKeyBox", "set KeyBoxCount 10;" + home + "click KeyBox::Click; wait 1",
         "click KeyBoxPanel::ClickOpenBox", 5},
    };
}

class Killed : public testing::TestWithParam<Operation> {
protected:
    Killed() {
        for (const std::string_view command : split(GetParam().approach, ';')) {
            if (Driver::isCommand(command)) script.emplace_back(command);
        }
        act = static_cast<int>(script.size());
        script.push_back(GetParam().act);
        script.insert(script.end(), static_cast<std::size_t>(GetParam().seconds * kFramesPerSecond),
                      "wait 0.017");
    }

    // Plays the script undisturbed, and notes the holdings after every frame from the act on.
    void rehearse() {
        Driver driver;
        for (int line = 0; line < std::ssize(script); ++line) {
            if (line == act) watch(driver);
            const std::size_t known = states.size();
            const Json answer = driver.execute(script[line]);
            ASSERT_EQ(answer.at("ok"), true) << script[line] << ": " << printed(answer);
            if (line >= act) noteState(driver.settings());
            if (states.size() > known) changes.push_back(line);
        }
        EXPECT_THAT(driver.journal().errors, testing::IsEmpty());
    }

    void watch(Driver& driver) {
        noteState(driver.settings());
        Callback<>& hook = driver.game().engine().beforeFrame;
        hook = [this, &driver, usual = hook] {
            noteState(driver.settings());
            usual();
        };
    }

    void noteState(const Settings& settings) {
        const Holdings now = holdingsIn(settings);
        if (states.empty() || states.back() != now) states.push_back(now);
    }

    // The program is given that line and all that follow, and a moment to get on with them.
    void playAndKill(const std::string& home, int line, std::chrono::microseconds moment) const {
        const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        Program game(fmt::format("'{}/ostrel-drive' --home '{}'", programs.string(), home));
        for (int sent = 0; sent < line; ++sent) game.writeLine(script[sent]);
        for (int heard = 0; heard < line; ++heard)
            ASSERT_THAT(game.readLine(), testing::StartsWith(R"({"ok":true)"));
        std::string rest;
        for (int sent = line; sent < std::ssize(script); ++sent) rest += script[sent] + '\n';
        game.writeLine(rest);
        std::this_thread::sleep_for(moment);
        game.kill();
    }

    std::vector<std::string> script{"save middle"};
    int act = 0;               // lines of the script
    std::vector<int> changes;  // the ones during which the holdings change
    std::vector<Holdings> states;
};

TEST_P(Killed, TheSaveHoldsAllOfItOrNone) {
    ASSERT_NO_FATAL_FAILURE(rehearse());
    ASSERT_THAT(states, testing::SizeIs(GetParam().changes + 1))
        << "the holdings should change in as many frames";

    Random random(fromEnvironment("OSTREL_SEED", 1));
    std::vector<int> outcomes(states.size());  // how often each state was left
    for (int kill = 0; kill < fromEnvironment("OSTREL_KILLS", 4); ++kill) {
        // Three in four are aimed at the write itself, with delays of every order up to 30 ms.
        const int line = kill % 4 == 3 ? random.integer(act, static_cast<int>(script.size()))
                                       : changes.at(kill % changes.size());
        const std::chrono::microseconds moment(static_cast<int>(std::exp2(random.real(5, 15))));
        const TemporaryFolder home;
        ASSERT_NO_FATAL_FAILURE(playAndKill(home.path(), line, moment));

        Settings left(home.path());
        EXPECT_EQ(left.takeTrouble(), std::nullopt);
        ASSERT_THAT(states, testing::Contains(holdingsIn(left)));
        ++outcomes.at(static_cast<std::size_t>(std::ranges::find(states, holdingsIn(left)) - states.begin()));
    }
    for (std::size_t state = 0; state < outcomes.size(); ++state)
        RecordProperty(fmt::format("state {}", state), outcomes[state]);
}

// A launch that finds the save damaged or gone restores the copy from the last good launch. Killed at any
// moment of that, it leaves a folder from which the next launch restores the same progress.
class KilledWhileRestoring : public testing::Test {
protected:
    KilledWhileRestoring() {
        {
            Driver driver({.home = played.path()});
            for (const char* command : {"save middle", "start", "wait 1"}) driver.execute(command);
        }
        held = holdingsIn(Settings(played.path()));  // which also keeps the copy
    }

    enum class Damage { Garbage, Emptied, Deleted };

    static std::string filesIn(const std::string& folder) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::ranges::sort(names);
        return fmt::format("{}", fmt::join(names, " "));
    }

    void damage(const std::string& home, Damage kind) const {
        namespace fs = std::filesystem;
        for (const char* name : {"save.db", "last-good.db"})
            fs::copy_file(fs::path(played.path()) / name, fs::path(home) / name);
        const std::string save = home + "/save.db";
        switch (kind) {
            case Damage::Garbage: {
                std::fstream file(save, std::ios::in | std::ios::out | std::ios::binary);
                file.seekp(kPage);
                file << std::string(kPage, 'x');
                break;
            }
            case Damage::Emptied: fs::resize_file(save, 0); break;
            case Damage::Deleted: fs::remove(save); break;
        }
    }

    static constexpr std::streamoff kPage = 4096;
    const TemporaryFolder played;
    Holdings held;
};

TEST_F(KilledWhileRestoring, TheNextLaunchRestoresTheSameProgress) {
    const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    Random random(fromEnvironment("OSTREL_SEED", 1));
    std::map<std::string, int> leftovers;  // what the kills left, by the files in the folder
    for (int kill = 0; kill < 4 * fromEnvironment("OSTREL_KILLS", 4); ++kill) {
        const TemporaryFolder home;
        damage(home.path(), static_cast<Damage>(kill % 3));
        {
            Program game(fmt::format("'{}/ostrel-drive' --home '{}'", programs.string(), home.path()));
            game.writeLine("start\nwait 1");
            // The restore begins some 30 ms into the launch; three in four kills are aimed at it.
            const double milliseconds = kill % 4 == 3 ? std::exp2(random.real(0, 7)) : random.real(15, 50);
            std::this_thread::sleep_for(std::chrono::microseconds(static_cast<int>(milliseconds * 1000)));
            game.kill();
        }
        ++leftovers[filesIn(home.path())];
        {
            Settings next(home.path());
            EXPECT_THAT(next.takeTrouble(),
                        testing::AnyOf(std::nullopt, Settings::Trouble::RestoredFromBackup))
                << kill;
            ASSERT_EQ(holdingsIn(next), held) << kill;
        }
        Settings after(home.path());
        EXPECT_EQ(after.takeTrouble(), std::nullopt) << kill;
        EXPECT_EQ(holdingsIn(after), held) << kill;
    }
    for (const auto& [files, count] : leftovers) RecordProperty(files, count);
}

INSTANTIATE_TEST_SUITE_P(While, Killed, testing::ValuesIn(operations()), testing::PrintToStringParamName());

}  // namespace
}  // namespace ostrel
