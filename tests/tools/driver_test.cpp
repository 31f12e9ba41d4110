/*
 * Feeds the driver text commands and checks what it answers, what it refuses and which clicks
 * arrive. The game tests build on GameTest: drive() takes a script of one or more commands, and
 * refusal() takes a single command that must fail. Checks are mostly commands as well, so one
 * script both acts and verifies. The last two tests do without the fixture: one uses a Driver that
 * has not launched, the other parses command lines.
 */
#include <gmock/gmock.h>

#include "drive/command_line.h"
#include "engine/core/files.h"
#include "engine/engine.h"
#include "support/game_fixture.h"
#include "support/source_tree.h"

namespace ostrel {
namespace {

using testing::HasSubstr;

class Driving : public GameTest {
protected:
    // A button in a scene of its own, which notes its clicks.
    Node& addButton(int id, Vec2 at) {
        // The first button opens the empty scene and makes the canvas; later ones join that
        // canvas.
        if (!canvas_) {
            enterEmptyScene();
            canvas_ = createCanvas("Canvas", 0);
        }
        Node& node = canvas_->addChild("Button", at).setSize({100, 100});
        node.add<Button>(ClickHandler{"Test::Click", [this, id] { clicks.push_back(id); }});
        return node;
    }

    std::vector<int> clicks;

private:
    Ref<Node> canvas_;
};

TEST_F(Driving, ClicksCountOnlyVisibleButtonsAndNeverGoThroughACover) {
    addButton(1, {0, 0}).setActive(false);
    addButton(2, {2000, 0});
    addButton(3, {0, 200}).setAlpha(0);
    addButton(4, {-200, 0});
    Node& last = addButton(5, {200, 100});
    drive(R"(expect /buttons ["Test::Click", "Test::Click"]
             click Test::Click
             click Test::Click 2
             press 560 540)");
    // Only buttons 4 and 5 are listed. A click without a number takes the first of them, 4; number
    // 2 takes 5; and the press at 560 540 lands on 5 again.
    EXPECT_EQ(clicks, (std::vector{4, 5, 5}));

    refusal("click Test::Click 3");
    // The cover is added after the buttons under the same parent and fills it, so it lies over
    // them and takes the pointer.
    last.parent()->addChild("Cover").fillParent().setBlocksPointer(true);
    EXPECT_THAT(refusal("click Test::Click"), HasSubstr("covered"));
}

TEST_F(Driving, AReplacedLevelDoesNotInheritTheTutorial) {
    writeAsset("lc/l_1.data", readDataFile("lc/l_21.data").value_or(""));
    // The relaunch comes after the write, so that the new run starts with level 21's data in place
    // of level 1's.
    relaunch();
    drive("level 1\n wait 3\n expect-lacks /buttons GuideUI::Skip\n expect-stored guidel1 null");
}

TEST_F(Driving, SettlingWaitsForASpeechToArriveAndForAPanelToLeave) {
    drive(fmt::format(R"(source {0} 4
             settle
             click GuideUI::ClickNextStepIE
             settle
             swap 3 2 2 2
             expect /board/moves 4
             source {0} 3
             settle
             click TimeGuidePanel::ClickContinue
             settle
             swap 3 2 2 2
             settle
             expect /panels ["TimewinPanel"])",
                      sourcePath("tests/scenarios/around_a_level.levels")));
}

TEST_F(Driving, StateListsWhatHappenedSinceTheLastOne) {
    state();
    logError("on purpose");
    drive("native androidlog two words\n expect /errors/0 on purpose");
    // The first state() clears the lists, so this one holds just the call and the error made
    // since. The expect before it did not use them up, but after it both lists are empty.
    const Json first = state();
    EXPECT_THAT(first["calls"][0][1].get<std::string>(), HasSubstr("values:two words|"));
    EXPECT_EQ(first["errors"].size(), 1U);
    drive("expect /errors []\n expect /calls []");
    expectError("on purpose");
}

TEST_F(Driving, BadCommandsAreRefused) {
    for (const char* command :
         {"dance", "wait", "wait -1", "wait soon", "wait 1 2", "set Coin", "set Coin [1]",
          "set Coin 9999999999", "native noSuchCallback", "host video maybe", "expect /scene Elsewhere",
          "expect /nothing 1", "expect-has /panels Missing", "expect-lacks /scene x",
          "expect-stored Coin 1"}) {
        refusal(command);
    }
}

TEST(DriverBeforeLaunch, ReachesTheSaveAndNothingElse) {
    Driver driver;
    EXPECT_EQ(driver.execute(R"(set CatName "Sir Fluff")")["ok"], true);
    EXPECT_EQ(driver.execute("get CatName")["value"], "Sir Fluff");
    // A key that was not set reads as null.
    EXPECT_EQ(driver.execute("get Coin")["value"], nullptr);
    EXPECT_EQ(driver.execute("state")["ok"], true);
    for (const char* command : {"wait 1", "press 1 1", "key A", "click home::click", "native showtip x"}) {
        EXPECT_EQ(driver.execute(command)["ok"], false) << command;
    }
}

TEST(DriveCommandLine, ReadsTimesAndSizes) {
    const DriveCommandLine line =
        parseDriveCommandLine(splitWords("--time 2026-03-02T10:00:01 --size 600x800 a.drive"));
    // The time given is one second past the default start.
    EXPECT_EQ(line.options.time, SimulatedClock::kDefaultStart + 1);
    EXPECT_EQ(line.options.size, (Vec2{600, 800}));
    EXPECT_EQ(line.script, "a.drive");
    for (const char* bad :
         {"--time 2026-02-30T10:00:00", "--time 2026-03-02", "--size 0x5", "--seed", "--fast"}) {
        EXPECT_THROW(parseDriveCommandLine(splitWords(bad)), Error) << bad;
    }
}

}  // namespace
}  // namespace ostrel
