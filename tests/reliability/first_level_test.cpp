// The game as a player starts it: the real window, clock and save, and a mouse that another program moves.
// The test only looks at the game, in place of eyes. It goes by what it sees and never by the time, so a busy
// machine makes it slower and no less sure.
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <optional>

#include "app/windowed.h"
#include "drive/board_control.h"
#include "drive/bot.h"
#include "drive/on_screen.h"
#include "engine/engine.h"
#include "engine/runtime.h"
#include "play/level_play.h"
#include "play/tutorial.h"
#include "resolution/board_view.h"
#include "support/program.h"
#include "support/temporary_folder.h"

namespace ostrel {
namespace {

constexpr std::chrono::seconds kPatience{280};
constexpr double kSecondsBetweenGestures = 0.5;

// The ones that a player out to win would press. The level is not always won at the first try.
constexpr std::string_view kWelcomeButtons[] = {"GuideUI::ClickNextStepIE", "LoseBuyStepPanel::ClickClose",
                                                "LosePanel::ClickReStart", "wubWinPanel::Click"};

class Player final {
public:
    void look(Engine& engine) {
        // Small, because drawing without a graphics card costs by the pixel.
        if (!hand_)
            hand_.emplace("xdotool search --sync --name ^Ostrel$ windowmove 0 0 windowsize --sync 360 640");
        if (!hand_->hasEnded() || pointer().held) lastGesture_ = gameSeconds();
        const std::vector<ReachableButton> buttons = reachableButtons();
        atNextLevel = std::ranges::count(buttons, "PlayPanel::ClickPlay", &ReachableButton::handler) > 0;
        if (atNextLevel || std::chrono::steady_clock::now() > deadline_) return engine.quit();
        if (gameSeconds() - lastGesture_ < kSecondsBetweenGestures) return;

        for (const ReachableButton& button : buttons) {
            if (std::ranges::count(kWelcomeButtons, button.handler) > 0) return drag(button.at, button.at);
        }
        if (levelIsRunning() && GameManager::instance->takesTouch() && boardIsStill()) move();
    }

    bool atNextLevel = false;
    bool followedTutorial = false;

private:
    void move() {
        const GuideUI* tutorial = GuideUI::running();
        if (tutorial == nullptr) {
            if (const std::optional<BotMove> best = bestMove(random_)) swap(best->from, best->to);
        } else if (GuideUI::click11) {
            drag({}, {});
        } else if (!tutorial->GuideObj.empty() && tutorial->game1 && tutorial->game2) {
            followedTutorial = true;
            swap(tutorial->game1->data.pos, tutorial->game2->data.pos);
        }
    }

    void swap(Cell from, Cell to) {
        drag(camera().toScreen(board_view::centreOf(from)), camera().toScreen(board_view::centreOf(to)));
    }

    void drag(Vec2 from, Vec2 to) {
        hand_.emplace(fmt::format("xdotool {} mousedown 1 sleep 0.05 {} sleep 0.05 mouseup 1", moveTo(from),
                                  moveTo(to)));
        lastGesture_ = gameSeconds();
    }

    // The window is in the display's corner.
    static std::string moveTo(Vec2 point) {
        const Vec2 origin = screen().fromWindow({0, 0});
        const Vec2 pixel = screen().fromWindow({1, 1}) - origin;
        return fmt::format("mousemove {:.0f} {:.0f}", (point.x - origin.x) / pixel.x,
                           (point.y - origin.y) / pixel.y);
    }

    std::optional<Program> hand_;
    double lastGesture_ = 0;  // game seconds
    Random random_{1};
    std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::now() + kPatience;
};

TEST(GlFirstLevel, IsWonWithTheMouseInTheRealWindow) {
    const VirtualDisplay display;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const TemporaryFolder home;
    const LogListener errors(
        [](LogLevel level, std::string_view line) { EXPECT_NE(level, LogLevel::Error) << line; });

    Player player;
    playInWindow({.home = home.path()}, [&player](Engine& engine) {
        engine.beforeFrame = [&player, &engine, usual = engine.beforeFrame] {
            usual();
            player.look(engine);
        };
    });

    EXPECT_TRUE(player.followedTutorial);
    EXPECT_TRUE(player.atNextLevel);
    EXPECT_EQ(Settings(home.path()).getInt("PassLevel"), 2);
}

}  // namespace
}  // namespace ostrel
