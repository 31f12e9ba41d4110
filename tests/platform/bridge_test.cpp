/*
 * Checks what the game tells its host and how it answers the host's messages. Messages come in
 * through drive("native ..."), and what goes out is recorded in the driver's journal, which
 * calls() reads and empties. A test that cares about exact calls therefore empties the journal
 * first, to get rid of what starting the game left there. Time is the driver's own and moves on
 * with `skip`, counted in seconds.
 */
#include "platform/bridge.h"

#include <gmock/gmock.h>

#include <algorithm>
#include "board/level.h"
#include "data/user_data.h"
#include "platform/purchases.h"
#include "support/game_fixture.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

class Bridge : public GameTest {
protected:
    // The calls since last asked: an analytics line as itself, any other by its method.
    std::vector<std::string> calls() {
        std::vector<std::string> texts;
        // exchange() takes the list and leaves an empty one behind, so no call is reported twice.
        for (const NativeCall& call : std::exchange(driver.journal().calls, {})) {
            texts.push_back(call.method == "fishlog" ? std::get<std::string>(call.arguments.at(0))
                                                     : call.method);
        }
        return texts;
    }
};

TEST_F(Bridge, AnswersForItselfWithNoNativeSide) {
    TarviSDK::nativeSide = nullptr;
    // Drops what was recorded so far, so that the empty list at the end shows that none of these
    // questions reached a native side.
    calls();
    EXPECT_TRUE(TarviSDK::checkpaystate("any"));
    EXPECT_TRUE(TarviSDK::Pay("Coin_1", "any"));
    EXPECT_TRUE(TarviSDK::checkins());
    EXPECT_FALSE(TarviSDK::checkad("test"));
    EXPECT_FALSE(TarviSDK::facebookloginstate());
    EXPECT_EQ(TarviSDK::getDebug(), 1);
    EXPECT_THAT(calls(), ElementsAre());
}

TEST_F(Bridge, DebugModeIsOffUntilAskedFor) {
    EXPECT_EQ(TarviSDK::getDebug(), 0);
    drive("native dbgiosfish");
    EXPECT_EQ(TarviSDK::getDebug(), 1);
}

TEST_F(Bridge, PricesAreStoredOnlyUnderOurProductIds) {
    writeTable("DataShop",
               "Coin_1|1|0|0|0|0|0|0|0|0|0|0|0|0|0|coins.small|\nCoin_2|1|0|0|0|0|0|0|0|0|0|0|0|0|0|c|");
    // PassLevel is also the name of a stored value, so a price sent under that id must not
    // overwrite it: it stays 7. The second coins.small has no price and leaves the $1 in place.
    drive(R"(set PassLevel 7
             start
             native GoogleReadPrices PassLevel#99|coins.small#$1#x|coins.small|c#$2|#oops
             expect-stored PassLevel 7)");
    EXPECT_EQ(TarviSDK::GetPayPrice("coins.small"), "$1");
    EXPECT_EQ(TarviSDK::GetPayPrice("c"), "$...");
    EXPECT_EQ(TarviSDK::GetPayPrice(""), "$...");
}

TEST_F(Bridge, OnlyTheLevelLineAndThePlayerIdOutlastTheRun) {
    // `start` begins a new run in between. The price group and the guide flag are back at their
    // defaults after it. The player id was set before it and keeps its first value, with three
    // digits added, although another is sent later.
    drive(
        "native levelline B\n native setjiage pianyi\n native closeguideflag\n native setfishid one\n "
        "start\n native setfishid two");
    EXPECT_EQ(*TarviSDK::LevelLineStr, "B");
    EXPECT_EQ(*TarviSDK::myjiage, "gui");
    EXPECT_TRUE(*TarviSDK::guideflag);
    EXPECT_THAT(*TarviSDK::useriddb, MatchesRegex("one_[0-9]{3}"));
}

TEST_F(Bridge, TheHigherOfCloudAndLocalLevelWins) {
    struct Case {
        const char* cloud;
        int reached;
        bool uploads;
    };
    // The local level is 80 each time. A higher cloud level is taken over and the map reloaded, an
    // equal one changes nothing, and a lower one makes the game upload its own. Text that is no
    // number neither changes the level nor causes an upload.
    for (const Case& c : {Case{"120", 120, false}, Case{"80", 80, false}, Case{"3", 80, true},
                          Case{"", 80, true}, Case{"x", 80, false}}) {
        drive(fmt::format("set PassLevel 80\n start\n state\n native downloadreturnlevel {}", c.cloud));
        EXPECT_EQ(UserData::DB_PassLevel.get(), c.reached) << c.cloud;
        EXPECT_EQ(*UserData::loadmap, c.reached != 80) << c.cloud;
        EXPECT_EQ(std::ranges::count(calls(), "firebasesave"), c.uploads ? 1 : 0) << c.cloud;
    }
}

TEST_F(Bridge, InterstitialsKeepToTheirLevelGapAndDailyLimit) {
    drive("set PassLevel 15");
    EXPECT_FALSE(TarviSDK::ShowInterstitialAd("Win", false));
    drive("set PassLevel 16");
    // This call does not start the pause between ads, as the first Exit succeeds straight after
    // it.
    EXPECT_TRUE(TarviSDK::ShowInterstitialAd("test", true));
    // After an ad the next one is refused at 29 seconds and allowed at 30. The fifth Exit is
    // refused although the pause is over, because its four for the day are used up, while Win can
    // still show one.
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(TarviSDK::ShowInterstitialAd("Exit", false));
        drive("skip 29");
        EXPECT_FALSE(TarviSDK::ShowInterstitialAd("Win", false));
        drive("skip 1");
    }
    EXPECT_FALSE(TarviSDK::ShowInterstitialAd("Exit", false));
    EXPECT_TRUE(TarviSDK::ShowInterstitialAd("Win", false));
    // Six calls above answer true, but only five ads are played.
    EXPECT_EQ(std::ranges::count(calls(), "playins"), 5);
}

TEST_F(Bridge, AnalyticsLinesCarryTheRunAndTheFirstUse) {
    calls();
    UserData::DB_Coin.add(-5);
    drive("skip 86400");
    TarviSDK::candylogs(3, 17, 0);
    const std::vector<std::string> lines = calls();
    ASSERT_EQ(lines.size(), 2U);
    // The token is not known beforehand, so it is cut out of the first line's ifid, which reads
    // line number, token and time. Both lines must carry the same one.
    const std::string token(split(lines[0], '_').at(1));
    const auto base = [&token](int line, int now) {
        return fmt::format(
            "ifid:{0}_{1}_{2}|wubMaxLevel:1|wubregtime:1772445600|thisdtime:20260302|"
            "wubregday:20260302|passLevelold1:0|wubtime2:{2}|Line:C|",
            line, token, now);
    };
    EXPECT_EQ(lines[0], "Type1:Customize|names:usegb|" + base(1, 1772445600) + "values:5|");
    // A day has passed, and the time moves on by 86400, but thisdtime still names the day on which
    // the run began. It changes only with the relaunch below, which also starts the line numbers
    // at 1 again; the day of registration stays.
    EXPECT_EQ(lines[1], "Type1:ExitCustomize|level:0|names:3|" + base(2, 1772532000) + "values:17|");

    relaunch();
    EXPECT_THAT(TarviSDK::getBasedatas(), StartsWith("ifid:1_"));
    EXPECT_THAT(TarviSDK::getBasedatas(), HasSubstr("1772445600|thisdtime:20260303|wubregday:20260302|"));
}

TEST_F(Bridge, LevelEventsMarkMilestones) {
    drive("set SelectLevel 4\n state");
    PayManager::EnterGame();
    PayManager::GameLose();
    drive("set SelectLevel 6");
    LevelManager::hd100 = true;
    PayManager::GameWin();
    // At level 4 the milestone call comes twice, between the line for entering and the line for
    // losing. Level 6 has none, and with hd100 set its line is of the type LevelDatahd.
    EXPECT_THAT(calls(), ElementsAre(StartsWith("Type1:LevelData|State:进|level:4|ifid:"), "googleanaslv4",
                                     "googleanaslv4", StartsWith("Type1:LevelData|State:失|level:4|"),
                                     StartsWith("Type1:LevelDatahd|State:过|level:6|")));
}

TEST_F(Bridge, LeavingForAnAdIsToldApartFromLeaving) {
    TarviSDK::ShowVideoAd("WinAd");
    calls();
    // The ad accounts for one pause and one return only; the second pair is logged as an ordinary
    // exit and start.
    for (const bool paused : {true, false, true, false}) driver.game().engine().setPaused(paused);
    EXPECT_THAT(calls(), ElementsAre(HasSubstr("names:exitads|"), HasSubstr("names:startads|"),
                                     HasSubstr("names:exit|"), HasSubstr("names:start|")));
}

}  // namespace
}  // namespace ostrel
