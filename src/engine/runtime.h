// The engine as its host sees it: the game's main(), the driver, a test. Game code has no need of this.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/scene/camera.h"

namespace ostrel {

class InputRouter;
class Scheduler;
class Settings;
class SoundOutput;
class Stage;
class Tweener;

struct EngineOptions {
    std::string dataFolder = findDataFolder();
    std::string overrideFolder{};  // searched before the data folder
    std::uint64_t seed = 1;
    Vec2 windowPixels = kDesignSize;
    std::string systemLanguage = "English";
    SoundOutput* soundOutput = nullptr;  // borrowed; none is silence
};

// One run of the game. There is one at a time, and the free functions of the other headers reach it.
class Engine final {
public:
    // The clock and the settings are borrowed, so that they can be set up before a run and outlast it.
    Engine(Clock& clock, Settings& settings, EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool exists() { return running != nullptr; }

    // Loads the first scene at once. Start-up hooks are simply what the host calls next.
    void launch(std::string_view scene);

    // beforeFrame, input, starts, updates, timed waits, tweens and animation cues, end-of-frame waits,
    // destruction, the scene load, more starts, the commit of the settings.
    void runFrame();

    // The window has gone to the background, or come back.
    void setPaused(bool paused);
    bool paused() const { return paused_; }

    void quit() { quitting_ = true; }
    bool quitting() const { return quitting_; }

    Callback<> beforeFrame;
    Callback<bool> onPauseChanged;
    Callback<std::string_view> onSoundPlayed;  // the clip's name
    int targetFrameRate = kFramesPerSecond;    // the window keeps to it

    // Files that readDataFile finds before any on disk, by relative path.
    StringMap<std::string> memoryFiles;

    const EngineOptions& options() const { return options_; }
    Clock& clock() const { return clock_; }
    Settings& settings() const { return settings_; }
    Random& random() { return random_; }
    Screen& screen() { return screen_; }
    Camera& camera() { return camera_; }
    Stage& stage() const { return *stage_; }
    Scheduler& scheduler() const { return *scheduler_; }
    Tweener& tweener() const { return *tweener_; }
    InputRouter& input() const { return *input_; }
    float frameSeconds() const { return frameSeconds_; }
    double gameSeconds() const { return gameSeconds_; }
    std::int64_t frameNumber() const { return frameNumber_; }

private:
    static inline Engine* running = nullptr;

    Clock& clock_;
    Settings& settings_;
    EngineOptions options_;
    Random random_;
    Screen screen_;
    Camera camera_;
    float frameSeconds_ = 0;
    double gameSeconds_ = 0;
    std::int64_t frameNumber_ = 0;
    bool paused_ = false;
    bool quitting_ = false;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Tweener> tweener_;
    std::unique_ptr<InputRouter> input_;
    std::unique_ptr<Stage> stage_;
};

}  // namespace ostrel
