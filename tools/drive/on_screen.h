// What a player could see and reach.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scenes.h"

namespace ostrel {

// The part of the node's rectangle that shows, in screen positions. None when the node is faded out, shrunk
// to nothing, clipped away or off the screen. What lies in front of it does not count.
std::optional<Rect> visibleArea(const Node& node);

template <class T>
std::vector<Ref<T>> findVisible() {
    std::vector<Ref<T>> found = findLive<T>();
    std::erase_if(found, [](const Ref<T>& component) { return !visibleArea(component->node()); });
    return found;
}

// A screen position at which a press would go to this node's handlers. None when it is covered.
std::optional<Vec2> reachablePoint(const Node& node);

struct ReachableButton {
    std::string handler;  // the name of its first
    Vec2 at;
};

// Every button that a press could go to now.
std::vector<ReachableButton> reachableButtons();

// Runs all the drawing code for this frame, and throws the picture away.
void drawUnseen();

}  // namespace ostrel
