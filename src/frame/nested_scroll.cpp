#include "frame/nested_scroll.h"

namespace ostrel {

void OuterScrollers::setEnabled(bool enabled) const {
    if (anotherScrollRect) anotherScrollRect->setEnabled(enabled);
    if (anotherLevelScrollView) anotherLevelScrollView->setEnabled(enabled);
}

void Nested_No::hold(bool holding) {
    if (holding == holding_) return;
    holding_ = holding;
    outer_.setEnabled(!holding);
}

void NestedScrollRect::onDragBegin(const Drag& drag) {
    if (outer_.anotherScrollRect) outer_.anotherScrollRect->onDragBegin(drag);
    if (outer_.anotherLevelScrollView) outer_.anotherLevelScrollView->onDragBegin(drag);
}

// The outer views have not moved, but pages that the drag stopped half way must still settle.
void NestedScrollRect::onDragEnd(const Drag& drag) {
    if (outer_.anotherScrollRect) outer_.anotherScrollRect->onDragEnd(drag);
    if (outer_.anotherLevelScrollView) outer_.anotherLevelScrollView->onDragEnd(drag);
}

}  // namespace ostrel
