#pragma once

#include "engine/core/callback.h"
#include "engine/scene/node.h"
#include "engine/ui/input.h"

namespace ostrel {

// A value from 0 to 1, shown by a knob, a child that runs across the node's rectangle. For one that only
// shows a value, turn off the node's takesInput.
class Slider final : public PointerHandler {
public:
    explicit Slider(Node& knob) : knob_(knob) { setValue(0); }

    float value() const { return value_; }
    void setValue(float value);

    Callback<float> onChanged;

    void onPointerDown() override { follow(pointer().position); }
    bool takesDrag(const Drag& /*drag*/) const override { return true; }
    void onDrag(const Drag& drag) override { follow(drag.position); }

private:
    void follow(Vec2 screenPoint);

    Ref<Node> knob_;
    float value_ = 0;
};

}  // namespace ostrel
