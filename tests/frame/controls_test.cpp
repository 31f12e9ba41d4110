/*
 * Exercises the controls built on the engine's nodes, and the event bus. Buttons are pressed with
 * simulated pointer input and share one lock, GameEntry::isButtonDown; lists are dragged or placed
 * directly, and their content, thumb and cells are read back. The event bus tests dispatch to
 * handlers that write their names into the notes.
 */
#include "frame/event_bus.h"
#include "frame/frame_fixture.h"
#include "frame/game_entry.h"
#include "frame/kit/kit.h"
#include "frame/nested_scroll.h"
#include "frame/scroll_loop.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Kind = InputEvent::Kind;

class Controls : public FrameTest {
protected:
    Node& canvas = createCanvas("Canvas", 0);
};

class Buttons : public Controls {
protected:
    kit::Slab& button = kit::button(canvas, {}, {}, {"click", noting("click")});
};

TEST_F(Buttons, ClickOnceTheyHaveSprungBackAndIgnoreATapMeanwhile) {
    send(Kind::PointerDown, {});
    runFor(0.2f);
    EXPECT_FLOAT_EQ(button.node().scale().x, 0.9f);
    // The release alone does not click: the handler runs only after the button has sprung back to
    // full size, and the tap that comes before then is dropped, leaving one click and not two.
    send(Kind::PointerUp, {});
    tap({});
    EXPECT_THAT(notes, ElementsAre());
    runFor(0.3f);
    EXPECT_THAT(notes, ElementsAre("click"));
    EXPECT_FLOAT_EQ(button.node().scale().x, 1);
}

TEST_F(Buttons, APressThatComesToNothingFreesTheLock) {
    // Each mishap ends a press midway. Destroying the button has to come last, because every round
    // starts by making it active and available again.
    const std::pair<const char*, std::function<void()>> mishaps[] = {
        {"slid off",
         [this] {
             send(Kind::PointerMove, {0, 400});
         }},
        {"hidden", [this] { button.node().setActive(false); }},
        {"made unavailable", [this] { button.setAvailable(false); }},
        {"destroyed", [this] { button.node().destroy(); }},
    };
    for (const auto& [name, mishap] : mishaps) {
        button.node().setActive(true);
        button.setAvailable(true);
        send(Kind::PointerDown, {});
        EXPECT_TRUE(*GameEntry::isButtonDown) << name;
        mishap();
        runFrames(1);
        // Releases where the pointer now is, so the press that slid off is not brought back onto
        // the button.
        send(Kind::PointerUp, pointer().position);
        runFor(0.3f);
        EXPECT_FALSE(*GameEntry::isButtonDown) << name;
    }
    EXPECT_THAT(notes, ElementsAre());
}

TEST_F(Buttons, DoNothingWhileAnotherHoldsTheLock) {
    GameEntry::isButtonDown = true;
    tap({});
    runFor(0.3f);
    EXPECT_THAT(notes, ElementsAre());
}

TEST_F(Controls, ADragOnAnInnerListLeavesTheOuterViewAtRest) {
    Node& pages = kit::group(canvas, {}, {700, 700});
    auto& outer = pages.add<ScrollView>(kit::group(pages, {}, {2100, 700}), Axis::Horizontal);
    ScrollView& inner = kit::scrollList(outer.content(), {}, {600, 600});
    kit::listRow(inner, 20, 100);
    inner.node().add<NestedScrollRect>(OuterScrollers{outer, {}});

    send(Kind::PointerDown, {});
    // The move is 10 across and 100 along y. The outer view takes part in the drag, yet its
    // content must stay where it was while the inner list moves.
    send(Kind::PointerMove, {10, 100});
    EXPECT_TRUE(outer.dragging());
    send(Kind::PointerUp, {10, 100});
    EXPECT_FALSE(outer.dragging());
    EXPECT_EQ(outer.content().position(), Vec2{});
    EXPECT_GT(inner.content().position().y, 0);
}

// A list may slide under something at its top, as the shop's does under its awning: the thumb runs beside
// what shows of it.
TEST_F(Controls, AListsThumbKeepsOutOfTheCoveredTopOfTheList) {
    constexpr float kHeight = 600;
    constexpr float kCovered = 120;
    ScrollView& list = kit::scrollList(canvas, {}, {600, kHeight}, kCovered);
    kit::listRow(list, 20, 100);
    // The thumb is found as the list's last child; the assertion stops the test if what sits there
    // has no image.
    Node& thumb = list.node().child(list.node().childCount() - 1);
    ASSERT_NE(thumb.get<Image>(), nullptr);
    // The top and the bottom of the thumb, at a place in the list from its end (0) to its start (1).
    const auto reach = [&](float place) {
        list.setNormalisedPosition(place);
        // No frame runs after the scroll, so the hooks that come before drawing are called by hand
        // to let the thumb follow.
        for (const auto& component : thumb.components()) component->onBeforeDraw();
        const float middle = thumb.position().y + thumb.pose().offset.y;
        return std::pair{middle + thumb.size().y / 2, middle - thumb.size().y / 2};
    };
    const auto [top, lowestAtTheStart] = reach(1);
    // The list reaches from 300 down to -300 and its top 120 are covered, so the thumb must stay
    // below 180.
    EXPECT_LT(top, kHeight / 2 - kCovered);
    EXPECT_GT(top, lowestAtTheStart);
    const auto [highestAtTheEnd, bottom] = reach(0);
    EXPECT_GT(bottom, -kHeight / 2);
    EXPECT_LT(highestAtTheEnd, top);
}

class LoopingList : public Controls {
protected:
    LoopingList() {
        loop.CellSize = {720, 1280};
        loop.initWithData(std::vector<std::any>(10));
    }

    static std::vector<int> shown() {
        std::vector<int> indices;
        for (const Ref<ScrollCell>& cell : findLive<ScrollCell>()) indices.push_back(cell->dataIndex);
        return indices;
    }
    void scrollTo(float row) {
        // Row 6 puts the content at y = -7680. The frames give the loop time to swap its cells.
        view.content().setPosition({0, -1280 * row});
        runFrames(3);
    }

    // Must stay declared ahead of loop, whose initialiser uses it: members are built in order of
    // declaration, and both exist before the constructor's body fills the loop.
    ScrollView& view = kit::scrollList(canvas, {}, {720, 1280});
    ScrollLoopController& loop =
        view.node().add<ScrollLoopController>(view, [](Node& cell) { cell.add<ScrollCell>(); });
};

TEST_F(LoopingList, ShowsAWindowOfSixAndMovesItInBlocksOfTwo) {
    EXPECT_EQ(view.content().size().y, 12800);
    // Two rows before the chosen one are shown as well, and nothing follows row 9, the last of
    // ten.
    loop.SetMap(9, 10);
    EXPECT_THAT(shown(), UnorderedElementsAre(7, 8, 9));
    loop.SetMap(0, 10);
    scrollTo(1);
    EXPECT_THAT(shown(), UnorderedElementsAre(0, 1, 2, 3));
    scrollTo(6);
    // Row 6 belongs to the block 6 and 7, shown with the blocks on either side: 4 to 9. Row 4
    // gives 2 to 7 in the same way, and row 1 only 0 to 3, as no block lies before the first.
    EXPECT_THAT(shown(), UnorderedElementsAre(4, 5, 6, 7, 8, 9));
    scrollTo(4);
    EXPECT_THAT(shown(), UnorderedElementsAre(2, 3, 4, 5, 6, 7));

    loop.initWithData(std::vector<std::any>(10));
    loop.SetMap(4, 10);
    EXPECT_EQ(shown().size(), 6U);
    // Loading the data again must not pile new cells onto the old ones.
    EXPECT_EQ(view.content().childCount(), 6);
}

class EventBus : public EngineTest {
protected:
    // Each call makes a new callback, so RemoveEvent has to recognise a handler by the node and
    // name it carries.
    EventHandle handler(const char* name) {
        return {sceneRoot(), name, [this, name](const EventArgs&) { notes.emplace_back(name); }};
    }
};

TEST_F(EventBus, AOnceOnlyHandlerTakesThePersistentOnesWithIt) {
    constexpr auto kType = GameEventEnum::GoldChange;
    GlobalEvent::AddEvent(kType, handler("kept"));
    GlobalEvent::AddEvent(kType, handler("kept"));
    GlobalEvent::DispatchEvent(kType);
    EXPECT_THAT(takeNotes(), ElementsAre("kept", "kept"));

    // Takes away one of the two equal entries; the other is the single "kept" heard below.
    GlobalEvent::RemoveEvent(kType, handler("kept"));
    GlobalEvent::AddEvent(kType, handler("once"), true);
    GlobalEvent::AddEvent(kType, handler("once"), true);
    GlobalEvent::DispatchEvent(kType);
    GlobalEvent::DispatchEvent(kType);
    // "kept" was added to stay, yet it runs in just one of the two dispatches, and the once-only
    // handler, though added twice, is heard once.
    EXPECT_THAT(takeNotes(), ElementsAre("kept", "once"));
}

TEST_F(EventBus, AFailingHandlerDoesNotStopTheRest) {
    GlobalEvent::AddEvent("key", {sceneRoot(), "bad", [](const EventArgs&) { fail("broken"); }});
    GlobalEvent::AddEvent("key", handler("good"));
    GlobalEvent::AddEvent("key", handler("good"));
    GlobalEvent::DispatchEvent("key");
    // Under a string key the handler added twice runs once, unlike the enum key above, where it
    // ran twice.
    EXPECT_THAT(notes, ElementsAre("good"));
    EXPECT_THAT(takeErrors(), ElementsAre("broken"));
}

}  // namespace
}  // namespace ostrel
