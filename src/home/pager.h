#pragma once

#include "engine/core/callback.h"
#include "engine/ui/input.h"

namespace ostrel {

class ScrollView;

// Makes the horizontal scroll view on its node come to rest on whole pages.
class LevelScrollView final : public PointerHandler {
public:
    explicit LevelScrollView(ScrollView& view);

    void InitManager(int itemCount, int startPage);
    // Keeps the distance between two pages as it is.
    void InitManager(int pageCount, int targetPage, bool animated);
    void ChangePage(int page, bool animated);
    // While stopped, it ignores drags and changes of page.
    void SetStop(bool stop);
    int GetPageNum() const { return m_nowPage; }

    Callback<int> funChangePage;  // after every change
    // A swipe asks for another page. Without a listener the page simply changes.
    Callback<int> onSwipe;

    void onDragBegin(const Drag& drag) override;
    void onDragEnd(const Drag& drag) override;

private:
    static constexpr float SCROLL_SMOOTH_TIME = 0.12f;
    static constexpr float m_dragNum = 1;  // eighths of a page that a swipe must cover

    void onStart() override;
    void onUpdate() override;
    float positionOf(int page) const { return m_pageAreaSize * static_cast<float>(page); }
    int nearestExisting(int page) const;

    Ref<ScrollView> scrollRect;
    int m_nowPage = 0;
    int m_pageCount = 0;
    float m_pageAreaSize = 0;
    bool scrollNeedMove = false;
    float scrollTargetValue = 0;
    float scrollMoveSpeed = 0;
    bool stopMove = false;
};

}  // namespace ostrel
