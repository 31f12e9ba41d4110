/*
 * Opens the win screen on prepared results and checks what a claim pays and which panel follows.
 * The win helper enters a level, fills in the shared GameUI and GameManager state and shows the
 * panel; tests then click through it and read the stored purses and the open panels. Saved data
 * carries over between wins within a test, so cases reset or rely on it on purpose.
 */
#include "play/panels/win_screen.h"

#include "board/level.h"
#include "data/utilities.h"
#include "play/level_display.h"
#include "play/level_play.h"
#include "support/panel_fixture.h"

namespace ostrel {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Blank panels that only record being opened. The panel list reports them by their type names, so
// these must match the names that the tests expect.
class UnlockPanel final : public BlankPanel {};
class HaoPing1Pane final : public BlankPanel {};
class HotGift1Pane final : public BlankPanel {};
class StarBoxPanel final : public BlankPanel {};

class WinScreenTest : public PanelsTest {
protected:
    // As the win sequence leaves things.
    void win(int level, int prize, GameEndState state = GameEndState::Win) {
        // Has to come first: the lines below need the GameUI that entering a level creates.
        enterLevel(level);
        UserData::DB_PassLevel.set(level + 1);
        GameUI::instance->isWin = true;
        GameManager::gameEndState = state;
        GameManager::gameEndData = GameEndData{.coin = prize, .key = 1};
        wubWinPanel::showOn(GameUI::instance->node());
        wait(0.5);
    }
    // Marks the unlock notices as already given, so that none comes between the claim and the next
    // panel.
    static void announceAllBoosters() {
        using enum PropsSkillType;
        for (const auto booster : {PropsSkill_0, PropsSkill_1, PropsSkill_2, PropsSkill_3}) {
            UserData::DB_PropsSkill_OpenState_UI(booster, true, true);
        }
    }
};

TEST_F(WinScreenTest, ClaimingPaysEveryPurseOnceAndLeadsToTheNextLevel) {
    announceAllBoosters();
    // A time ahead of now keeps the key event open, so the key of this win is counted.
    UserData::DB_WubKeyBoxLastTime.set(Ulti::GetCurrentSecond() + 1000);
    drive("set pigbk 9950\n host answers manual");
    win(26, 45);
    // The video answers only after the plain claim has been clicked. From 2000 coins the total
    // must be 2045, one prize of 45, neither doubled nor paid twice.
    drive(R"(click wubWinPanel::ClickAds
             click wubWinPanel::Click
             native VideoAdCallBack
             wait 2.5
             expect-stored Coin 2045
             expect-stored FishCoin 850
             expect-stored NewStar 1
             expect-stored StarBoxCount 3
             expect-stored KeyBoxCount 1
             expect-stored pigbk 10000
             expect-has /labels "Level 27")");
}

TEST_F(WinScreenTest, AReplayPaysLittleAndAVideoDoublesIt) {
    announceAllBoosters();
    // The 300 handed in is not what a replay pays: the screen shows +25, and the video makes it
    // 50, from 2000 to 2050.
    win(12, 300, GameEndState::Win2);
    drive("expect-has /labels \"+25\"\n click wubWinPanel::ClickAds\n wait 1");
    EXPECT_EQ(coins(), 2050);
    drive("expect-lacks /buttons wubWinPanel::Click");
}

TEST_F(WinScreenTest, AFullStarBoxWaitsForThePlayer) {
    MyUiManager::registerPanel<StarBoxPanel>();
    drive("set StarBoxCount 18");
    win(3, 30);
    // Three stars take the box from 18 to 21. Neither six seconds nor the back key may move the
    // screen on; the player has to close or open the box.
    drive("click wubWinPanel::Click\n wait 6\n key Escape\n expect-stored StarBoxCount 21");
    EXPECT_THAT(panels(), ElementsAre("wubWinPanel"));
    drive(
        "click wubWinPanel::StarClose\n expect-has /panels PlayPanel\n click PlayPanel::ClickBack\n wait 2");

    win(4, 30);
    drive("click wubWinPanel::Click\n wait 3\n click wubWinPanel::ClickStarBox");
    EXPECT_THAT(panels(), ElementsAre("StarBoxPanel"));
}

TEST_F(WinScreenTest, NoticesComeBeforeTheRatingAndThatBeforeAnOffer) {
    MyUiManager::registerPanel<UnlockPanel>();
    MyUiManager::registerPanel<HaoPing1Pane>();
    MyUiManager::registerPanel<HotGift1Pane>();
    const auto panelsAfterWinning = [this](int level) {
        // A full star box would hold the screen, so it is emptied before each win.
        drive("set StarBoxCount 0");
        win(level, 30);
        drive("click wubWinPanel::Click\n wait 2.5");
        std::vector<std::string> next = panels();
        std::erase(next, "wubWinPanel");
        // Closed so that the next win starts with a clear list. The unlock panel can still be
        // fetched afterwards to read its arguments.
        for (const std::string& name : next) MyUiManager::CloseUI(name);
        return next;
    };
    UserData::StartHot1();
    wubWinPanel::winCount = 29;

    UserData::DB_PropsSkill_OpenState_UI(PropsSkillType::PropsSkill_0, true, true);
    EXPECT_THAT(panelsAfterWinning(19), ElementsAre("UnlockPanel"));
    EXPECT_EQ(MyUiManager::GetUI<UnlockPanel>()->arguments.get<PropsSkillType>(0),
              PropsSkillType::PropsSkill_2);

    announceAllBoosters();
    // The same level as before: with no notice left to give, the rating takes its place.
    EXPECT_THAT(panelsAfterWinning(19), ElementsAre("HaoPing1Pane"));
    EXPECT_THAT(panelsAfterWinning(20), ElementsAre("PlayPanel", "HotGift1Pane"));
    EXPECT_THAT(panelsAfterWinning(21), ElementsAre("PlayPanel"));
    EXPECT_THAT(panelsAfterWinning(30), Contains("HaoPing1Pane"));
}

}  // namespace
}  // namespace ostrel
