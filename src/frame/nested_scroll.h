// For controls and lists inside the home screen's pages.
#pragma once

#include "engine/ui/input.h"

namespace ostrel {

// The scroll view further out and the page scroller on it. Either may be absent.
struct OuterScrollers {
    Ref<PointerHandler> anotherScrollRect;
    Ref<PointerHandler> anotherLevelScrollView;

    void setEnabled(bool enabled) const;
};

// Holds the outer views still while its node is touched.
class Nested_No final : public PointerHandler {
public:
    explicit Nested_No(const OuterScrollers& outer) : outer_(outer) {}

    void onPointerDown() override { hold(true); }
    void onPointerUp() override { hold(false); }

private:
    void onDisable() override { hold(false); }
    void hold(bool holding);

    OuterScrollers outer_;
    bool holding_ = false;
};

// Goes on the node of an inner scroll view, and tells the outer views when a drag on that begins.
class NestedScrollRect final : public PointerHandler {
public:
    explicit NestedScrollRect(const OuterScrollers& outer) : outer_(outer) {}

    void CloseLevelScroll() const { outer_.setEnabled(false); }
    void OpenLevelScroll() const { outer_.setEnabled(true); }

    void onDragBegin(const Drag& drag) override;
    void onDragEnd(const Drag& drag) override;

private:
    OuterScrollers outer_;
};

}  // namespace ostrel
