// Timed routines: functions that can wait.
//
//     Routine Lamp::blink(int times) {       // parameters go by value
//         co_await seconds(0.15f);
//         co_await fadeOut();                // another routine, run to its end
//     }
//     blinking_ = run(blink(3));             // runs up to the first wait, here and now
//
// A lambda must not be a routine: its captures die before its first wait ends.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace ostrel {

class [[nodiscard]] Routine final {
public:
    struct promise_type {
        // Goes on with the routine that awaits this one, if any.
        struct Return : std::suspend_always {
            std::coroutine_handle<> caller;
            std::coroutine_handle<> await_suspend(std::coroutine_handle<> /*ended*/) const noexcept {
                return caller;
            }
        };

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        static std::suspend_always initial_suspend() { return {}; }
        Return final_suspend() const noexcept { return {{}, caller}; }
        static void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    static bool await_ready() { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
        frame_.promise().caller = caller;
        return frame_;
    }
    void await_resume() const {
        if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
    }

private:
    friend class Scheduler;
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

struct [[nodiscard]] Wait : std::suspend_always {
    float duration = 0;
    bool untilEndOfFrame = false;

    void await_suspend(std::coroutine_handle<> waiting) const;
};

// Goes on in the first later frame by which that time has passed: after updates, before tweens.
inline Wait seconds(float duration) {
    return {{}, duration};
}
inline Wait nextFrame() {
    return seconds(0);
}
// Goes on after this frame's tweens; or, when asked for at the end of a frame, at the end of the next.
inline Wait endOfFrame() {
    return {{}, 0, true};
}

// Names one run of a routine. Safe to keep and to use after the routine has ended.
class RoutineHandle final {
public:
    RoutineHandle() = default;

    bool running() const;
    // A routine that is stopped while it executes goes on to its next wait, and ends there.
    void stop() const;

private:
    friend class Scheduler;
    RoutineHandle(std::uint32_t slot, std::uint64_t serial) : slot_(slot), serial_(serial) {}

    std::uint32_t slot_ = 0;
    std::uint64_t serial_ = 0;
};

}  // namespace ostrel
