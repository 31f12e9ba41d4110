/*
 * Checks which keys do something, and for whom. PlayerKeysTest runs the game as a player has it
 * and presses nearly the whole keyboard on one screen after another, comparing the save and the
 * board before and after. DeveloperKeysTest switches the debug option on and checks what the same
 * keys then do at home, in panels and in a level. TarviSDK::autorun, which the A key can switch
 * on, is shared by the whole game, so several tests look at it or reset it.
 */
#include <map>

#include "board/level.h"
#include "home/cat/cat.h"
#include "platform/bridge.h"
#include "platform/social/leaderboard.h"
#include "play/level_display.h"
#include "support/panel_fixture.h"

namespace ostrel {
namespace {

using testing::Contains;
using testing::Not;

class PlayerKeysTest : public PanelsTest {
protected:
    static std::map<std::string, Settings::Value> save() {
        // A copy, so that writes made after it was taken can't change the snapshot it is compared
        // with.
        return {settings().all().begin(), settings().all().end()};
    }

    void expectNoKeyToMatter(std::string_view screen) {
        // The wait lets a screen finish opening, so that what it stores by itself is not blamed on
        // a key. Escape is not among the keys pressed, because it has a meaning for players too.
        wait(4);
        const auto before = save();
        const Json board = state()["board"];
        for (char letter = 'A'; letter <= 'Z'; ++letter) drive(fmt::format("key {}", letter));
        for (int digit = 0; digit <= 9; ++digit) drive(fmt::format("key {0}\n key Keypad {0}", digit));
        drive("key Space\n key Return\n key Backspace\n key Tab\n key Delete\n key Left\n key F1\n wait 1");
        EXPECT_EQ(save(), before) << screen;
        EXPECT_EQ(state()["board"], board) << screen;
        EXPECT_FALSE(TarviSDK::autorun) << screen;
    }
};

TEST_F(PlayerKeysTest, NoKeyChangesTheSaveOnAnyScreen) {
    // The save already asks for the debug overlay. Without the debug option that must have no
    // effect, which the checks for missing buttons further down rely on.
    drive("set fishgame 1\n set gamedebug \"1\"\n set pigbk 300\n start");
    expectNoKeyToMatter("title");
    drive("start");
    goHome(40);
    expectNoKeyToMatter("home");
    for (const char* panel :
         {"BuyGoldPanel",    "BuyLovePanelUI", "PayNoadsPanel",  "HotGift1Pane",    "HotGift2Pane",
          "BuyJingZhuPanel", "pigbkPanel",     "PhbNamePanel",   "SaveLoginPanel",  "FailPanel",
          "SettingPanel",    "SkipGKPanel",    "HaoPing1Pane",   "ExitGamePanel",   "LanguagePanel",
          "PlayPanel",       "CatPanel",       "SignDayPanel",   "FreeRewardPanel", "CrownPanel",
          "StarMapPanel",    "RenwuPanel",     "huodong100Panel"}) {
        MyUiManager::OpenUIWindow(panel);
        expectNoKeyToMatter(panel);
        // Each panel is closed before the next one opens, so that keys meet one panel at a time.
        MyUiManager::CloseUI(panel);
    }
    for (int page = 1; page <= 5; ++page) {
        drive(fmt::format("click MainBtn::OnClickBtn {}", page));
        expectNoKeyToMatter("a page");
    }
    enterLevel(3);
    expectNoKeyToMatter("level");
    EXPECT_THAT(buttons(), Not(Contains("GameDebug::Win")));
    // The pause menu is the other place where the overlay's switch could show up.
    drive("key Escape");
    expectNoKeyToMatter("pause");
    EXPECT_THAT(buttons(), Not(Contains("GameUI::clickdebugshow1")));
}

class DeveloperKeysTest : public PanelsTest {
protected:
    DeveloperKeysTest() : PanelsTest({.debug = true}) {}

    // Counts the pieces on the board that are more than plain ones.
    static int specials() {
        return static_cast<int>(
            std::ranges::count_if(findLive<Obj>(), [](auto piece) { return piece->isSpecial(); }));
    }
};

TEST_F(DeveloperKeysTest, TypingANameIsSafe) {
    goHome(9);
    // The name contains letters and a space that are developer keys elsewhere: A starts the
    // autoplay in a level, and Space wipes the save at home. While a text field has the keyboard
    // they must be nothing but text, so level 9 is kept.
    drive(R"(click MainBtn::OnClickBtn 5
             wait 0.5
             type A Salk
             key Return
             expect-stored PhbName1 "A Salk"
             expect-stored PassLevel 9)");
    EXPECT_FALSE(TarviSDK::autorun);
}

TEST_F(DeveloperKeysTest, AtHome) {
    goHome(40);
    // L takes a life and K gives one: 5 - 2 + 1 = 4.
    drive("key L\n key L\n key K");
    EXPECT_EQ(lives(), 4);
    drive("key P");
    EXPECT_EQ(findLive<PhbItem>().size(), 50);

    // The open panel decides what a letter means: A fills the piggy bank here and acts on the cat
    // in CatPanel. That's why the first panel is closed before the second opens.
    MyUiManager::OpenUIWindow("pigbkPanel");
    drive("key A\n expect-has /labels 1000/10000\n key S\n expect-stored pigbk 0");
    MyUiManager::CloseUI("pigbkPanel");

    MyUiManager::OpenUIWindow("CatPanel");
    const int food = UserData::DB_CatFoodCount.get();
    drive("key A\n key D\n key C");
    EXPECT_EQ(UserData::DB_CatFoodCount.get(), food + 2);
    EXPECT_EQ(MySkin::worn(OutfitKind::Clothes), 2);
    drive("key E");
    EXPECT_EQ(MySkin::worn(OutfitKind::Clothes), 3);

    // Space clears the save, so this has to come last.
    drive("key Space\n expect-stored PassLevel null");
}

TEST_F(DeveloperKeysTest, TapModesChangePiecesAndCostNoMove) {
    using enum SkillType;
    for (const auto& [key, kind] : {std::pair{"H", H_SKILL},
                                    {"V", V_SKILL},
                                    {"L", L_SKILL},
                                    {"T", T_SKILL},
                                    {"C", C_SKILL},
                                    {"X", X_SKILL}}) {
        // A fresh level for each key, so that neither the piece nor the mode left by the last one
        // counts. The tap changes the piece at once and leaves all 20 moves.
        enterLevel(3);
        drive(fmt::format("key {}\n tap 0 0\n wait 1", key));
        EXPECT_EQ(piece({0, 0}).data.skillType, kind) << key;
        EXPECT_EQ(movesLeft(), 20);
    }
    enterLevel(3);
    // D pressed twice is off again, and D followed by Y changes nothing either, so both taps leave
    // the row as it was. A single D then empties the tapped place, shown as o.
    drive("key D\n key D\n tap 2 0\n wait 1\n key D\n key Y\n tap 2 0\n wait 1");
    EXPECT_EQ(row(2), "CDAB");
    drive("key D\n tap 2 0\n wait 1");
    EXPECT_EQ(row(2), "oDAB");

    // The same key starts the autoplay, which is not wanted here.
    drive("key A");
    // Switching the autoplay off leaves the other effect of A: swapped pieces stay where they are
    // put, and the swap costs no move.
    TarviSDK::autorun = false;
    drive("swap 0 0 0 1\n wait 1");
    EXPECT_EQ(row(0), "CDDA");
    EXPECT_EQ(movesLeft(), 20);
}

TEST_F(DeveloperKeysTest, InALevel) {
    enterLevel(103);
    enterLevel(3);
    drive("key N\n key E\n expect-stored CrownNumber 3\n key Keypad 0\n expect /board/moves 1");
    EXPECT_EQ(specials(), 1);
    enterLevel(3);
    // The count of lost games is set by hand first, so that the 0 after W shows that the win
    // cleared it.
    drive(
        "key M\n expect /board/moves 1\n set losegame 4\n key W\n expect /board/won true\n expect-stored "
        "losegame 0");
    EXPECT_EQ(specials(), 1);

    // The steps follow on from each other, starting at level 3: 8 and 7 move by 100, 5 and 4 by
    // 10, 2 and 1 by one. From 3, ten back would be -7, which stops at level 1, and a further step
    // stays there.
    for (const auto& [key, level] :
         {std::pair{8, 103}, {7, 3}, {5, 13}, {2, 14}, {1, 13}, {4, 3}, {4, 1}, {1, 1}}) {
        drive(fmt::format("key Keypad {}\n wait 0.5", key));
        EXPECT_EQ(GameUI::instance->nowplaylevel, level);
    }
}

TEST_F(DeveloperKeysTest, TheAutoplayGoesOnFromWonLevelsAndFromHopelessOnes) {
    // A board this small leaves the autoplay stuck. It's still on level 21 after 200 seconds, and
    // within another 120 it has given up on it and gone past 23. The stored progress must keep
    // pace with the level being played.
    play("level 21\nboard\n  CDAB\n  AABC\n  DCDA");
    drive("key A\n wait 200");
    EXPECT_EQ(LevelManager::level(), 21);
    wait(120);
    EXPECT_GT(LevelManager::level(), 23);
    EXPECT_EQ(UserData::DB_PassLevel.get(), LevelManager::level());
}

}  // namespace
}  // namespace ostrel
