#pragma once

#include <concepts>
#include <functional>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace ostrel {

// A function to be called later. Give it an owner, `{this, [this] { ... }}`, and it does nothing once the
// owner is gone, which is what makes capturing `this` safe. Without an owner it may capture only values and
// handles. Calling an empty one does nothing, and an error inside is logged and ends only this call.
template <class... Args>
class Callback final {
public:
    Callback() = default;
    template <std::invocable<Args...> Function>
        requires(!std::same_as<Function, Callback>)
    Callback(Function function) : function_(std::move(function)) {}
    template <std::invocable<Args...> Function>
    Callback(const Object* owner, Function function) : owner_(owner->id()), function_(std::move(function)) {}
    // {this, &Panel::Refresh}
    template <class Owner, class Base>
    Callback(Owner* owner, void (Base::*method)(Args...))
        : Callback(owner, [owner, method](Args... args) { (owner->*method)(args...); }) {}

    explicit operator bool() const { return function_ && (owner_ == ObjectId{} || Object::exists(owner_)); }

    void operator()(Args... args) const {
        if (!*this) return;
        // A copy, because the function may well replace the callback that holds it.
        runContained([&, function = function_] { function(args...); });
    }

private:
    ObjectId owner_;
    std::function<void(Args...)> function_;
};

}  // namespace ostrel
