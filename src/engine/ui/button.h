#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/callback.h"
#include "engine/ui/input.h"

namespace ostrel {

// What a click does. Scripts find a button by the name: "PlayPanel::ClickPlay".
struct ClickHandler {
    std::string name;
    Callback<> action;
};

// Anything that runs handlers when clicked; subclasses decide when.
class Clickable : public PointerHandler {
public:
    void bind(ClickHandler handler) { handlers_.push_back(std::move(handler)); }
    const std::vector<ClickHandler>& handlers() const { return handlers_; }

protected:
    void runHandlers() const {
        // A copy, because a handler may bind another.
        for (const ClickHandler& handler : std::vector(handlers_)) handler.action();
    }

private:
    std::vector<ClickHandler> handlers_;
};

// Clicks at once, with no animation.
class Button final : public Clickable {
public:
    Button() = default;
    explicit Button(ClickHandler handler) { bind(std::move(handler)); }

    void onPointerClick() override { runHandlers(); }
};

}  // namespace ostrel
