/*
 * Runs scripted tutorials over a live level and checks what each step lets the player do, when the
 * next one appears and when the script ends. A script is text: a step has a type, a message,
 * sometimes a position and delay, and a grid of marks whose top line is the highest row. Tests
 * start it through begin, act on the board or buttons, then read the labels, the moves left and
 * the draw order of pieces. GuideUI, TarviSDK and GameManager flags are static, so tests set those
 * they depend on.
 */
#include "play/tutorial.h"

#include "frame/draw_order.h"
#include "platform/bridge.h"
#include "play/ending_fixture.h"

namespace ostrel {
namespace {

// The 2s mark the pair to swap, (3, 2) and (2, 2); the 3s mark the cells lifted with them, (2, 0)
// and (2, 1).
constexpr std::string_view kSwapCrabs = "step 1 \"Swap\"\n ..2..\n 332..\n .....\n .....\n";

class TutorialTest : public EndingTest {
protected:
    void begin(const std::string& steps, std::string_view rules = "level 8") {
        play(level(rules, steps));
        wait(2);
    }
    bool says(const std::string& text) { return std::ranges::count(labels(), text) > 0; }
    // A lifted piece is drawn above the tutorial's mask, so comparing draw orders tells whether it
    // stands out.
    static bool isLifted(Cell cell) { return piece(cell).img->node().order() > draw_order::kTutorialMask; }
};

TEST_F(TutorialTest, EachStepTakesOnlyWhatItAsksFor) {
    begin(fmt::format(
        "step 2 \"Goals\"\n step 11 \"Hello\"\n{} step 3 \"Hammer\" 0 0 1.5\n"
        "step 6 \"Hit\"\n .....\n .....\n .....\n 1....\n step 11 \"Passed over\"\n step 11 \"Bye\"",
        kSwapCrabs));
    EXPECT_TRUE(says("Goals"));
    // The first step asks for its button, so even a valid match is refused and the count stays at
    // 20.
    matchCrabs();
    EXPECT_EQ(movesLeft(), 20);
    drive("click GuideUI::ClickNextStepIE\n wait 1\n expect-has /labels Hello\n press 20 900\n wait 1");

    EXPECT_TRUE(says("Swap"));
    EXPECT_TRUE(isLifted({2, 0}));
    EXPECT_FALSE(isLifted({0, 0}));
    refusal("click PropsSkill::ClickPropsSkill");
    move({1, 2}, {0, 2});
    move({2, 2}, {1, 2});
    EXPECT_EQ(movesLeft(), 20);
    matchCrabs();
    EXPECT_EQ(movesLeft(), 19);
    // The hammer step has a delay of 1.5 seconds: its text is still absent after 1.2 and due by
    // 2.2.
    wait(1.2);
    EXPECT_FALSE(says("Hammer"));
    wait(1);

    drive("click PropsSkill::ClickPropsSkill\n wait 1\n expect-has /labels Hit");
    // Only (0, 0) is marked, so this tap must neither use the booster nor disarm it.
    tap({1, 1});
    EXPECT_TRUE(display().propsSkillReadyIng);
    wait(0.5);
    tap({0, 0});
    wait(2);
    EXPECT_TRUE(says("Bye"));
    drive("press 20 900");
    EXPECT_FALSE(GuideUI::isGuideIng);
    EXPECT_EQ(movesLeft(), 19);
}

TEST_F(TutorialTest, TheBoardWaitsForItOnlyOnTheFirstStart) {
    // On the first start the match is refused and 20 moves remain; on the second the same match
    // costs one.
    for (const int left : {20, 19}) {
        load(level("", kSwapCrabs));
        wait(1.5);
        matchCrabs();
        EXPECT_EQ(movesLeft(), left);
        wait(2);
    }
}

TEST_F(TutorialTest, ItRunsOnceAndHandsOverToTheWinStreak) {
    UserData::DB_WubCrownNumber.set(1);
    TarviSDK::guideflag = false;
    begin(std::string(kSwapCrabs));
    EXPECT_FALSE(GuideUI::isGuideIng);

    TarviSDK::guideflag = true;
    GameManager::playCrown = true;
    begin(std::string(kSwapCrabs));
    wait(3);
    // The win streak's piece is held back while the tutorial runs and arrives once it is skipped.
    EXPECT_EQ(specialPieces(), 0);
    drive("click GuideUI::Skip\n wait 2");
    EXPECT_EQ(specialPieces(), 1);
    EXPECT_FALSE(isLifted({2, 0}));

    begin(std::string(kSwapCrabs));
    EXPECT_FALSE(GuideUI::isGuideIng);
    EXPECT_EQ(stored("guidel8"), 2);
}

TEST_F(TutorialTest, ARefusedSwapBringsUpTheNextStep) {
    begin("step 1 \"Swap\"\n ...22\n .....\n .....\n .....\n step 11 \"Next\"");
    move({3, 3}, {3, 4});
    EXPECT_TRUE(says("Next"));
}

TEST_F(TutorialTest, TheLiftStaysOnItsCellsWhilePiecesFall) {
    begin(fmt::format("{} step 11 \"Look\"\n 3....\n .....\n .....\n .....", kSwapCrabs));
    // The match clears row 2 and the piece above drops from (3, 0) to (2, 0). The lift must stay
    // with the marked cell, not follow that piece.
    move({3, 2}, {2, 2});
    EXPECT_TRUE(isLifted({3, 0}));
    EXPECT_FALSE(isLifted({2, 0}));
}

TEST_F(TutorialTest, NeitherAWinNorLeavingKeepsItRunning) {
    begin(fmt::format("{} step 11 \"Too late\"", kSwapCrabs), "goals A:3");
    matchCrabs();
    waitUntil(won);
    EXPECT_FALSE(says("Too late"));

    begin("step 11 \"Hello\"");
    // Starting another level while a step still waits for a press must leave the new board
    // playable.
    play(level("level 1 lhd100"));
    matchCrabs();
    EXPECT_EQ(movesLeft(), 19);
}

TEST_F(TutorialTest, AScriptEndsBeforeAStepThatCannotBeRead) {
    // Numbers may come as strings, and the unreadable Time becomes 0. The second step has a row
    // with one cell instead of two, so reading stops there and the well-formed third is dropped.
    const auto steps = readGuideScript(R"({"stepCount": "3", "steps": {
        "Step1": {"type": "1", "text": "a", "x": "5", "y": 10, "Time": "soon", "cells": [["2", 1], ["0", "0"]]},
        "Step2": {"type": "1", "text": "b", "x": 0, "y": 0, "cells": [["2", "2"], ["0"]]},
        "Step3": {"type": "11", "text": "c", "x": 0, "y": 0}}})",
                                       2, 2);
    ASSERT_EQ(steps.size(), 1);
    EXPECT_EQ(steps[0].place, (Vec2{5, 16}));
    EXPECT_EQ(steps[0].delay, 0);
    EXPECT_EQ((steps[0].marks[Cell{1, 1}]), "1");
    EXPECT_TRUE(readGuideScript("{", 2, 2).empty());
}

}  // namespace
}  // namespace ostrel
