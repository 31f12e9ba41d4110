/*
 * Brings a scroll view to rest on whole pages. ChangePage sets a target position, and onUpdate
 * moves towards it over the next frames unless the change is immediate. A drag suspends that
 * movement, and its end picks the page to go to.
 */
#include "home/pager.h"

#include <algorithm>

#include "engine/engine.h"
#include "home/home_screen.h"

namespace ostrel {

LevelScrollView::LevelScrollView(ScrollView& view) : scrollRect(view) {
    view.inertia = false;
}

void LevelScrollView::onStart() {
    InitManager(home_page::kCount, home_page::kMain);
}

void LevelScrollView::InitManager(int itemCount, int startPage) {
    // Positions run from 0 to 1, so five pages lie 0.25 apart and page 2 is at 0.5. A single page
    // gets 0 instead of a division by zero.
    m_pageAreaSize = itemCount > 1 ? 1 / static_cast<float>(itemCount - 1) : 0;
    InitManager(itemCount, startPage, true);
}

void LevelScrollView::InitManager(int pageCount, int targetPage, bool animated) {
    m_pageCount = pageCount;
    ChangePage(targetPage, animated);
}

// The home screen asks for its page before there are any.
int LevelScrollView::nearestExisting(int page) const {
    // With no pages the upper bound is -1, and the outer max turns that into page 0.
    return std::max(0, std::min(page, m_pageCount - 1));
}

void LevelScrollView::ChangePage(int page, bool animated) {
    if (stopMove) return;
    m_nowPage = nearestExisting(page);
    scrollTargetValue = positionOf(m_nowPage);
    scrollNeedMove = animated;
    scrollMoveSpeed = 0;
    if (!animated) scrollRect->setNormalisedPosition(scrollTargetValue);
    funChangePage(m_nowPage);
}

void LevelScrollView::SetStop(bool stop) {
    // Rather than freeze between two pages.
    if (stop && !stopMove) ChangePage(m_nowPage, false);
    // Set after the snap, because ChangePage returns at once while this is true.
    stopMove = stop;
    scrollRect->locked = stop;
}

void LevelScrollView::onUpdate() {
    constexpr float kArrived = 0.001f;
    if (stopMove || !scrollNeedMove) return;
    const float position = scrollRect->normalisedPosition();
    scrollNeedMove = std::abs(position - scrollTargetValue) >= kArrived;
    scrollRect->setNormalisedPosition(
        scrollNeedMove
            ? smoothApproach(position, scrollTargetValue, scrollMoveSpeed, SCROLL_SMOOTH_TIME, frameSeconds())
            : scrollTargetValue);
}

void LevelScrollView::onDragBegin(const Drag& /*drag*/) {
    if (!stopMove) scrollNeedMove = false;
}

void LevelScrollView::onDragEnd(const Drag& /*drag*/) {
    if (stopMove) return;
    const float gone = scrollRect->normalisedPosition() - positionOf(m_nowPage);
    // With five pages the threshold is 0.25 * 1 / 8 = 0.03125. However long the drag, the page
    // moves by one at most; at either end it stays the same and scrolls back.
    const bool turned = std::abs(gone) >= m_pageAreaSize * m_dragNum / 8;
    const int page = turned ? nearestExisting(m_nowPage + (gone < 0 ? -1 : 1)) : m_nowPage;
    if (page != m_nowPage && onSwipe) {
        onSwipe(page);
    } else {
        ChangePage(page, true);
    }
}

}  // namespace ostrel
