/*
 * Plays the game at random until its actions are used up or something fails. Each turn picks a
 * weighted habit, runs a random number of frames, lets the host answer, now and then draws a
 * frame, and then checks the journal's errors and the numbers in the save. The random choices made
 * here share one seeded generator, so adding, dropping or moving a draw changes everything after
 * it. note() remembers the latest actions, which run() puts into the error it raises.
 */
#include "drive/monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <deque>
#include <iostream>

#include "data/user_data.h"
#include "data/utilities.h"
#include "drive/board_control.h"
#include "drive/bot.h"
#include "drive/driver.h"
#include "drive/on_screen.h"
#include "drive/way_to_level.h"
#include "engine/engine.h"
#include "frame/panel_manager.h"
#include "frame/transition.h"
#include "resolution/board_view.h"

namespace ostrel {
namespace {

using Kind = InputEvent::Kind;

constexpr int kActionsBetweenProofs = 1000;
constexpr int kActionsPerDrawnFrame = 25;
constexpr std::size_t kActionsRemembered = 12;

constexpr std::array<std::string_view, 12> kKeys{"Return", "Space", "Backspace", "Tab", "Left", "Right",
                                                 "A",      "S",     "W",         "1",   "F1",   "Delete"};
constexpr std::array<std::string_view, 7> kTexts{
    "a", "Bob", " ", "<b>,|#{}%s", "Ünï 猫 🐟", "قط", "a name that is much too long for any field"};
// In seconds, from one second to 400 days. jumpClock() goes either way by these.
constexpr std::array kClockJumps{1, 45, 1800, 3600, 86'400, 3 * 86'400, 400 * 86'400};
constexpr std::array kWindowSizes{Vec2{720, 1280}, Vec2{720, 1680}, Vec2{960, 1280}, Vec2{1920, 1080},
                                  Vec2{200, 300}};
// These are the beginnings of names in the save; loseEverything() clears each number whose name
// starts with one of them.
constexpr std::array<std::string_view, 9> kRiches{"Coin",         "FishCoin",           "CatFoodCount",
                                                  "WubLoveCount", "wubGetLoveInfinite", "NSkilltime",
                                                  "PropsSkill",   "PlayPropsSkill",     "payoks_"};
// In frames. The short ones land in the middle of things, the long ones let them end.
constexpr std::array kPauses{0, 0, 0, 1, 2, 4, 8, 12, 20, 30, 40, 70};

class Monkey final {
public:
    Monkey(Driver& driver, const MonkeyOptions& options)
        : driver_(driver), options_(options), random_(options.seed) {}

    MonkeyReport run() {
        if (!driver_.launched()) relaunch();
        try {
            // The turn's number is a member because the notes, the late answers and the error
            // message all use it.
            for (action_ = 1; action_ <= options_.actions; ++action_) takeTurn();
        } catch (const Error& error) {
            fail("at action {}: {}; after: {}", action_, error.what(), fmt::join(recent_, "; "));
        }
        // Adds the time of the last game only, since relaunch() has already added that of each
        // game it replaced.
        report_.seconds += gameSeconds();
        return report_;
    }

private:
    // Weights are relative to the sum of their column: 982 in general and 997 on the board. A
    // relaunch, at 1, comes about once in a thousand turns.
    struct Habit {
        void (Monkey::*act)();
        int weight;
        int weightOnBoard;  // in a level with nothing in front of it
    };
    // An answer of the host, with the number of the turn in which it is to be sent.
    struct LateAnswer {
        int action;
        NativeCallback callback;
    };

    void takeTurn() {
        (this->*chooseHabit().act)();
        // Three of the twelve pauses are zero, so in a quarter of the turns no further frame runs
        // before the next action.
        driver_.runFrames(anyOf(kPauses));
        answerForHost();
        if (oneIn(kActionsPerDrawnFrame)) drawUnseen();
        // A game that has asked to quit is replaced at once, so the next turn finds one that runs.
        if (driver_.game().engine().quitting()) relaunch();
        if (!options_.checks) return;
        check();
        // With 2500 actions this happens after 1000, 2000 and 2500, so a run always ends with a
        // proof.
        if (action_ % kActionsBetweenProofs == 0 || action_ == options_.actions) proveALevelCanBePlayed();
    }

    const Habit& chooseHabit() {
        static constexpr Habit kHabits[] = {
            {&Monkey::pressButton, 560, 70}, {&Monkey::pressTwoButtons, 50, 10},
            {&Monkey::tapAnywhere, 110, 60}, {&Monkey::dragAnywhere, 70, 30},
            {&Monkey::halfGesture, 30, 30},  {&Monkey::pressBack, 50, 10},
            {&Monkey::pressKey, 15, 10},     {&Monkey::type, 15, 2},
            {&Monkey::jumpClock, 15, 10},    {&Monkey::changeHost, 15, 5},
            {&Monkey::disturbWindow, 10, 5}, {&Monkey::linger, 20, 10},
            {&Monkey::relaunch, 1, 1},       {&Monkey::makeGoodMove, 10, 550},
            {&Monkey::touchBoard, 10, 190},  {&Monkey::playLevelOut, 0, 4},
            {&Monkey::loseEverything, 1, 0},
        };
        const bool onBoard = levelIsOpen();
        const auto weightOf = [onBoard](const Habit& habit) {
            return onBoard ? habit.weightOnBoard : habit.weight;
        };
        int total = 0;
        for (const Habit& habit : kHabits) total += weightOf(habit);
        // The draw lies between 0 and total - 1, and each weight is taken off it in turn until it
        // falls below zero. Off the board, 580 becomes 20 after the first habit (560) and -30
        // after the second (50), so two buttons are pressed. A weight of 0 can never bring it
        // below zero, so such a habit is not chosen.
        int drawn = random_.integer(0, total);
        return *std::ranges::find_if(kHabits,
                                     [&](const Habit& habit) { return (drawn -= weightOf(habit)) < 0; });
    }

    // --- The pointer ---

    // Of three buttons it takes the least worn, so that it goes on into a panel rather than closing it again.
    std::optional<ReachableButton> chooseButton() {
        const std::vector<ReachableButton> buttons = reachableButtons();
        if (buttons.empty()) return std::nullopt;
        // The three draws are independent and may give the same button. min() returns a copy, so
        // nothing refers to the local list afterwards.
        return std::ranges::min({anyOf(buttons), anyOf(buttons), anyOf(buttons)}, {},
                                [this](const ReachableButton& button) { return wearOf(button); });
    }

    // Wear is counted by handler, so buttons with the same handler share it, and it lasts through
    // relaunches because it lives in the report.
    int wearOf(const ReachableButton& button) const {
        const auto found = report_.presses.find(button.handler);
        return found == report_.presses.end() ? 0 : found->second;
    }

    void press(const ReachableButton& button) {
        // Noted before the tap runs its frames, so an error raised there is reported with the
        // press that led to it. The other actions keep the same order.
        note("press {}", button.handler);
        ++report_.presses[button.handler];
        driver_.tap(button.at);
    }

    void pressButton() {
        if (const std::optional<ReachableButton> button = chooseButton()) return press(*button);
        tapAnywhere();
    }

    // The second press comes before the first has acted.
    void pressTwoButtons() {
        // About half the time the same button is pressed twice.
        const std::optional<ReachableButton> first = chooseButton();
        const std::optional<ReachableButton> second = oneIn(2) ? first : chooseButton();
        if (!first || !second) return tapAnywhere();
        press(*first);
        // Waits 0 to 7 frames. The second point was chosen before the first press, so by now
        // something else may be there.
        driver_.runFrames(random_.integer(0, 8));
        press(*second);
    }

    Vec2 anyPoint() {
        const Vec2 half = screen().size() / 2;
        // Braces fix the order of the two draws, x before y, so one seed gives the same points
        // everywhere. The origin is the centre of the screen, as tap() expects.
        return {random_.real(-half.x, half.x), random_.real(-half.y, half.y)};
    }

    void tapAnywhere() {
        const Vec2 at = anyPoint();
        note("tap {:.0f},{:.0f}", at.x, at.y);
        driver_.tap(at);
    }

    void dragAnywhere() {
        const Vec2 from = anyPoint();
        const Vec2 to = anyPoint();
        note("drag {:.0f},{:.0f} to {:.0f},{:.0f}", from.x, from.y, to.x, to.y);
        driver_.drag(from, to);
    }

    // Whatever comes next finds a finger still down, or one lifted that never was.
    void halfGesture() {
        const Kind kind =
            anyOf(std::array{Kind::PointerDown, Kind::PointerMove, Kind::PointerUp, Kind::Wheel});
        // Half of these events aim at a button, if one can be reached; the rest land anywhere.
        const std::optional<ReachableButton> button = oneIn(2) ? chooseButton() : std::nullopt;
        note("pointer event {} on {}", static_cast<int>(kind), button ? button->handler : "anything");
        sendInput({kind, button ? button->at : anyPoint(), random_.real(-5, 5)});
        driver_.runFrames();
    }

    // --- The board ---

    static bool levelIsOpen() {
        // A level that is over, or has a panel or a loading screen up, does not count, and
        // chooseHabit() then uses the general weights.
        return levelIsRunning() && !levelIsOver() && MyUiManager::GetUICount() == 0 && !LoadingObj::instance;
    }

    void makeGoodMove() {
        // There may be no level, or no move to be found in it; either way the turn goes to a
        // button instead.
        const std::optional<BotMove> move = levelIsRunning() ? bestMove(random_) : std::nullopt;
        if (!move) return pressButton();
        note("move {},{} to {},{}", move->from.row, move->from.col, move->to.row, move->to.col);
        makeMove(driver_, *move);
    }

    void touchBoard() {
        if (!levelIsRunning()) return tapAnywhere();
        const Cell from = anyOf(board_view::level().cells());
        // The zero step stands twice, so half of the touches stay on one cell and the rest go to a
        // neighbour.
        const Cell to = from + anyOf(std::array{Cell{0, 0}, Cell{0, 0}, Cell{0, 1}, Cell{1, 0}});
        note("touch {},{} to {},{}", from.row, from.col, to.row, to.col);
        // A neighbour outside the level is replaced by the first cell. The note keeps the step as
        // drawn, so it may name a cell that does not exist.
        makeMove(driver_, {from, board_view::level().contains(to) ? to : from});
    }

    // Left to itself it would seldom see the end of a level.
    void playLevelOut() {
        note("autoplay");
        // The bot's seed is drawn from this generator, so its play follows from the monkey's own
        // seed.
        autoplay(driver_, {.seed = random_.next(), .duringCascades = true});
    }

    // --- The keys ---

    void send(Kind kind, std::string_view text) {
        note("{} {}", kind == Kind::Text ? "type" : "key", text);
        sendInput({.kind = kind, .text = std::string(text)});
        driver_.runFrames();
    }

    void pressBack() { send(Kind::KeyDown, "Escape"); }
    void pressKey() { send(Kind::KeyDown, anyOf(kKeys)); }
    // The whole text arrives as one event with no keys, unlike the type command, which sends a key
    // and a text for each character.
    void type() { send(Kind::Text, anyOf(kTexts)); }

    // --- The world outside ---

    void jumpClock() {
        const int seconds = anyOf(kClockJumps) * (oneIn(2) ? 1 : -1);
        note("skip {}", seconds);
        driver_.clock().skip(seconds);
    }

    void linger() {
        note("linger");
        driver_.wait(random_.real(1, 5));
    }

    void disturbWindow() {
        Engine& engine = driver_.game().engine();
        if (oneIn(2)) {
            const Vec2 size = anyOf(kWindowSizes);
            note("resize {}x{}", size.x, size.y);
            engine.screen().resize(size);
        } else {
            note("minimise");
            engine.setPaused(true);
            // The clock moves while the engine is paused, as if the player had been away, and no
            // frames are run here until it resumes.
            jumpClock();
            engine.setPaused(false);
        }
    }

    // An answer that is still to come then reaches a game that has never asked.
    void relaunch() {
        note("start");
        // Read before launch() destroys the old game. lateAnswers_ is not cleared, so answers
        // meant for that game are still sent.
        if (driver_.launched()) report_.seconds += gameSeconds();
        driver_.launch();
    }

    // The test store gives freely, and a player who is always rich never meets half of the game.
    void loseEverything() {
        note("lose everything");
        Settings& save = driver_.settings();
        // Walks over a copy, because setInt() changes the settings during the loop.
        for (const auto& entry : StringMap<Settings::Value>(save.all())) {
            const auto begins = [&entry](std::string_view start) { return entry.first.starts_with(start); };
            if (std::ranges::any_of(kRiches, begins) && !contains(entry.first, "OpenState"))
                save.setInt(entry.first, 0);
        }
        // Sets a time from 0 to 5 spans of ResLoveTime ahead of now; the saturating sum cannot
        // overflow.
        save.setInt("WubFullLoveTime",
                    saturatingAdd(Ulti::GetNowTime(), random_.integer(0, 6) * UserData::ResLoveTime));
        relaunch();
    }

    void changeHost() {
        using enum HostBehaviour::Answers;
        using enum HostBehaviour::Store;
        // While a game runs this is its host's own behaviour, so the change holds at once, and
        // launch() carries it into the next game.
        HostBehaviour& host = driver_.hostBehaviour();
        host.answers = anyOf(std::array{Automatic, Manual, Dialogs});
        // Repeats serve as weights: the store works four times in six, and fails or is closed once
        // in six each.
        host.store = anyOf(std::array{Works, Works, Works, Works, Fails, Closed});
        host.videoReady = !oneIn(6);
        host.interstitialReady = !oneIn(3);
        host.loginWorks = !oneIn(3);
        note("host answers {}, store {}", static_cast<int>(host.answers), static_cast<int>(host.store));
    }

    // While the host keeps silent, videos and purchases end late, twice or never.
    void answerForHost() {
        // Empties the journal of calls each turn, so no call is answered twice by mistake. Outside
        // manual mode the loop stops at once and the calls are dropped.
        for (const NativeCall& call : std::exchange(driver_.journal().calls, {})) {
            if (driver_.hostBehaviour().answers != HostBehaviour::Answers::Manual) break;
            if (call.method == "playvideo") answerLater({"VideoAdCallBack"});
            // A purchase ends in an error once in five. Its first argument must be a string, which
            // goes back as the text of the answer.
            if (call.method == "gppay")
                answerLater(
                    {oneIn(5) ? "payerror" : "payoksendreward", std::get<std::string>(call.arguments[0])});
        }
        // Also finds answers queued just above with no delay. They are erased after the loop,
        // since erasing within it would upset the iteration.
        for (const LateAnswer& answer : lateAnswers_) {
            if (answer.action != action_) continue;
            note("native {} {}", answer.callback.name, answer.callback.text);
            driver_.game().host().send(answer.callback.name, answer.callback.text);
        }
        std::erase_if(lateAnswers_, [this](const LateAnswer& answer) { return answer.action == action_; });
    }

    void answerLater(const NativeCallback& callback) {
        // Makes 0, 1 or 2 copies, each with a delay of its own: up to 3 turns or up to 59, with
        // even chances. A copy made in turn 100 with a delay of 3 goes out in turn 103; one due
        // after the last turn is never sent.
        for (int copies = random_.integer(0, 3); copies > 0; --copies)
            lateAnswers_.push_back({action_ + random_.integer(0, oneIn(2) ? 4 : 60), callback});
    }

    // --- Checks ---

    void check() const {
        // The journal is not cleared here, so an error logged before the monkey started also fails
        // the first check.
        if (!driver_.journal().errors.empty()) fail("logged error: {}", driver_.journal().errors.front());
        // Not balances alone: no number in the save has a use for a sign.
        for (const auto& [key, value] : driver_.settings().all()) {
            // Values of other types give null and are passed over.
            const int* number = std::get_if<int>(&value);
            if (number != nullptr && *number < 0) fail("{} is {}", key, *number);
        }
    }

    void proveALevelCanBePlayed() {
        note("on the way to a level");
        findWayToLevel(driver_);
        // Checked again, because the way to the level runs the game further and may log errors of
        // its own.
        check();
    }

    template <class... Args>
    void note(fmt::format_string<Args...> format, Args&&... args) {
        if (recent_.size() == kActionsRemembered) recent_.pop_front();
        recent_.push_back(fmt::format(format, std::forward<Args>(args)...));
        if (options_.traced) std::cerr << action_ << ": " << recent_.back() << '\n';
    }

    // The upper end is not included: oneIn(6) draws from 0 to 5 and is true for 0 alone.
    bool oneIn(int chances) { return random_.integer(0, chances) == 0; }

    template <class List>
    const typename List::value_type& anyOf(const List& list) {
        // The list must not be empty. The result refers into the list, so when that is a temporary
        // the caller must copy or use it within the same expression.
        return list[random_.integer(0, static_cast<int>(list.size()))];
    }

    Driver& driver_;
    // Held by reference, so the options must outlive the monkey, as they do in runMonkey().
    const MonkeyOptions& options_;
    Random random_;
    int action_ = 0;
    std::deque<std::string> recent_;
    std::vector<LateAnswer> lateAnswers_;
    MonkeyReport report_;
};

}  // namespace

MonkeyReport runMonkey(Driver& driver, const MonkeyOptions& options) {
    return Monkey(driver, options).run();
}

}  // namespace ostrel
