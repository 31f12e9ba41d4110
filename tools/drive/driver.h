// Plays the whole game without a window, on the simulated clock, by commands. docs/driver.md lists them.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "app/game.h"
#include "engine/backend/screenshots.h"
#include "engine/store/settings.h"

namespace ostrel {

using Json = nlohmann::ordered_json;

// On one line. Bytes that are not UTF-8 are replaced.
std::string printed(const Json& value);

struct DriverOptions {
    std::string home{};    // the save folder; when empty, the save lasts as long as the driver
    std::string assets{};  // searched before the game's own data
    std::uint64_t seed = 1;
    std::int64_t time = SimulatedClock::kDefaultStart;  // local seconds since 1970, at launch
    Vec2 size = kDesignSize;
    std::string language = "English";  // the system's
    bool debug = false;
};

struct NativeCall {
    std::string method;
    NativeArguments arguments;
};

// What has happened since it was last cleared. Long runs keep only the latest entries.
struct Journal {
    std::deque<std::string> sounds;
    std::deque<NativeCall> calls;
    std::deque<std::string> errors;
};

class Driver final {
public:
    explicit Driver(DriverOptions options = {});
    ~Driver();

    // Runs one command. A failure is an answer too: {"ok": false, "error": "..."}.
    Json execute(std::string_view line);
    // Whether a line of a script is neither blank nor a comment.
    static bool isCommand(std::string_view line);

    // Starts the game as a player does, ending any run before it, and runs the first frame.
    void launch();
    bool launched() const { return game_ != nullptr; }
    // Raises an error before the launch, as does all that needs a running game.
    void requireLaunched() const;
    Game& game();

    void runFrames(int count = 1);
    void wait(double seconds);
    // Screen positions (see camera.h). Both return after the frame of the release.
    void tap(Vec2 at);
    void drag(Vec2 from, Vec2 to);

    // Runs each frame in the driver's place, when set: for a tool that times or draws them.
    std::function<void(Engine&)> frameRunner;

    // These outlast a run.
    Settings& settings() { return settings_; }
    SimulatedClock& clock() { return clock_; }
    HostBehaviour& hostBehaviour() { return launched() ? game_->host().behaviour : hostBehaviour_; }
    Journal& journal() { return journal_; }
    Screenshots& screenshots() { return screenshots_; }

private:
    DriverOptions options_;
    Journal journal_;
    LogListener errorListener_;
    SimulatedClock clock_;
    Settings settings_;
    HostBehaviour hostBehaviour_;
    Screenshots screenshots_;
    std::unique_ptr<Game> game_;
};

}  // namespace ostrel
