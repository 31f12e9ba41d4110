// Kills the real program in the middle of whatever changes what the player owns, and opens the save it
// leaves.
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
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

// The beginnings of the keys that say what the player has, and has had.
constexpr std::string_view kHoldingKeys[] = {"PassLevel",
                                             "Coin",
                                             "FishCoin",
                                             "NewStar",
                                             "WubLoveCount",
                                             "wubGetLoveInfinite",
                                             "NSkilltime",
                                             "PropsSkill",
                                             "PlayPropsSkill",
                                             "pigbk",
                                             "payoks_",
                                             "PayIsSuccess",
                                             "StarBoxCount",
                                             "KeyBoxCount",
                                             "LevelBoxPassNumber",
                                             "JingZhuCoinCount",
                                             "CrownNumber",
                                             "FishCount"};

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
};

void PrintTo(const Operation& operation, std::ostream* out) {
    *out << operation.name;
}

std::vector<Operation> operations() {
    const std::string level =
        "set PassLevel 12; source " + sourcePath("tests/scenarios/around_a_level.levels") + " 12; settle;";
    const std::string home = "set nowruntime 1772445600; set wubSignOk20260302 1; start; wait 2;";
    return {
        {"Win", level, "swap 3 2 2 2", 10},
        {"CollectingAWin", level + "swap 3 2 2 2; wait 12", "click wubWinPanel::Click", 3},
        {"CollectingADoubledWin", level + "swap 3 2 2 2; wait 12", "click wubWinPanel::ClickAds", 4},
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
            if (states.size() > known) change = line;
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
    int act = 0;     // lines of the script
    int change = 0;  // the one during which the holdings change
    std::vector<Holdings> states;
};

TEST_P(Killed, TheSaveHoldsAllOfItOrNone) {
    ASSERT_NO_FATAL_FAILURE(rehearse());
    ASSERT_THAT(states, testing::SizeIs(2)) << "the holdings should change in one frame";

    Random random(fromEnvironment("OSTREL_SEED", 1));
    std::array<int, 2> outcomes{};
    for (int kill = 0; kill < fromEnvironment("OSTREL_KILLS", 4); ++kill) {
        // Three in four are aimed at the write itself, with delays of every order up to 30 ms.
        const int line = kill % 4 == 3 ? random.integer(act, static_cast<int>(script.size())) : change;
        const std::chrono::microseconds moment(static_cast<int>(std::exp2(random.real(5, 15))));
        const TemporaryFolder home;
        ASSERT_NO_FATAL_FAILURE(playAndKill(home.path(), line, moment));

        Settings left(home.path());
        EXPECT_EQ(left.takeTrouble(), std::nullopt);
        ASSERT_THAT(states, testing::Contains(holdingsIn(left)));
        ++outcomes.at(holdingsIn(left) == states.front() ? 0 : 1);
    }
    RecordProperty("before", outcomes[0]);
    RecordProperty("after", outcomes[1]);
}

INSTANTIATE_TEST_SUITE_P(While, Killed, testing::ValuesIn(operations()), testing::PrintToStringParamName());

}  // namespace
}  // namespace ostrel
