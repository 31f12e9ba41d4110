// Plays the game's own tutorials as a newcomer would: by going where the hand points.
#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <optional>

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
#include "specials/booster_bar.h"
#include "support/game_fixture.h"

namespace ostrel {
namespace {

using namespace board_view;

// Each deal is a new start of the level, so a tutorial has to work with whatever pieces come.
constexpr int kDeals = 5;  // of the pieces that a level leaves to chance
// Counted from the start of the level. The first step's own delay and the reading time come on top
// before it is looked for.
constexpr double kUntilTutorial = 2.6;
constexpr double kReadingSeconds = 0.6;
constexpr double kAfterStep = 0.6;

// Starts a level with its tutorial and follows the script step by step, comparing what is on
// screen with the script as read from the level's data. Derived fixtures choose the level line or
// the screen size, and can look at each step before it is carried out.
class TutorialsTest : public GameTest {
protected:
    explicit TutorialsTest(DriverOptions options = {}) : GameTest(std::move(options)) {}

    // Sets guidel for the level back to 0 each time, because the same level is started again for
    // every deal. PassLevel is set to the level itself, as for a player who has just reached it.
    void start(int number) {
        UserData::DB_PassLevel.set(number);
        drive(fmt::format("set guidel{} 0", number));
        startLevel(driver, number);
    }

    // Each step is looked at once it has come in, then done.
    void playToTheEnd(const std::function<void(const GuideStep&)>& look = {}) {
        driver.wait(kUntilTutorial);
        // Read only after the wait, when the level is loaded, as the level number and the board's
        // rows and columns come from the running game.
        const std::vector<GuideStep> script =
            readGuideScript(MyData::LoadGuideData_Text(LevelManager::level()), rows(), cols());
        ASSERT_FALSE(script.empty());
        // The counter starts at 1 and is raised before it is compared, so the first step of the
        // script is expected as stepNumber 2, the second as 3.
        for (int shown = 1; const GuideStep& step : script) {
            SCOPED_TRACE(step.text);
            driver.wait(step.delay + kReadingSeconds);
            ASSERT_NE(GuideUI::running(), nullptr);
            ASSERT_EQ(GuideUI::running()->stepNumber, ++shown);
            drive(fmt::format("expect-has /labels \"{}\"", translate(step.text)));
            // The look comes before obey, because carrying out the step takes away the hand and
            // the speech that are to be looked at.
            if (look) look(step);
            // A failed ASSERT inside obey leaves only obey. Without this wrapper the loop would go
            // on to the next step.
            ASSERT_NO_FATAL_FAILURE(obey(step));
            driver.wait(kAfterStep);
        }
        EXPECT_FALSE(GuideUI::isGuideIng);
        // Pieces may still be falling after the last step, and the board is checked only once it
        // is at rest.
        settleBoard(driver);
        EXPECT_EQ(boardFaults(), "");
        EXPECT_FALSE(GameUI::instance->isWin);
    }

private:
    // Does what the step asks for. Type 2 wants its button pressed and type 11 a tap on the board,
    // here on cell 0, 0. For the others the single hand on screen shows where to press, and the
    // cells marked in the script tell whether that means a swap.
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
        // Copied before the action, so that the count can be compared with it afterwards.
        const int moves = DataManager::alreadyMoveStep;
        if (cells.size() == 2) {
            // For a swap the hand rests midway between the two cells, so it cannot be tapped like
            // a button. The swap is made from the marked cells themselves.
            EXPECT_LT(distance(hand, (centreOf(cells[0]) + centreOf(cells[1])) / 2), 0.01f);
            swapCells(driver, cells[0], cells[1]);
        } else {
            driver.tap(camera().toScreen(hand));
        }
        // A swap that is refused also ends its step, but teaches nothing.
        if (!cells.empty()) ASSERT_EQ(*DataManager::alreadyMoveStep, moves + 1);
        // The press only opens a panel in this type, and the panel's own button has to be pressed
        // too.
        if (step.type == "14") drive("wait 1\n click Skill4Panel::ClickOKUseSKill");
    }

protected:
    static std::vector<Cell> cellsMarked(const GuideStep& step, std::string_view mark) {
        std::vector<Cell> cells;
        for (const Cell cell : level().cells()) {
            // The marks need not cover every cell of the level, so contains has to come before the
            // lookup.
            if (step.marks.contains(cell) && step.marks[cell] == mark) cells.push_back(cell);
        }
        return cells;
    }

    // A level without a tutorial gives an empty text. The numbers are tried up to and including
    // kLastFile.
    static std::vector<int> levelsWithTutorials() {
        std::vector<int> levels;
        for (int number = 1; number <= level_paths::kLastFile; ++number) {
            if (!MyData::LoadGuideData_Text(number).empty()) levels.push_back(number);
        }
        return levels;
    }
};

class EveryLine : public TutorialsTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        TutorialsTest::SetUp();
        // Set after the base set-up, so that nothing done there can overwrite it, and before the
        // test starts a level.
        TarviSDK::LevelLineStr = GetParam();
    }
};

TEST_P(EveryLine, EveryOneCanBeFollowedToItsEnd) {
    int played = 0;
    for (const int number : levelsWithTutorials()) {
        SCOPED_TRACE(fmt::format("level {}", number));
        for (int deal = 0; deal < kDeals; ++deal) {
            start(number);
            playToTheEnd();
            ++played;
        }
    }
    // With no tutorials found the loops would do nothing, and the test would pass without having
    // played.
    EXPECT_GT(played, 0);
}

TEST_P(EveryLine, AnEagerPlayerCannotSpoilTheBoardBeforeTheFirstStep) {
    start(1);
    // This is earlier than kUntilTutorial, so the swap comes before the first step is up. It would
    // otherwise use a move and change the pieces that the script counts on.
    driver.wait(1.5);
    swapCells(driver, {3, 3}, {4, 3});
    EXPECT_EQ(*DataManager::alreadyMoveStep, 0);
    playToTheEnd();

    // Armed already, the hammer would be put away by the press that the tutorial asks for.
    start(UserData::GetPropsOpenLevel(PropsSkillType::PropsSkill_0));
    drive("wait 1.5\n click PropsSkill::ClickPropsSkill");
    playToTheEnd();
}

INSTANTIATE_TEST_SUITE_P(Lines, EveryLine, testing::Values("A", "B", "C"),
                         [](const auto& line) { return std::string(line.param); });

// The octopus, its speech and their buttons keep clear of each other and of what the step points at. Where
// the board leaves room, as on the first level, they leave the level, the moves and the goals in view too.
class EveryShape : public TutorialsTest, public testing::WithParamInterface<Vec2> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so the size is already known
    // when the driver options are made.
    EveryShape() : TutorialsTest({.size = GetParam()}) {}

    // Gathers the areas of the tutorial's own parts and of the things that must stay in view. The
    // parts are compared with each other and with those things, but the things are not compared
    // among themselves.
    void lookAt(const GuideStep& step, bool withDisplay) {
        driver.wait(kUntilInPlace);
        std::vector<std::pair<std::string, Rect>> parts{{"octopus", areaOf(*named("Reach"))}};
        for (const Ref<Label>& label : findVisible<Label>()) {
            // The label's parent is measured instead of the label, so the area is that of the
            // whole speech and not only of its letters.
            if (label->text() == translate(step.text))
                parts.emplace_back("speech", areaOf(*label->node().parent()));
        }
        for (const Ref<Clickable>& button : findVisible<Clickable>()) {
            const std::string& handler = button->handlers().front().name;
            if (handler.starts_with("GuideUI::")) parts.emplace_back(handler, areaOf(button->node()));
        }
        const GameUI& display = *GameUI::instance;
        std::vector<std::pair<std::string, Rect>> others;
        if (withDisplay || step.type == GuideUI::kGoalsStep)
            others.emplace_back("goals", areaOf(*display.goalPlate));
        if (withDisplay) {
            others.emplace_back("level", areaOf(display.levelText->node()));
            others.emplace_back("moves", areaOf(display.stepText->node()));
        }
        for (const Cell cell : level().cells()) {
            if (step.marks.contains(cell) && markOf(step.marks[cell]) > 0) {
                // The cell size is turned from board units into design pixels, the measure of the
                // other areas. With a side of 100 and a centre at 300, 500 the cell reaches from
                // 250, 450 to 350, 550.
                const float side = DataManager::gridSize * camera().designPixelsPerUnit();
                const Vec2 centre = camera().toScreen(centreOf(cell));
                others.emplace_back(fmt::format("cell {} {}", cell.row, cell.col),
                                    Rect{centre - Vec2{side, side} / 2, centre + Vec2{side, side} / 2});
            }
        }
        // A negative index means that the step points at no booster, so it must be ruled out
        // before the cast to an unsigned type.
        if (GuideUI::running()->propsIndex >= 0) {
            const auto& booster =
                display.propsSkills.at(static_cast<std::size_t>(GuideUI::running()->propsIndex));
            others.emplace_back("booster", areaOf(booster->node()));
        }
        for (std::size_t i = 0; i < parts.size(); ++i) {
            for (std::size_t j = i + 1; j < parts.size(); ++j) expectApart(parts[i], parts[j]);
            for (const auto& other : others) expectApart(parts[i], other);
        }
    }

private:
    // Added to the kReadingSeconds that have already passed: 0.6 + 0.6 makes 1.2 seconds.
    static constexpr double kUntilInPlace = 0.6;  // the octopus takes a second to swim in

    // A node out of view fails the test by name and yields an empty area, so that the remaining
    // parts are still compared.
    static Rect areaOf(const Node& node) {
        const std::optional<Rect> area = visibleArea(node);
        EXPECT_TRUE(area.has_value()) << node.name();
        return area.value_or(Rect{});
    }

    // Searches depth first, beginning with the given node itself, and returns null when there is
    // none. The default is evaluated at each call, so it is the guide running at that time.
    static const Node* named(std::string_view name, const Node& under = GuideUI::running()->node()) {
        if (under.name() == name) return &under;
        for (int i = 0; i < under.childCount(); ++i) {
            if (const Node* found = named(name, under.child(i))) return found;
        }
        return nullptr;
    }

    static void expectApart(const std::pair<std::string, Rect>& a, const std::pair<std::string, Rect>& b) {
        constexpr float kTouch = 1;  // design pixels that may meet at an edge
        const Rect& p = a.second;
        const Rect& q = b.second;
        // A gap along one axis is enough. If p ends at 300 and q begins at 299, they just pass, as
        // 300 <= 299 + 1; at 298 they overlap unless the other axis parts them.
        const bool apart = p.max.x <= q.min.x + kTouch || q.max.x <= p.min.x + kTouch ||
                           p.max.y <= q.min.y + kTouch || q.max.y <= p.min.y + kTouch;
        EXPECT_TRUE(apart) << a.first << " overlaps " << b.first;
    }
};

TEST_P(EveryShape, EveryStepLeavesInViewWhatItPointsAt) {
    for (const int number : levelsWithTutorials()) {
        SCOPED_TRACE(fmt::format("level {}", number));
        start(number);
        // Only the first level is held to keeping the level, the moves and the goals in view.
        playToTheEnd([this, number](const GuideStep& step) { lookAt(step, number == 1); });
    }
}

// GoogleTest takes only letters, digits and underscores in these names, and sizes in whole pixels
// give such names, as in 720x1280.
INSTANTIATE_TEST_SUITE_P(Shapes, EveryShape,
                         testing::Values(Vec2{720, 1280}, Vec2{1080, 1920}, Vec2{1200, 1600}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

}  // namespace
}  // namespace ostrel
