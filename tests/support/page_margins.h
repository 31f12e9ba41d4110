// How the buttons of a dialog stand on its cream page.
#pragma once

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "drive/on_screen.h"
#include "engine/engine.h"

namespace ostrel {

// The visible buttons of that handler.
inline std::vector<Ref<Clickable>> visibleButtons(std::string_view handler) {
    std::vector<Ref<Clickable>> buttons = findVisible<Clickable>();
    std::erase_if(buttons, [handler](const Ref<Clickable>& button) {
        return std::ranges::none_of(button->handlers(),
                                    [handler](const ClickHandler& bound) { return bound.name == handler; });
    });
    return buttons;
}

// What a button should leave between itself and the edges of its page, in design pixels.
inline constexpr float kLeastRoomOnPage = 20;

// The least room between the button and the edges of the dialog page that holds it, in design pixels; none
// when it is not on a page.
inline std::optional<float> roomOnPage(const Node& button) {
    const Node* page = &button;
    while (page != nullptr && page->name() != "Page") page = page->parent();
    if (page == nullptr) return std::nullopt;
    const Rect inner = visibleArea(button).value_or(Rect{});
    const Rect outer = visibleArea(*page).value_or(Rect{});
    return std::min({inner.min.x - outer.min.x, outer.max.x - inner.max.x, inner.min.y - outer.min.y,
                     outer.max.y - inner.max.y});
}

}  // namespace ostrel
