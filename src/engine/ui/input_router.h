#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/input.h"

namespace ostrel {

class TextField;

// Turns the queue of raw events into this frame's pointer state and into calls on pointer handlers.
class InputRouter final {
public:
    void send(InputEvent event) { queue_.push_back(std::move(event)); }
    void dispatch();

    const PointerState& pointer() const { return pointer_; }
    const std::vector<std::string>& keysPressed() const { return keys_; }

    Ref<TextField> focus;

private:
    void press(Vec2 position);
    void moveTo(Vec2 position);
    void release();
    void offerDrag(const Drag& drag);
    void pressKey(const std::string& key);

    std::deque<InputEvent> queue_;
    PointerState pointer_;
    std::vector<std::string> keys_;
    Vec2 pressPosition_;
    Ref<Node> hit_;      // what the press landed on
    Ref<Node> pressed_;  // whose handlers heard it
    Ref<Node> dragged_;
    bool strayed_ = false;  // the pointer has gone further than a tap's tremble
    bool overPressed_ = false;
};

}  // namespace ostrel
