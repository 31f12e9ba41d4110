#pragma once

#include <type_traits>
#include <utility>

namespace ostrel {

class GlobalBase {
public:
    GlobalBase(const GlobalBase&) = delete;
    GlobalBase& operator=(const GlobalBase&) = delete;

    // The engine calls this as it shuts down.
    static void resetAll() {
        for (GlobalBase* global = first; global != nullptr; global = global->next_) global->reset();
    }

protected:
    GlobalBase() : next_(std::exchange(first, this)) {}
    ~GlobalBase() = default;

private:
    virtual void reset() = 0;

    static inline GlobalBase* first = nullptr;
    GlobalBase* next_;
};

// A static that lasts for one run of the game, then returns to its first value. Tests and tools run many
// games in one process, and none may inherit anything from the one before. For static storage only:
//
//     static inline Global<bool> playCrown{false};
template <class T>
class Global final : GlobalBase {
public:
    Global() = default;
    explicit Global(T initial) : value_(initial), initial_(std::move(initial)) {}

    operator T&() { return value_; }
    T& operator*() { return value_; }
    T* operator->() { return &value_; }
    Global& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }
    void operator+=(const T& amount) { value_ += amount; }
    void operator-=(const T& amount) { value_ -= amount; }

private:
    void reset() override {
        if constexpr (std::is_default_constructible_v<T> && !std::is_copy_assignable_v<T>) {
            value_ = T{};
        } else {
            value_ = initial_;
        }
    }

    T value_{};
    T initial_{};
};

}  // namespace ostrel
