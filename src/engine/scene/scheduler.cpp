/*
 * Runs each routine in a numbered slot, from one wait to the next. A co_await on a Wait reaches
 * suspend, which files the executing routine's handle under a due time or the end of the frame;
 * resumeDue and resumeAtEndOfFrame later pass it to resume. A handle counts only while its serial
 * matches the slot's, so entries left by stopped routines are ignored.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/runtime.h"

namespace ostrel {
namespace {

// Counts over all engines, so that a handle from an earlier run names nothing in a later one.
std::uint64_t routinesStarted = 0;

}  // namespace

RoutineHandle Scheduler::adopt(Routine routine) {
    if (vacant_.empty()) {
        vacant_.push_back(static_cast<std::uint32_t>(tasks_.size()));
        tasks_.emplace_back();
    }
    const RoutineHandle handle(vacant_.back(), ++routinesStarted);
    vacant_.pop_back();
    Task& task = tasks_[handle.slot_];
    // Read before the move, which empties routine.frame_.
    task.innermost = routine.frame_;
    task.routine = std::move(routine);
    task.serial = handle.serial_;
    return handle;
}

void Scheduler::resume(RoutineHandle handle) {
    if (!running(handle)) return;
    Task& task = tasks_[handle.slot_];
    // A routine may start another while it executes. Restoring the outer handle lets its next wait
    // be filed under its own name.
    const RoutineHandle outer = std::exchange(executing_, handle);
    task.executing = true;
    task.innermost.resume();
    task.executing = false;
    executing_ = outer;

    const bool ended = task.routine.frame_.done();
    // await_resume rethrows the exception that ended the routine, if there was one.
    if (ended) runContained([&task] { task.routine.await_resume(); });
    if (ended || task.serial == 0) release(handle.slot_);
}

bool Scheduler::running(RoutineHandle handle) const {
    return handle.serial_ != 0 && handle.slot_ < tasks_.size() &&
           tasks_[handle.slot_].serial == handle.serial_;
}

void Scheduler::stop(RoutineHandle handle) {
    if (!running(handle)) return;
    Task& task = tasks_[handle.slot_];
    // This alone makes waiting alarms void. An executing frame cannot be destroyed, so resume
    // releases it once it has suspended.
    task.serial = 0;
    if (!task.executing) release(handle.slot_);
}

void Scheduler::release(std::uint32_t slot) {
    // Freed last: destructors of the routine's locals may start or stop other routines.
    const Routine ended = std::move(tasks_[slot].routine);
    tasks_[slot].serial = 0;
    vacant_.push_back(slot);
}

void Scheduler::suspend(std::coroutine_handle<> innermost, const Wait& wait, double now) {
    // A wait inside an awaited routine must resume that inner frame, not the outermost one.
    tasks_[executing_.slot_].innermost = innermost;
    if (wait.untilEndOfFrame) {
        endOfFrame_.push_back(executing_);
    } else {
        // seconds(0.15f) falls due after about 0.1499 s. seconds(0) still gets 0.0001 s, or
        // resumeDue would pick it up again in the same pass.
        alarms_.push(
            {now + std::max(kTimeTolerance, wait.duration - kTimeTolerance), ++alarmsSet_, executing_});
    }
}

void Scheduler::resumeDue(double now) {
    while (!alarms_.empty() && alarms_.top().due <= now) {
        const RoutineHandle handle = alarms_.top().handle;
        // Popped first, because the routine may set new alarms and change the top.
        alarms_.pop();
        resume(handle);
    }
}

void Scheduler::resumeAtEndOfFrame() {
    // The list is taken out first, so a routine that waits for the end of the frame again lands in
    // the next one.
    for (const RoutineHandle handle : std::exchange(endOfFrame_, {})) resume(handle);
}

void Wait::await_suspend(std::coroutine_handle<> waiting) const {
    Engine::current().scheduler().suspend(waiting, *this, gameSeconds());
}

bool RoutineHandle::running() const {
    return Engine::exists() && Engine::current().scheduler().running(*this);
}

void RoutineHandle::stop() const {
    if (Engine::exists()) Engine::current().scheduler().stop(*this);
}

}  // namespace ostrel
