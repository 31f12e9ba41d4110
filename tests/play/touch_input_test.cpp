/*
 * Plays pointer gestures on small boards written as text and checks which become moves, what they
 * cost and when input is refused. The fixture turns cells into screen points, sends press, slide
 * and lift events there and runs frames in between. Results are read from the board, the move
 * count, the logged sounds and the shared GameManager, GameUI and settings. Cells are row and
 * column with row 0 at the bottom, so (0, 2) in kBoard is the B of AABAD. Later cases cover
 * boosters, the assist meter and the pause menu.
 */
#include "board/level.h"
#include "data/level_counters.h"
#include "data/user_data.h"
#include "drive/on_screen.h"
#include "engine/engine.h"
#include "frame/audio.h"
#include "play/level_display.h"
#include "play/level_play.h"
#include "support/board_fixture.h"
#include "support/page_margins.h"

namespace ostrel {
namespace {

// Swapping (0, 2) up or to the right makes three crabs.
constexpr std::string_view kBoard = "board\nDCAEB\nCEDBE\nBDAEC\nAABAD";

class TouchInput : public BoardTest {
protected:
    static Vec2 at(Cell cell) { return camera().toScreen(positionOf(cell)); }
    // Two frames run after every event, so the game has moved on before the next event or
    // expectation.
    void send(InputEvent::Kind kind, Vec2 position) {
        sendInput({kind, position});
        driver.runFrames(2);
    }
    void press(Vec2 position) { send(InputEvent::Kind::PointerDown, position); }
    void slide(Vec2 position) { send(InputEvent::Kind::PointerMove, position); }
    void lift(Vec2 position) { send(InputEvent::Kind::PointerUp, position); }
    int timesHeard(const std::string& sound) {
        const Json sounds = state()["sounds"];
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
    }
};

TEST_F(TouchInput, ADragSwapsAlongItsLongerAxisOnceItPassesTheThreshold) {
    struct Case {
        Vec2 drag;
        const char* cameFrom;  // the piece that the pressed cell gets
    };
    // The threshold lies between 39 and 41. For (-50, 55) the vertical part is longer, so the A of
    // (1, 2) comes down; (-55, 50) goes left and would give ABAAD, which lines up nothing, so the
    // B stays and no move is spent.
    for (const Case& expected :
         {Case{{39, 0}, "B"}, Case{{41, 10}, "A"}, Case{{-50, 55}, "A"}, Case{{-55, 50}, "B"}}) {
        play(kBoard);
        press(at({0, 2}));
        slide(at({0, 2}) + expected.drag);
        // Checked before the lift, because passing the threshold is enough to swap. The x of the
        // drag differs in all four cases and so names the one that failed.
        EXPECT_EQ(codeAt({0, 2}), expected.cameFrom) << expected.drag.x;
        EXPECT_EQ(movesLeft(), codeAt({0, 2}) == "A" ? 19 : 20);
        lift(at({0, 2}));
    }
}

TEST_F(TouchInput, ARefusedSwapBouncesOnceAndCostsNothing) {
    play(kBoard);
    press(at({3, 0}));
    // Trading D and C in the top row lines up nothing. The finger then stays down for two seconds,
    // which must not set off a second attempt.
    slide(at({3, 1}));
    wait(2);
    lift(at({3, 1}));
    EXPECT_EQ(timesHeard("switch_sound_2"), 1);
    EXPECT_EQ(movesLeft(), 20);
}

TEST_F(TouchInput, InputIsClosedAtTheStartAndJustAfterARelease) {
    load(kBoard);
    // This swap comes before the board has settled, so it must be ignored although it would match.
    swap({0, 2}, {0, 3});
    EXPECT_EQ(movesLeft(), 20);
    settle();
    tap({3, 0});
    // The tap just before closes input for a moment. The same swap is refused now and accepted 0.4
    // seconds later.
    swap({0, 2}, {0, 3});
    EXPECT_EQ(movesLeft(), 20);
    wait(0.4);
    swap({0, 2}, {0, 3});
    EXPECT_EQ(movesLeft(), 19);
}

TEST_F(TouchInput, BothPiecesOfASwapMustBeIdle) {
    for (const Cell busy : {Cell{0, 2}, Cell{0, 3}}) {
        play(kBoard);
        // Either piece being busy is enough to refuse the swap, so the bottom row keeps its
        // layout.
        piece(busy).data.objState = ObjState::Drop;
        swap({0, 2}, {0, 3});
        EXPECT_EQ(row(0), "AABAD");
    }
}

TEST_F(TouchInput, AReleaseWhileInputIsClosedLeavesNoSelectionBehind) {
    play("board\nDC-EB\nCEDBE\nBDAEC");
    press(at({2, 2}));
    // Input closes between press and release. If the pressed special piece stayed selected, the
    // later tap on (0, 0) could still act on it.
    GameManager::instance->skillPlayIng = true;
    lift(at({2, 2}));
    GameManager::instance->skillPlayIng = false;
    tap({0, 0});
    EXPECT_EQ(movesLeft(), 20);
    EXPECT_EQ(row(2), "DC-EB");
}

TEST_F(TouchInput, APressOnTheInterfaceNeverReachesTheBoard) {
    play("board\nDC-EB\nCEDBE\nBDAEC");
    press({0, 600});
    // The gesture ends on a special piece that a tap would fire, so an unchanged move count shows
    // that the press decides who owns the gesture.
    slide(at({2, 2}));
    lift(at({2, 2}));
    EXPECT_EQ(movesLeft(), 20);
}

TEST_F(TouchInput, ATapFiresASpecialPieceUnlessItIsTooYoung) {
    play("board\nDC-EB\nCEDBE\nBDAEC");
    // Dates the piece to this moment. A tap at once is ignored, and one after 0.9 seconds fires it
    // and costs a move.
    piece({2, 2}).SkillTime = static_cast<double>(utcMilliseconds());
    tap({2, 2});
    EXPECT_EQ(movesLeft(), 20);
    wait(0.9);
    tap({2, 2});
    EXPECT_EQ(movesLeft(), 19);
    EXPECT_EQ(timesHeard("hvhit"), 1);
}

TEST_F(TouchInput, ABoosterCostsStockButNoMoveAndIsFreeOnItsFirstLevel) {
    // With a stock of 2, level 8 leaves 2 and level 9 leaves 1. The single move must survive in
    // both.
    for (const int level : {8, 9}) {
        settings().setInt("PropsSkill0", 2);
        play(fmt::format("level {}\nmoves 1\n{}", level, kBoard));
        const Ref<Obj> target = piece({3, 0});
        drive("click PropsSkill::ClickPropsSkill 1");
        tap({3, 0});
        wait(1.5);
        EXPECT_FALSE(target && target->isOnBoard());
        EXPECT_EQ(movesLeft(), 1);
        EXPECT_FALSE(GameManager::instance->gamePaused);
        EXPECT_FALSE(GameUI::instance->propsSkillReadyIng);
        EXPECT_EQ(UserData::DB_PropsSkill(PropsSkillType::PropsSkill_0), level == 8 ? 2 : 1);
    }
}

TEST_F(TouchInput, MovesRaiseTheAssistMeterUpToItsCap) {
    struct Case {
        int moves;
        float meter;
    };
    // The same assist value adds more as moves run out: 0.3 at 12 moves, but twice that at 2.
    for (const Case& first : {Case{12, 0.3f}, Case{8, 0.39f}, Case{4, 0.45f}, Case{2, 0.6f}}) {
        load(fmt::format("assist 30\nmoves {}\n{}", first.moves, kBoard));
        GameManager::instance->ObjWait();
        EXPECT_NEAR(LevelManager::DropCreateSkill, first.meter, 1e-5);
    }
    settings().setInt("losegame", 2);
    load(fmt::format("assist 30\nmoves 30\n{}", kBoard));
    for (int i = 0; i < 4; ++i) GameManager::instance->ObjWait();
    EXPECT_NEAR(LevelManager::DropCreateSkill, 2.2, 1e-5);
    // The first four calls reached 2.2; these add only 0.8 because the meter stops at 3.
    for (int i = 0; i < 4; ++i) GameManager::instance->ObjWait();
    EXPECT_NEAR(LevelManager::DropCreateSkill, 3, 1e-5);
}

TEST_F(TouchInput, ThePauseMenusButtonsKeepClearOfThePageEdges) {
    play(kBoard);
    drive("key Escape\nwait 0.4");
    int onPage = 0;
    for (const char* handler : {"GameUI::ClickBack", "GameUI::ClickPaused"}) {
        for (const Ref<Clickable>& button : visibleButtons(handler)) {
            const std::optional<float> room = roomOnPage(button->node());
            if (!room) continue;  // the dimming, the close button
            ++onPage;
            EXPECT_GE(*room, kLeastRoomOnPage) << handler;
        }
    }
    // Guards against a loop that passes because it measured no button.
    EXPECT_EQ(onPage, 2);
}

TEST_F(TouchInput, ThePauseMenuHoldsTheBoardAndSwitchesTheSound) {
    play(kBoard);
    drive("key Escape\nwait 0.4\nclick GameUI::ClickE\nwait 0.3\nclick GameUI::ClickS\nwait 0.3");
    EXPECT_FALSE(AudioManage::orMusic());
    EXPECT_FALSE(AudioManage::orMusicEffect());
    EXPECT_TRUE(GameUI::instance->soundSwitches.pausedERed->activeInScene());
    EXPECT_FALSE(GameManager::instance->takesTouch());
    // The pause button lies under the dimming with the rest of the level, which still closes the menu.
    EXPECT_FALSE(reachablePoint(GameUI::instance->pauseKnob->node()));
    drive("click GameUI::ClickPaused\nwait 0.4");
    EXPECT_TRUE(reachablePoint(GameUI::instance->pauseKnob->node()));
    swap({0, 2}, {0, 3});
    EXPECT_EQ(movesLeft(), 19);
}

}  // namespace
}  // namespace ostrel
