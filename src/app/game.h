// One run of the whole game: the engine, the desktop host, and everything wired to them.
// The window, the driver, the tools and the tests all play through this.
#pragma once

#include <string>

#include "desktop/desktop_host.h"
#include "engine/runtime.h"

namespace ostrel {

struct GameOptions {
    EngineOptions engine{};
    std::string home{};  // where the host keeps its files; nowhere when empty
    HostBehaviour host{};
};

class Game final {
public:
    // The clock and the settings are borrowed. No scene is loaded yet.
    Game(Clock& clock, Settings& settings, const GameOptions& options);

    // Loads the start scene. From then on, run the engine's frames.
    void launch();

    Engine& engine() { return engine_; }
    DesktopHost& host() { return host_; }

private:
    // The game's view of time: frames have no length while it is held, though the wall clock runs on.
    class HoldableClock final : public Clock {
    public:
        explicit HoldableClock(Clock& source) : source_(source) {}

        double beginFrame() override;
        std::int64_t utcMilliseconds() const override { return source_.utcMilliseconds(); }
        int localOffsetSeconds() const override { return source_.localOffsetSeconds(); }

        bool held = false;
        double realFrameSeconds = 0;

    private:
        Clock& source_;
    };

    void betweenFrames();
    void reportSaveTrouble();

    HoldableClock clock_;
    DesktopHost host_;  // before the engine, whose objects may call it as they go
    Engine engine_;
};

}  // namespace ostrel
