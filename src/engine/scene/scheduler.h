#pragma once

#include <cstdint>
#include <deque>
#include <queue>
#include <vector>

#include "engine/scene/routine.h"

namespace ostrel {

// Sums of frame times fall a hair short of round numbers; this keeps 0.15 s at nine frames.
inline constexpr double kTimeTolerance = 1e-4;

// Owns the running routines and resumes each when its wait is over. A waiting routine costs nothing.
class Scheduler final {
public:
    // Takes the routine over without running it, so that its owner can record the handle first.
    RoutineHandle adopt(Routine routine);
    void resume(RoutineHandle handle);
    bool running(RoutineHandle handle) const;
    void stop(RoutineHandle handle);

    // Parks the routine that is executing.
    void suspend(std::coroutine_handle<> innermost, const Wait& wait, double now);

    void resumeDue(double now);
    void resumeAtEndOfFrame();

private:
    struct Task {
        Routine routine;
        std::coroutine_handle<> innermost;
        std::uint64_t serial = 0;  // 0 once it has ended or been stopped
        bool executing = false;
    };
    struct Alarm {
        double due;
        std::uint64_t order;
        RoutineHandle handle;

        bool operator>(const Alarm& other) const {
            return due != other.due ? due > other.due : order > other.order;
        }
    };

    void release(std::uint32_t slot);

    std::deque<Task> tasks_;  // a deque, because a task may start others while it executes
    std::vector<std::uint32_t> vacant_;
    std::priority_queue<Alarm, std::vector<Alarm>, std::greater<>> alarms_;
    std::vector<RoutineHandle> endOfFrame_;
    RoutineHandle executing_;
    std::uint64_t alarmsSet_ = 0;
};

}  // namespace ostrel
