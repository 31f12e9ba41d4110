/*
 * Runs a component's life: waking, going live and idle, and retiring, with the hook for each.
 * refresh() compares the state it should have with the one it has, so it can be called after any
 * change. Routines run only while the node is active, and end with it.
 */
#include "engine/scene/component.h"

#include "engine/runtime.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/stage.h"

namespace ostrel {
namespace {

// Taken by value, so that the action lives in the coroutine through the wait.
Routine waitThen(float delay, std::function<void()> action) {
    co_await seconds(delay);
    action();
}

}  // namespace

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    refresh();
}

void Component::destroyComponent() {
    Engine::current().stage().doom(*this);
}

RoutineHandle Component::run(Routine routine) {
    if (retired_ || !node_->activeInScene()) return {};
    Scheduler& scheduler = Engine::current().scheduler();
    std::erase_if(routines_, [&scheduler](RoutineHandle old) { return !scheduler.running(old); });
    const RoutineHandle handle = scheduler.adopt(std::move(routine));
    // Noted before its first step, so that stopRoutines() reaches it even from within that step.
    routines_.push_back(handle);
    scheduler.resume(handle);
    return handle;
}

RoutineHandle Component::after(float delay, std::function<void()> action) {
    return run(waitThen(delay, std::move(action)));
}

void Component::stopRoutines() {
    // The list is emptied first, so that nothing done while stopping can disturb the loop.
    for (const RoutineHandle routine : std::exchange(routines_, {})) routine.stop();
}

void Component::refresh() {
    if (!node_->activeInScene()) stopRoutines();
    // While held, hooks wait, but routines have already been stopped above.
    if (held_) return;
    if (!awake_ && !retired_ && node_->activeInScene()) {
        awake_ = true;
        // In line before waking, so that it starts before whatever its waking creates.
        Engine::current().stage().enlist(*this);
        runContained([this] { onWake(); });
    }
    const bool live = awake_ && !retired_ && enabled_ && node_->activeInScene();
    // Stored before the hook runs, so a refresh() from inside it does not call it twice.
    if (live == std::exchange(live_, live)) return;
    if (live) Engine::current().stage().enlist(*this);
    runContained([this, live] { live ? onEnable() : onDisable(); });
}

void Component::retire() {
    if (std::exchange(retired_, true)) return;
    stopRoutines();
    // With `retired_` set this can only turn it off, so onDisable() comes before onDestroy(). One
    // that never woke gets neither.
    refresh();
    if (awake_) runContained([this] { onDestroy(); });
    Engine::current().stage().strikeOff(*this);
}

}  // namespace ostrel
