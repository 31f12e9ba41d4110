#pragma once

#include "engine/core/callback.h"
#include "engine/scene/node.h"
#include "engine/ui/input.h"

namespace ostrel {

enum class Axis { Horizontal, Vertical };

// Clips to its node's rectangle and moves a child, the content, along one axis: by dragging, by inertia and
// by the wheel. The content's own rectangle, with any anchor and pivot, sets the limits. A drag across the
// axis is left to the next scroll view further out.
class ScrollView final : public PointerHandler {
public:
    ScrollView(Node& content, Axis axis) : content_(content), axis_(axis) {}

    Node& content() const { return *content_; }
    Axis axis() const { return axis_; }

    // 0 shows the content's left or bottom end, 1 its right or top end.
    float normalisedPosition() const;
    void setNormalisedPosition(float position);
    void stopMovement() { velocity_ = 0; }
    bool dragging() const { return dragging_; }

    bool inertia = true;
    bool elastic = true;  // may be pulled past its ends, and springs back
    bool locked = false;  // the player cannot move it
    Callback<> onMoved;

    void onPointerDown() override { stopMovement(); }
    bool takesDrag(const Drag& drag) const override;
    void onDragBegin(const Drag& drag) override;
    void onDrag(const Drag& drag) override;
    void onDragEnd(const Drag& drag) override;
    bool onWheel(float notches) override;

private:
    // The content's positions along the axis at which it shows its two ends; low <= high.
    struct Limits {
        float low;
        float high;
    };

    void onWake() override { node().setClips(true); }
    void onDisable() override;
    void onUpdate() override;
    void coast();
    float along(Vec2 v) const { return axis_ == Axis::Horizontal ? v.x : v.y; }
    Limits limits() const;
    void moveTo(float position);

    Ref<Node> content_;
    Axis axis_;
    bool dragging_ = false;
    bool coasting_ = false;
    float pulledTo_ = 0;  // where the finger would have the content, before the ends resist
    float lastPosition_ = 0;
    float velocity_ = 0;
};

}  // namespace ostrel
