/*
 * Alternates between trying a move on the board and pressing something that may lead to a board,
 * with a short wait after each press. Success is judged by the move counter going down, not by the
 * scene that is showing. Known buttons are pressed in a fixed order of preference; without one, a
 * random press, key or pause is tried. The random source has a fixed seed, and the number of steps
 * is limited.
 */
#include "drive/way_to_level.h"

#include <algorithm>
#include <array>

#include "data/level_counters.h"
#include "data/user_data.h"
#include "drive/board_control.h"
#include "drive/bot.h"
#include "drive/driver.h"
#include "drive/on_screen.h"
#include "engine/engine.h"
#include "frame/panel_manager.h"

namespace ostrel {
namespace {

// Together these bound the search: 400 steps of 0.7 seconds are 280 seconds of waiting.
constexpr int kMostSteps = 400;
constexpr double kSecondsPerStep = 0.7;

// The first of these that can be reached leads on.
constexpr std::array<std::string_view, 7> kLeadingOn{
    "HostDialog::Cancel", "GuideUI::Skip",        "ExitGamePanel::Close",         "PlayPanel::ClickPlay",
    "wubWinPanel::Click", "LosePanel::ClickExit", "LevelSceneUI::ClcikOpenPlayUI"};

// Marks handlers by the form of their names, so a new purchase button stays out of the random
// presses only if its name fits one of these forms.
bool spends(std::string_view handler) {
    return handler.starts_with("TopUIPanel::") || handler.ends_with("::Buy") ||
           contains(handler, "::ClickBuy");
}

// True only when a move was really made: the counter has to drop, say from 20 to 19, and the level
// has to be running still. An open panel rules a move out, and when the bot finds no move the
// counter stays and the answer is false.
bool tryAMove(Driver& driver, Random& random) {
    if (!levelIsRunning() || levelIsOver() || MyUiManager::GetUICount() > 0) return false;
    const std::optional<BotMove> move = bestMove(random);
    const int movesBefore = DataManager::moveStep();
    if (move) makeMove(driver, *move);
    return levelIsRunning() && DataManager::moveStep() < movesBefore;
}

void stepOn(Driver& driver, Random& random) {
    std::vector<ReachableButton> buttons = reachableButtons();
    // The outer loop runs over the names, so their order in kLeadingOn decides, not the order of
    // the buttons on the screen.
    for (const std::string_view handler : kLeadingOn) {
        const auto found = std::ranges::find(buttons, handler, &ReachableButton::handler);
        if (found != buttons.end()) return driver.tap(found->at);
    }
    // Nothing obvious: it tries this and that, and stays out of the shops.
    std::erase_if(buttons, [](const ReachableButton& button) { return spends(button.handler); });
    // Some draws match no branch, as does a 1 when no button is left. The step is then only the
    // wait that follows, which lets animations end.
    const int choice = random.integer(0, 4);
    if (choice == 0) {
        sendInput({.kind = InputEvent::Kind::KeyDown, .text = "Escape"});
    } else if (choice == 1 && !buttons.empty()) {
        driver.tap(buttons[random.integer(0, static_cast<int>(buttons.size()))].at);
    } else if (choice == 2) {
        driver.tap({});
    }
}

}  // namespace

void findWayToLevel(Driver& driver) {
    Random random(1);
    for (int step = 0; step < kMostSteps; ++step) {
        // Tried before any press, so a level that is already open is not left again.
        if (tryAMove(driver, random)) return;
        // Without lives no level can be started, so the clock jumps ahead by the time that
        // restores one.
        if (UserData::GetUserLoveCount() == 0) driver.clock().skip(UserData::ResLoveTime);
        stepOn(driver, random);
        driver.wait(kSecondsPerStep);
    }
    fail("there is no way to play a level");
}

}  // namespace ostrel
