// The pointer and the keyboard. Positions are screen positions: design pixels from the centre, y upward.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace ostrel {

struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, Text };

    Kind kind;
    Vec2 position{};
    float wheel = 0;     // notches, positive away from the player
    std::string text{};  // the key's name ("Escape", "Space", "A"), or what was typed
};

// Queues an event for the next frame. A frame takes one press or one release at most, so that code which
// polls the pointer sees every stage of even the quickest tap.
void sendInput(InputEvent event);

struct PointerState {
    Vec2 position;
    bool held = false;
    bool pressed = false;   // went down in this frame
    bool released = false;  // came up in this frame
    bool taken = false;     // the latest press landed on a node that blocks the pointer
};

const PointerState& pointer();
// Whether the key went down in this frame. While a text field has the focus only "Escape" ever does.
bool keyPressed(std::string_view name);
bool textFieldHasFocus();

// The frontmost node that a press there would hit, or null.
Node* nodeAt(Vec2 screenPoint);

struct Drag {
    Vec2 start;  // where the press was
    Vec2 position;
    Vec2 step;  // since the last event
};

// Hears the pointer. A press goes to the handlers of the node that was hit or else of its nearest ancestor
// with any; a drag goes to the nearest whose handler takes it. The order is down, up, click; a press that
// slides off gets exit and then up, and so does one that a drag elsewhere takes over.
class PointerHandler : public Component {
public:
    virtual void onPointerDown() {}
    virtual void onPointerUp() {}
    virtual void onPointerClick() {}
    virtual void onPointerExit() {}

    virtual bool takesDrag(const Drag& /*drag*/) const { return false; }
    // Every live handler on the node that took the drag hears these.
    virtual void onDragBegin(const Drag& /*drag*/) {}
    virtual void onDrag(const Drag& /*drag*/) {}
    virtual void onDragEnd(const Drag& /*drag*/) {}
    // Answers whether it used the turn.
    virtual bool onWheel(float /*notches*/) { return false; }

private:
    void onAttach() final;
};

}  // namespace ostrel
