/*
 * Plays a running level to its end by looking at the board every few frames and making the move
 * that the forecast values most. In each look it first asks whether the level has ended, then
 * deals with a loading screen, a tutorial or a panel, and only after those considers a move. Moves
 * go through the pointer, so the game may not accept one; such moves are remembered and left out
 * until another succeeds. All pacing and all limits are counted in game seconds.
 */
#include "drive/bot.h"

#include <algorithm>
#include <optional>

#include "drive/board_control.h"
#include "drive/bot_forecast.h"
#include "drive/driver.h"
#include "drive/on_screen.h"
#include "engine/engine.h"
#include "frame/panel_manager.h"
#include "frame/transition.h"
#include "play/level_display.h"
#include "play/level_play.h"
#include "play/tutorial.h"
#include "resolution/board_view.h"

namespace ostrel {

namespace {

using Result = BotReport::Result;

constexpr int kFramesBetweenLooks = 4;
// Longer than the pause between a landing and its match, and than that before a special piece fires.
constexpr double kRestSeconds = 0.35;
constexpr double kStallSeconds = 60;
constexpr double kLongestTimedGame = 180;  // by then the clock cannot be running
constexpr double kSecondsAfterButton = 0.5;
constexpr float kWhim = 1;  // points

class Bot final {
public:
    Bot(Driver& driver, const BotOptions& options)
        : driver_(driver), options_(options), random_(options.seed) {}

    // The outcome is asked before each look, so a level that is already over gets no further move.
    // The last move is set to the start, which gives the first move the same minute as the others.
    BotReport play() {
        start_ = lastMove_ = lastStir_ = gameSeconds();
        std::optional<Result> result;
        while (!(result = outcome())) {
            if (levelIsRunning()) look();
            driver_.runFrames(kFramesBetweenLooks);
        }
        return {*result, movesMade_, DataManager::moveStep(), gameSeconds() - start_};
    }

private:
    static bool againstClock() { return board_view::levelIs(LevelsType::Timed); }
    static bool panelIsUp() { return MyUiManager::GetUICount() > 0; }

    std::optional<Result> outcome() const {
        // Tested before anything about the level, so that a load which never ends also counts as
        // stalled after a minute.
        if (gameSeconds() - lastMove_ > kStallSeconds) return Result::Stalled;
        if (!levelIsRunning()) return std::nullopt;
        if (againstClock() && gameSeconds() - start_ > kLongestTimedGame) return Result::Stalled;
        if (GameUI::instance->isWin) return Result::Won;
        if (GameUI::instance->isLost) return Result::Lost;
        // The offer of more moves, or the side event's own end.
        const bool spent = againstClock() ? movesMade_ > 0 : DataManager::moveStep() == 0;
        // Waits for the board to rest, because the cascade of the last move may yet win the level.
        // Against a clock there is no count of moves to run out, so one move made and a panel up
        // are enough.
        if (spent && panelIsUp() && boardIsStill()) return Result::Lost;
        return std::nullopt;
    }

    // The stir is noted even when nothing else can be done, since isAtRest measures from it. A
    // tutorial comes before a panel, and either keeps the bot from moving.
    void look() {
        if (!boardIsStill()) lastStir_ = gameSeconds();
        if (LoadingObj::instance) return;
        if (GuideUI::isGuideIng) {
            press("GuideUI::Skip");
        } else if (panelIsUp()) {
            press("TimeGuidePanel::");
        } else if (isReady()) {
            move();
        }
    }

    bool isReady() const {
        if (!GameManager::instance->takesTouch() || DataManager::moveStep() == 0) return false;
        // Without a pace of its own, a timed game is played at 1.5 seconds a move; any other game
        // then has no least time.
        const bool hurried = againstClock() && options_.secondsPerMove == 0;
        if (gameSeconds() - lastMove_ < (hurried ? BotOptions::kHumanPace : options_.secondsPerMove))
            return false;
        // Against a clock the bot does not wait for rest, whatever the options say.
        return options_.duringCascades || againstClock() || isAtRest();
    }

    bool isAtRest() const { return gameSeconds() - lastStir_ >= kRestSeconds; }

    // The first visible button whose handler's name starts so, if there is one.
    void press(std::string_view handler) {
        const auto fits = [handler](const ClickHandler& bound) { return bound.name.starts_with(handler); };
        for (const Ref<Clickable>& button : findVisible<Clickable>()) {
            if (std::ranges::none_of(button->handlers(), fits)) continue;
            // Only the first button that fits is tried. If no point of it can be reached there is
            // no tap, and a later look tries again.
            if (const std::optional<Vec2> point = reachablePoint(button->node())) driver_.tap(*point);
            break;
        }
        // Waits in either case, which gives the press time to work before the next look could
        // repeat it.
        driver_.wait(kSecondsAfterButton);
    }

    void move() {
        const std::optional<BotMove> move = bestMove(random_, refused_);
        // When no move is left, the refused ones are forgotten, so that the next look can try them
        // again.
        if (!move) return refused_.clear();
        // With duringCascades a move can come on a moving board, so rest is tested again here.
        if (options_.onSettled && isAtRest()) options_.onSettled();
        // The game's own count of moves shows whether it accepted this one. If the count is the
        // same afterwards, the move is refused and does not put off the stall limit.
        const int booked = DataManager::alreadyMoveStep;
        const double began = gameSeconds();
        makeMove(driver_, *move);
        // It has misread the board, or a cascade has taken the pieces from under its finger.
        if (DataManager::alreadyMoveStep == booked) return refused_.push_back(*move);
        refused_.clear();
        ++movesMade_;
        // The pace runs from the start of one move to the start of the next, so the time of the
        // drag itself is part of it.
        lastMove_ = began;
        lastStir_ = gameSeconds();
    }

    Driver& driver_;
    // Held by reference, so the options must outlive the bot.
    const BotOptions& options_;
    Random random_;
    std::vector<BotMove> refused_;  // since the last move
    int movesMade_ = 0;
    double start_ = 0;  // game seconds
    double lastMove_ = 0;
    double lastStir_ = 0;  // when something last moved
};

}  // namespace

std::string_view nameOf(Result result) {
    if (result == Result::Won) return "won";
    return result == Result::Lost ? "lost" : "stalled";
}

// Gives nothing when there is no move or all of them are refused.
std::optional<BotMove> bestMove(Random& random, std::span<const BotMove> refused) {
    const BoardView view = observeBoard();
    Forecast forecast(view);
    std::optional<BotMove> best;
    float bestWorth = 0;
    for (const BotMove move : forecast.moves()) {
        if (std::ranges::count(refused, move) > 0) continue;
        // The whim adds less than a point or so. Moves worth 12.1 and 12.3 may come out either
        // way, while one worth 14 beats one worth 12.9 whatever is drawn.
        const float worth = forecast.worthOf(move) + random.real(0, kWhim);
        if (best && worth <= bestWorth) continue;
        best = move;
        bestWorth = worth;
    }
    return best;
}

void makeMove(Driver& driver, BotMove move) {
    if (move.isTap()) {
        tapCell(driver, move.from);
    } else {
        swapCells(driver, move.from, move.to);
    }
}

BotReport autoplay(Driver& driver, const BotOptions& options) {
    driver.requireLaunched();
    // A level still being loaded is accepted, since play waits for it.
    if (!levelIsRunning() && !LoadingObj::instance) fail("no level is running");
    return Bot(driver, options).play();
}

}  // namespace ostrel
