// Plays the game's own tutorials as a newcomer would: by going where the hand points.
#include <fmt/format.h>

#include <algorithm>

#include "board/level_files.h"
#include "board/level_paths.h"
#include "data/level_counters.h"
#include "data/texts.h"
#include "data/user_data.h"
#include "drive/board_control.h"
#include "drive/on_screen.h"
#include "engine/engine.h"
#include "platform/bridge.h"
#include "play/level_display.h"
#include "play/tutorial.h"
#include "play/tutorial_hand.h"
#include "resolution/board_view.h"
#include "support/game_fixture.h"

namespace ostrel {
namespace {

using namespace board_view;

constexpr int kDeals = 5;  // of the pieces that a level leaves to chance
constexpr double kUntilTutorial = 2.6;
constexpr double kReadingSeconds = 0.6;
constexpr double kAfterStep = 0.6;

class TutorialsTest : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        TarviSDK::LevelLineStr = GetParam();
    }

    void start(int number) {
        UserData::DB_PassLevel.set(number);
        drive(fmt::format("set guidel{} 0", number));
        startLevel(driver, number);
    }

    void playToTheEnd() {
        driver.wait(kUntilTutorial);
        const std::vector<GuideStep> script =
            readGuideScript(MyData::LoadGuideData_Text(LevelManager::level()), rows(), cols());
        ASSERT_FALSE(script.empty());
        for (int shown = 1; const GuideStep& step : script) {
            SCOPED_TRACE(step.text);
            driver.wait(step.delay + kReadingSeconds);
            ASSERT_NE(GuideUI::running(), nullptr);
            ASSERT_EQ(GuideUI::running()->stepNumber, ++shown);
            drive(fmt::format("expect-has /labels \"{}\"", translate(step.text)));
            ASSERT_NO_FATAL_FAILURE(obey(step));
            driver.wait(kAfterStep);
        }
        EXPECT_FALSE(GuideUI::isGuideIng);
        settleBoard(driver);
        EXPECT_EQ(boardFaults(), "");
        EXPECT_FALSE(GameUI::instance->isWin);
    }

private:
    void obey(const GuideStep& step) {
        if (step.type == "2") {
            drive("click GuideUI::ClickNextStepIE");
            return;
        }
        if (step.type == "11") return driver.tap(camera().toScreen(centreOf({0, 0})));

        const std::vector<Ref<GuideHandPoint>> hands = findLive<GuideHandPoint>();
        ASSERT_EQ(hands.size(), 1u);
        const Vec2 hand = hands.front()->node().worldPosition();
        const std::vector<Cell> cells = cellsMarked(step, step.type == "6" ? "1" : "2");
        const int moves = DataManager::alreadyMoveStep;
        if (cells.size() == 2) {
            EXPECT_LT(distance(hand, (centreOf(cells[0]) + centreOf(cells[1])) / 2), 0.01f);
            swapCells(driver, cells[0], cells[1]);
        } else {
            driver.tap(camera().toScreen(hand));
        }
        // A swap that is refused also ends its step, but teaches nothing.
        if (!cells.empty()) ASSERT_EQ(*DataManager::alreadyMoveStep, moves + 1);
        if (step.type == "14") drive("wait 1\n click Skill4Panel::ClickOKUseSKill");
    }

    static std::vector<Cell> cellsMarked(const GuideStep& step, std::string_view mark) {
        std::vector<Cell> cells;
        for (const Cell cell : level().cells()) {
            if (step.marks.contains(cell) && step.marks[cell] == mark) cells.push_back(cell);
        }
        return cells;
    }
};

TEST_P(TutorialsTest, EveryOneCanBeFollowedToItsEnd) {
    int played = 0;
    for (int number = 1; number <= level_paths::kLastFile; ++number) {
        if (MyData::LoadGuideData_Text(number).empty()) continue;
        SCOPED_TRACE(fmt::format("level {}", number));
        for (int deal = 0; deal < kDeals; ++deal) {
            start(number);
            playToTheEnd();
            ++played;
        }
    }
    EXPECT_GT(played, 0);
}

TEST_P(TutorialsTest, AnEagerPlayerCannotSpoilTheBoardBeforeTheFirstStep) {
    start(1);
    driver.wait(1.5);
    swapCells(driver, {3, 3}, {4, 3});
    EXPECT_EQ(*DataManager::alreadyMoveStep, 0);
    playToTheEnd();

    // Armed already, the hammer would be put away by the press that the tutorial asks for.
    start(UserData::GetPropsOpenLevel(PropsSkillType::PropsSkill_0));
    drive("wait 1.5\n click PropsSkill::ClickPropsSkill");
    playToTheEnd();
}

INSTANTIATE_TEST_SUITE_P(Lines, TutorialsTest, testing::Values("A", "B", "C"),
                         [](const auto& line) { return std::string(line.param); });

}  // namespace
}  // namespace ostrel
