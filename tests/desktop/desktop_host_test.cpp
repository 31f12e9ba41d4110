/*
 * Checks how the desktop host stands in for the store, the adverts and the cloud account. The
 * tests make the calls that the game makes through TarviSDK, then answer the host's dialogs by
 * script, or let the host answer, and look at the save, the panels and the analytics log. The save
 * folder is a real temporary one, so the files the host leaves in it can be read back. The last
 * tests cover the size of its logs and a folder that must stay untouched.
 */
#include "desktop/desktop_host.h"

#include <gmock/gmock.h>

#include <filesystem>

#include <algorithm>
#include "data/user_data.h"
#include "engine/core/log.h"
#include "platform/bridge.h"
#include "support/game_fixture.h"

namespace ostrel {
namespace {

using testing::HasSubstr;

// A base class rather than a member, because bases are built in order: the folder has to exist
// before GameTest receives its path, and it is removed after the game has gone.
struct WithHome {
    TemporaryFolder home;
};

class Desktop : protected WithHome, public GameTest {
protected:
    Desktop() : GameTest({.home = WithHome::home.path()}) {}

    void SetUp() override {
        // The product is put in the shop table before the game starts, so that the store knows
        // test.noads and its price.
        writeTable("DataShop", "noads|0|0|0|0|0|0|0|0|0|0|0|0|0|0|test.noads|");
        drive("host answers dialogs\n start");
        enterEmptyScene();
    }

    int timesLogged(std::string_view event) const {
        // A log that doesn't exist yet counts as empty. The name is matched together with the bars
        // around it, so that one event isn't counted for another whose name contains it.
        const std::string log = readFile(home.path() + "/" + DesktopHost::kAnalyticsFile).value_or("");
        const std::string field = fmt::format("|names:{}|", event);
        return static_cast<int>(std::ranges::count_if(
            split(log, '\n'), [&](std::string_view line) { return contains(line, field); }));
    }
};

TEST_F(Desktop, APurchaseWaitsForThePlayersChoice) {
    EXPECT_TRUE(TarviSDK::checkpaystate("veltmark.libao1"));
    EXPECT_FALSE(TarviSDK::checkpaystate("test.unknown"));
    EXPECT_EQ(TarviSDK::GetPayPrice("test.noads"), "$3.99");

    // Nothing is paid while the dialog is open, and cancelling leaves no trace in the save, so
    // adverts are still due.
    TarviSDK::Pay("noads", "test.noads");
    drive(R"(wait 2
             expect-has /labels This is only a test. No money is charged.
             click HostDialog::Cancel
             expect-stored payoks_noads null)");
    EXPECT_TRUE(TarviSDK::checkins());

    TarviSDK::Pay("noads", "test.noads");
    drive("wait 0.5\n click HostDialog::Accept\n expect-stored payoks_noads 1");
    EXPECT_EQ(timesLogged("payok"), 1);

    // Level 20 alone doesn't bring an advert here: the purchase just made must keep it from
    // covering the game.
    drive("set PassLevel 20");
    TarviSDK::ShowInterstitialAd("Win", false);
    EXPECT_FALSE(driver.game().host().coversGame());
    EXPECT_FALSE(TarviSDK::checkins());
}

TEST_F(Desktop, AVideoPaysOnlyAtItsEndAndTheGameWaitsBehindIt) {
    TarviSDK::ShowVideoAd("test");
    // The short wait lets the video come up before the game's time is noted. That time must then
    // stand still, although the script's own waits go on.
    drive("wait 0.1");
    const double before = gameSeconds();
    drive("wait 2");
    EXPECT_EQ(gameSeconds(), before);
    // Escape closes the video without a reward, and the same key press must not reach the game
    // behind it, where it would open ExitGamePanel. Of the 5 seconds that follow, more than 4 have
    // to reach the game.
    drive("key Escape\n wait 5\n expect-lacks /labels Test video\n expect-lacks /panels ExitGamePanel");
    EXPECT_GT(gameSeconds(), before + 4);
    EXPECT_EQ(timesLogged("VideoAdCallBack"), 0);

    // Left to run, the second video pays. Both count as started, one as finished.
    TarviSDK::ShowVideoAd("test");
    drive("wait 5");
    EXPECT_EQ(timesLogged("VideoAdCallBack"), 1);
    EXPECT_EQ(timesLogged("startads"), 2);
}

TEST_F(Desktop, ScriptsChooseHowItAnswers) {
    // The first video is asked for while nothing answers, the second once the host answers by
    // itself. The two requests bring a single callback, between 0.4 and 0.6 seconds after the
    // second.
    drive("host answers manual");
    TarviSDK::ShowVideoAd("test");
    drive("wait 1\n host answers auto");
    TarviSDK::ShowVideoAd("test");
    drive("wait 0.4");
    EXPECT_EQ(timesLogged("VideoAdCallBack"), 0);
    drive("wait 0.2");
    EXPECT_EQ(timesLogged("VideoAdCallBack"), 1);

    // Without a video to show, the player gets a warning instead. A closed store refuses a product
    // that is otherwise for sale.
    drive("host video none\n host store closed");
    TarviSDK::ShowVideoAd("test");
    drive("expect-has /panels wubWarnUI");
    EXPECT_FALSE(TarviSDK::checkpaystate("veltmark.libao1"));
}

TEST_F(Desktop, TheCloudCopyRestoresALostLevel) {
    drive("set PassLevel 42");
    TarviSDK::facebooklogin();
    // The level is lowered after the login has made its copy and the game is started again, so the
    // 42 that comes back can't be a leftover in the save.
    drive("wait 0.5\n click HostDialog::Accept\n set PassLevel 1\n start");
    EXPECT_TRUE(TarviSDK::facebookloginstate());

    TarviSDK::getfbUserInfo();
    drive("wait 0.2\n expect-stored PassLevel 42");
    TarviSDK::facebooklogout();
    drive(R"(wait 0.1
             expect-stored DB_fbuserid "")");
    EXPECT_FALSE(TarviSDK::facebookloginstate());
}

TEST(HostFiles, LogsStayWithinTheirLimit) {
    const TemporaryFolder folder;
    const HostFiles files(folder.path());
    const std::string line(HostFiles::kLogLimit / 10, 'x');
    // Fifty lines of a tenth of the limit are five times the limit. The total is taken over all
    // files in the folder, whatever the older part of a log is called, and may reach twice the
    // limit, while the newest line must still be found under the log's own name.
    for (int i = 0; i < 50; ++i) files.appendToLog("log", line);
    files.appendToLog("log", "latest");

    std::uintmax_t total = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.path())) total += file.file_size();
    EXPECT_LE(total, 2 * HostFiles::kLogLimit);
    EXPECT_THAT(files.read("log"), HasSubstr("latest"));
}

// A save folder that the game leaves alone is only read: what the host writes lasts as long as the run.
struct WithASaveOutOfReach {
    // A directory with the save's name can't be read as a save, which makes the game leave the
    // folder alone.
    WithASaveOutOfReach() { std::filesystem::create_directory(home.path() + "/save.db"); }
    TemporaryFolder home;
};

class ALeftAloneFolder : protected WithASaveOutOfReach, public GameTest {
protected:
    ALeftAloneFolder()
        : GameTest({.home = WithASaveOutOfReach::home.path()}),
          listener_([this](LogLevel, std::string_view line) {
              heard_ += line;
              heard_ += '\n';
          }) {}

    std::string heard_;
    // Declared after heard_, which it writes to, so it is destroyed first. It begins to listen
    // once the GameTest base is built; what was logged before that is not heard.
    LogListener listener_;
};

TEST_F(ALeftAloneFolder, HasNothingWrittenInItAndItsNoticeLogsThePath) {
    drive("host answers auto\n start\n wait 1");
    (*TarviSDK::nativeSide)->call("fishlog", {std::string("an event")});
    drive("wait 0.5");
    // After a run with an event sent to the host, the folder must hold nothing but the obstacle
    // itself.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(home.path()))
        names.push_back(entry.path().filename().string());
    EXPECT_THAT(names, testing::ElementsAre("save.db"));

    // The listener missed the first launch, so the game is launched again to have the notice
    // logged. The log must name the real path, with no asterisk in its place.
    relaunch();
    drive("wait 0.5");
    EXPECT_THAT(heard_, HasSubstr("the game cannot read " + home.path() + "/save.db."));
    EXPECT_THAT(heard_, testing::Not(HasSubstr("cannot read *")));
}

}  // namespace
}  // namespace ostrel
