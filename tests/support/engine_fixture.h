#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/runtime.h"

namespace ostrel {

// A bare headless engine, with no game in it. A logged error that the test has not taken fails it.
class EngineTest : public testing::Test {
protected:
    ~EngineTest() override { EXPECT_THAT(errors_, testing::IsEmpty()); }

    void runFrames(int count) {
        for (int i = 0; i < count; ++i) engine.runFrame();
    }
    void runFor(float duration) { runFrames(static_cast<int>(std::lround(duration * kFramesPerSecond))); }

    std::vector<std::string> takeErrors() { return std::exchange(errors_, {}); }

    // For the order in which things happen.
    auto noting(std::string what) {
        return [this, what = std::move(what)] { notes.push_back(what); };
    }
    std::vector<std::string> takeNotes() { return std::exchange(notes, {}); }

private:
    std::vector<std::string> errors_;
    LogListener listener_{[this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors_.emplace_back(line);
    }};

protected:
    std::vector<std::string> notes;
    SimulatedClock clock;
    Settings store;
    Engine engine{clock, store};
};

}  // namespace ostrel
