// A new player's first eight days, by pointer alone, against a ledger that is kept by the rules.
#include <map>

#include "data/user_data.h"
#include "home/home_fixture.h"
#include "home/small_levels.h"
#include "play/level_play.h"

namespace ostrel {
namespace {

// Sixty levels over eight days come to seven or eight a day. Changing either number also changes
// the counts of opened boxes at the end of the test.
constexpr int kDays = 8;
constexpr int kLevels = 60;
constexpr int kSecondsPerDay = 86'400;
// This level is placed as one that cannot be won; after the loss a winnable one takes its place.
constexpr int kLevelLostOnce = 27;

// By the keys of the save.
using Amounts = std::map<std::string, int>;

// What a box is made to contain and what the ledger expects of it. The rows and the prizes state
// the same thing twice and must be changed together.
struct Box {
    const char* table;
    const char* rows;
    const char* panel;
    Amounts prizes;
};

// Each slot has a single row, so nothing is left to chance. The three boxes pay 101, 203 and 407
// coins, so a mix-up between them shows in the balance.
const Box kStarBox{"DataStarBox",
                   "a|1|Coins|0|101|1\nb|2|Hammer|1|1|1\nc|3|Bomb|4|2|1",
                   "StarBoxPanel",
                   {{"Coin", 101}, {"PropsSkill0", 1}, {"PlayPropsSkill0", 2}}};
const Box kLevelBox{"DataLevelBox",
                    "a|1|Coins|0|203|1\nb|2|Anchor|2|1|1\nc|3|Shuffle|13|3|1",
                    "LevelBoxPanel",
                    {{"Coin", 203}, {"PropsSkill1", 1}, {"PropsSkill12", 3}}};
const Box kKeyBox{"DataKeyBox",
                  "a|1|Coins|0|407|1\nb|2|Torpedo|3|2|1\nc|3|Rocket|5|1|1",
                  "KeyBoxPanel",
                  {{"Coin", 407}, {"PropsSkill2", 2}, {"PlayPropsSkill1", 1}}};

// The game's own table. Timed boosters are no balance, and are left out.
const std::array<Amounts, 7> kSignIns{{{{"Coin", 100}},
                                       {{"PlayPropsSkill1", 1}},
                                       {{"Coin", 200}},
                                       {{"PropsSkill0", 1}},
                                       {},
                                       {{"PropsSkill2", 1}},
                                       {{"Coin", 500}, {"PropsSkill1", 1}}}};

// Plays the game through its buttons and keeps a second set of books beside it. Each action that
// should change a balance is also entered in the ledger, which is worked out from the rules and
// not read back from the save, apart from a level's coins. audit then compares the two. The level
// in the ledger also steers the play, so a missed entry leads the later steps astray.
class FirstWeekTest : public HomeScreenTest {
protected:
    void launchOn(int day) {
        const auto morning = SimulatedClock::kDefaultStart + std::int64_t{day} * kSecondsPerDay;
        const std::int64_t now = localMilliseconds() / 1000;
        // Skips to the same time of day whatever time the play so far has taken. This comes before
        // the relaunch so that the game starts on the new date.
        driver.clock().skip(static_cast<double>(morning - now));
        relaunch();
        for (const Box* box : {&kStarBox, &kLevelBox, &kKeyBox}) writeTable(box->table, box->rows);
        // Nine levels are placed, the current one and eight more. The second day, for instance,
        // wins levels 8 to 15 and ends at the start panel of 16.
        for (int number = level(); number <= level() + kLevels / kDays + 1; ++number) {
            placeSmallLevel(driver, number, number == kLevelLostOnce ? Ending::Loss : Ending::Win);
        }
        drive("wait 2");
    }

    // From the start panel, or from within the level, to the start panel of the next.
    void winLevel() {
        // The very first level is already running, so there is no start panel to go through.
        if (offers("PlayPanel::ClickPlay")) press("PlayPanel::ClickPlay", 2);
        if (level() == kLevelLostOnce) loseAndRetry();
        playTo("won", "wubWinPanel::Click");
        // Read while the win is still on the screen, before a click moves the game on.
        const int coins = GameManager::gameEndData->coin;
        EXPECT_TRUE(shows(fmt::format("+{}", coins)));
        // Every twelfth level is claimed with the video, which doubles the coins.
        const bool doubled = level() % 12 == 0;
        press(doubled ? "wubWinPanel::ClickAds" : "wubWinPanel::Click", 3.5);
        // From here on level() is the next level, since the win has been entered.
        bookWin(doubled ? 2 * coins : coins);

        // A win brings 3, so the box is due after seven wins with 21, and the one above 20 is
        // lost.
        if (ledger["StarBoxCount"] >= 20) {
            press("StarBox::ClickStarReward");
            ledger["StarBoxCount"] = 0;
            // The later boxes are opened a second time by video, the earlier ones are just closed.
            open(kStarBox, level() > kLevels / 2);
        }
        getToStartPanel();
        EXPECT_TRUE(shows(fmt::format("Level {}", level())));
    }

    void goHome() { press("PlayPanel::ClickBack", 3); }

    void signIn(int day) {
        // The third and sixth days sign in by video and get the prize twice.
        const bool byVideo = day % 3 == 2;
        press("LevelSceneUI::ClickSignUI");
        press(byVideo ? "SignDayPanel::ClickAdsSignBtn" : "SignDayPanel::ClickSignBtn", 3);
        // The week starts over: day 7, the eighth sign-in, brings the first prize again and sets
        // SignNumber back to 1. The day counts sign-ins, so the day off before the last skips no
        // prize.
        book(kSignIns.at(day % 7), byVideo ? 2 : 1);
        ledger["SignNumber"] = day % 7 + 1;
        // On the second day two more panels have to be closed before the home screen is free.
        if (day != 1) return;
        press("HaoPing1Pane::Close");
        press("PlayPanel::ClickBack");
    }

    void openHomeBoxes() {
        // Goes by the ledger's mark, which starts at 10 and rises by 10 with each box, so boxes
        // that have piled up are opened one after the other.
        while (level() >= ledger["LevelBoxPassNumber"]) {
            press("LevelBox::Click");
            ledger["LevelBoxPassNumber"] += 10;
            open(kLevelBox, false);
            press("PlayPanel::ClickBack");
        }
        if (ledger["KeyBoxCount"] >= 10) {
            press("KeyBox::Click");
            openKeyBox();
        }
    }

    void startKeyHunt() {
        press("LevelSceneUI::OpenKeyActive");
        // The hunt begins with one key in the box; each win adds another until the box is opened.
        ledger["KeyBoxCount"] = 1;
        huntingKeys_ = true;
    }

    void restoreWhatIsAffordable() {
        // The five steps of the first map cost 3, 6, 9, 12 and 15 stars, 45 together. The next map
        // starts at 13.
        const auto price = [this] { return 3 * ledger["NowMapLevel"] + 10 * ledger["NewMapID"] + 3; };
        while (ledger["NewStar"] >= price()) {
            press("LevelSceneUI::ClickOpenStarMapPanel");
            press("starMap1obj::clicks", 7);
            // The price is worked out before book changes the step it depends on.
            book({{"NewStar", -price()}, {"NowMapLevel", 1}});
            // Five steps finish a map. Only then is there a box to open and a next map to go to.
            if (ledger["NowMapLevel"] < 5) continue;
            press("LevelSceneUI::ClickOpenStarMapPanel");
            press("StarMapPanel::OpenBox");
            // This box pays the key box's prizes. openKeyBox also clears the keys and ends the
            // hunt, which is harmless to the books here because openHomeBoxes has already opened
            // the full key box that day.
            openKeyBox();
            press("LevelSceneUI::ClickOpenStarMapPanel");
            press("StarMapPanel::ClickUnMap", 3);
            // Takes the steps from 5 back to 0 for the new map.
            book({{"NewMapID", 1}, {"NowMapLevel", -5}});
        }
    }

    // Wins two levels, the second with the video, and gives up on the third.
    void playEvent() {
        // The event keeps its own level number, 1 at the first visit and 3 at the second, because
        // the lost level does not count.
        const int first = ledger["myhdlevelindex"];
        for (int i = 0; i < 3; ++i)
            placeSmallLevel(driver, first + i, i < 2 ? Ending::Win : Ending::Loss, true);
        press("LevelSceneUI::clickhuodong100");
        press("huodong100Panel::clickPlay", 2);
        for (const char* button : {"huodong100winPanel::clickContinue", "huodong100winPanel::clickreard2"}) {
            playTo("won", button);
            press(button, 3);
        }
        playTo("lost", "LoseBuyStepPanel::ClickClose");
        press("LoseBuyStepPanel::ClickClose");
        press("huodong100losePanel::clickcloseandexit", 3);
        // One tin for the first win and three for the second. No life is entered for the loss, so
        // the audit that follows would notice if one were taken.
        book({{"myhdlevelindex", 2}, {"CatFoodCount", 1 + 3}});
    }

    void press(const std::string& handler, double seconds = 1) {
        drive(fmt::format("click {}\n wait {}", handler, seconds));
    }
    // Uses at(), so a key that is missing from the opening balances throws instead of starting a
    // new entry unnoticed.
    void book(const Amounts& changes, int times = 1) {
        for (const auto& [key, amount] : changes) ledger.at(key) += amount * times;
    }
    void audit() {
        for (const auto& [key, amount] : ledger) {
            // A key that the game has not stored yet counts as its opening balance.
            EXPECT_EQ(settings().getInt(key, opening_.at(key)), amount) << key << " at level " << level();
        }
        EXPECT_EQ(UserData::DB_SelectLevel.get(), level());
        EXPECT_EQ(UserData::GetUserLoveCount(), lives_);
    }
    int level() const { return ledger.at("PassLevel"); }

private:
    // Waits for the button for up to 60 seconds, as the end of a level takes a varying time, and
    // then one second more before it is clicked.
    void playTo(const char* result, const std::string& button) {
        EXPECT_EQ(drive("autoplay")["result"], result) << "level " << level();
        for (int second = 0; second < 60 && !offers(button); ++second) drive("wait 1");
        drive("wait 1");
    }

    // A loss takes one life and ends the row of wins. The level has to be replaced before the
    // restart, or the second try would be lost as well.
    void loseAndRetry() {
        playTo("lost", "LoseBuyStepPanel::ClickClose");
        press("LoseBuyStepPanel::ClickClose");
        dismissPrompts();
        ledger["CrownNumber"] = 0;
        EXPECT_EQ(UserData::GetUserLoveCount(), --lives_);
        placeSmallLevel(driver, level(), Ending::Win);
        press("LosePanel::ClickReStart", 3);
    }

    void bookWin(int coins) {
        book({{"Coin", coins}, {"FishCoin", 50}, {"NewStar", 1}, {"StarBoxCount", 3}, {"pigbk", 100}});
        // level() is still the level just won here, so the win of level 21 is the first to add a
        // crown. PassLevel goes up in the same call.
        book(
            {{"CrownNumber", level() > 20 ? 1 : 0}, {"KeyBoxCount", huntingKeys_ ? 1 : 0}, {"PassLevel", 1}});
        // Now level() is already the next one: the win of level 34 is the first to bring these
        // 200.
        if (level() >= 35) book({{"JingZhuCoinCount", 200}});
    }

    void getToStartPanel() {
        if (offers("UnlockPanel::Close")) {
            // Each unlock gives five of its item. The panels come in the order of unlocks_, and a
            // fifth one would make at() throw.
            book({{unlocks_.at(unlocked_++), 5}});
            press("UnlockPanel::Close");
        }
        dismissPrompts();
        // On reaching this one level the start panel introduces the boosters behind a mask, and
        // gives one of each.
        if (level() != UserData::GetPlayPropsOpenLevel()) return;
        press("PlayPanel::CloseMask");
        book({{"PlayPropsSkill0", 1}, {"PlayPropsSkill1", 1}, {"PlayPropsSkill2", 1}});
    }

    // The rating prompt and the offers come partly by chance.
    void dismissPrompts() {
        for (const char* close : {"HotGift1Pane::Close", "HotGift2Pane::Close", "HaoPing1Pane::Close"}) {
            // Each prompt is closed if it is there, so the books do not depend on chance.
            if (offers(close)) press(close);
        }
    }

    // The same routine serves all three boxes. The first draw is claimed by a click; after that
    // the panel is either closed or opened again by video, which pays the fixed prizes a second
    // time. Both draws count as one box in opened.
    void open(const Box& box, bool withVideo) {
        press(fmt::format("{}::ClickOpenBox", box.panel), 4.5);
        press("BoxPanelBase::ClickClaim");
        press(fmt::format("{}::{}", box.panel, withVideo ? "ClickOpenBox_Free" : "Close"), withVideo ? 6 : 1);
        book(box.prizes, withVideo ? 2 : 1);
        ++opened[box.panel];
    }

    void openKeyBox() {
        open(kKeyBox, false);
        ledger["KeyBoxCount"] = 0;
        huntingKeys_ = false;
    }

    // Serves twice: as the first state of the ledger, and in audit as the value of keys that are
    // not in the save yet. Amounts that the test should follow must be listed here.
    const Amounts opening_{{"PassLevel", 1},        {"Coin", 2000},
                           {"FishCoin", 800},       {"NewStar", 0},
                           {"CatFoodCount", 0},     {"pigbk", 0},
                           {"JingZhuCoinCount", 0}, {"StarBoxCount", 0},
                           {"KeyBoxCount", 0},      {"LevelBoxPassNumber", 10},
                           {"CrownNumber", 0},      {"SignNumber", 0},
                           {"myhdlevelindex", 1},   {"NewMapID", 0},
                           {"NowMapLevel", 0},      {"PropsSkill0", 0},
                           {"PropsSkill1", 0},      {"PropsSkill2", 0},
                           {"PropsSkill12", 0},     {"PlayPropsSkill0", 0},
                           {"PlayPropsSkill1", 0},  {"PlayPropsSkill2", 0}};
    const std::array<const char*, 4> unlocks_{"PropsSkill0", "PropsSkill2", "PropsSkill1", "PropsSkill12"};
    int unlocked_ = 0;
    int lives_ = UserData::iLoveMaxAll + 1;  // the first level takes none, and its win gives one
    bool huntingKeys_ = false;

protected:
    // Copies opening_, which must stay declared above it, since members are initialised in the
    // order of their declaration.
    Amounts ledger = opening_;
    Amounts opened;
};

TEST_F(FirstWeekTest, SixtyLevelsOverEightDaysKeepEveryBalance) {
    // Stops at the first failure, because each day builds on the balances of the one before.
    for (int day = 0; day < kDays && !HasFailure(); ++day) {
        SCOPED_TRACE(fmt::format("day {}", day + 1));
        // The player takes a day off before the last.
        const bool last = day == kDays - 1;
        // The eighth day is launched as day 8 instead of 7, which leaves a gap of one day. The
        // welcome panel with its 300 coins belongs to that gap.
        launchOn(last ? day + 1 : day);
        if (last) {
            press("welcome::clickclaim", 3);
            book({{"Coin", 300}});
        }
        // The very first launch goes straight into a level.
        if (day > 0) press("LevelSceneUI::ClcikOpenPlayUI");
        // Whole-number division sets the last level of each day: 7, 15, 22, 30, 37, 45, 52 and 60.
        while (level() <= (day + 1) * kLevels / kDays && !HasFailure()) {
            winLevel();
            audit();
        }
        goHome();
        signIn(day);
        // The home boxes come before the restoring, so that a full key box is emptied before a
        // finished map opens its own.
        openHomeBoxes();
        restoreWhatIsAffordable();
        // Started on the fourth day with one key: seven wins on the fifth day and eight on the
        // sixth bring 16, and the box is opened then.
        if (day == 3) startKeyHunt();
        if (day == 2 || day == 6) playEvent();
        audit();
        EXPECT_TRUE(shows(std::to_string(ledger["Coin"])));
    }
    EXPECT_EQ(level(), kLevels + 1);
    EXPECT_EQ(ledger["NewMapID"], 1);
    // Sixty wins fill the star box after every seventh, which makes 8. The level boxes are those
    // at 10 to 60, which makes 6. The key box's prizes come once from the hunt and once from the
    // finished map.
    EXPECT_EQ(opened, (Amounts{{"StarBoxPanel", 8}, {"LevelBoxPanel", 6}, {"KeyBoxPanel", 2}}));
}

}  // namespace
}  // namespace ostrel
