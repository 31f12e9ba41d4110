/*
 * Checks how queued pointer and key events reach widgets as frames run. A test builds nodes on one
 * canvas, queues events with sendInput() and runs frames to have them handled; widgets write what
 * they hear into the fixture's notes, in order. takeNotes() empties that list between gestures,
 * while reading notes directly lets several gestures add up.
 */
#include "support/engine_fixture.h"

namespace ostrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = InputEvent::Kind;

class Ear final : public PointerHandler {
public:
    explicit Ear(std::vector<std::string>& notes) : notes_(notes) {}
    void onPointerDown() override { notes_.emplace_back("down"); }
    void onPointerUp() override { notes_.emplace_back("up"); }
    void onPointerClick() override { notes_.emplace_back("click"); }
    void onPointerExit() override { notes_.emplace_back("exit"); }

private:
    // Not owned: the list must outlive the last event that the widget gets.
    std::vector<std::string>& notes_;
};

class Input : public EngineTest {
protected:
    Node& canvas = createCanvas("canvas", 0);

    Node& widget(Node& parent) {
        Node& node = parent.addChild("widget").setSize({100, 100});
        node.add<Ear>(notes);
        return node;
    }

    static ScrollView& scrollView(Node& parent, Vec2 contentSize, Axis axis) {
        Node& view = parent.addChild("view").setSize({400, 400});
        return view.add<ScrollView>(view.addChild("content").setSize(contentSize), axis);
    }

    // Takes six frames: one for the press, one for each quarter of the way and one for the
    // release. From 0 to 200 the pointer is seen at 50, 100, 150 and 200, so it has left a small
    // widget before the release.
    void drag(Vec2 from, Vec2 to) {
        sendInput({Kind::PointerDown, from});
        runFrames(1);
        for (const float part : {0.25f, 0.5f, 0.75f, 1.0f}) {
            sendInput({Kind::PointerMove, mix(from, to, part)});
            runFrames(1);
        }
        sendInput({Kind::PointerUp, to});
        runFrames(1);
    }
    void tap(Vec2 point) { drag(point, point); }
};

TEST_F(Input, APressGoesDownUpClickUnlessItSlidesOff) {
    widget(canvas);
    tap({10, 10});
    EXPECT_THAT(takeNotes(), ElementsAre("down", "up", "click"));
    EXPECT_TRUE(pointer().taken);
    drag({0, 0}, {200, 0});
    EXPECT_THAT(takeNotes(), ElementsAre("down", "exit", "up"));
    tap({200, 0});
    EXPECT_FALSE(pointer().taken);
}

// Three events queued before one frame are still polled one stage a frame: the press at the
// origin, the hold at 50, then the release.
TEST_F(Input, PollingSeesEveryStageOfAFlickWithinOneFrame) {
    sendInput({Kind::PointerDown, {0, 0}});
    sendInput({Kind::PointerMove, {50, 0}});
    sendInput({Kind::PointerUp, {50, 0}});
    runFrames(1);
    EXPECT_TRUE(pointer().pressed && pointer().position == Vec2{});
    runFrames(1);
    EXPECT_TRUE(pointer().held && pointer().position.x == 50);
    runFrames(1);
    EXPECT_TRUE(pointer().released);
}

// Each step lifts the last obstacle as it sets the next, so a single cause must stop each tap. The
// notes add up over all five.
TEST_F(Input, HiddenOrCoveredWidgetsTakeNothingUnlessLifted) {
    Node& group = canvas.addChild("group");
    Node& button = widget(group);
    group.setActive(false);
    tap({});
    group.setActive(true).setAlpha(0);
    tap({});
    group.setAlpha(1).setTakesInput(false);
    tap({});
    group.setTakesInput(true).setClips(true);
    tap({20, 20});
    group.setClips(false);
    canvas.addChild("mask").fillParent().setBlocksPointer(true).setAlpha(0);
    tap({});
    EXPECT_THAT(notes, IsEmpty());
    // The mask blocks even at zero alpha; a higher order lifts the button above it.
    button.setOrder(1);
    tap({});
    EXPECT_THAT(notes, ElementsAre("down", "up", "click"));
}

TEST_F(Input, AMaskThatAppearsDuringAPressCancelsTheClick) {
    widget(canvas);
    sendInput({Kind::PointerDown});
    runFrames(1);
    canvas.addChild("mask").fillParent().setBlocksPointer(true);
    sendInput({Kind::PointerUp});
    runFrames(1);
    EXPECT_THAT(notes, ElementsAre("down", "exit", "up"));
}

TEST_F(Input, ADragGoesToTheScrollViewOfItsDirection) {
    ScrollView& pages = scrollView(canvas, {2000, 400}, Axis::Horizontal);
    ScrollView& list = scrollView(pages.content(), {400, 1000}, Axis::Vertical);
    // Coasting would carry the pages beyond the 80 that the drag itself moves them.
    pages.inertia = false;
    widget(list.content());

    drag({0, 0}, {-80, 10});
    EXPECT_THAT(takeNotes(), ElementsAre("down", "exit", "up"));
    EXPECT_NEAR(pages.content().position().x, -80, 0.01f);
    EXPECT_EQ(list.content().position(), Vec2{});

    // Thrown hard: it coasts past the end and springs back.
    drag({-80, 0}, {-70, 160});
    runFor(3);
    EXPECT_NEAR(list.normalisedPosition(), 0, 1e-4f);
    // The pages start half way, and 80 of the 1600 by which the content exceeds the view adds
    // 0.05.
    EXPECT_NEAR(pages.normalisedPosition(), 0.55f, 1e-4f);
}

TEST_F(Input, AFocusedFieldTakesTheKeysAndCountsCharactersNotBytes) {
    Node& node = canvas.addChild("field").setSize({300, 80});
    auto& field = node.add<TextField>(node.addChild("label").add<Label>(), 4);
    tap({});
    // Five characters against a limit of 4: the last is dropped, Backspace takes another, and
    // three remain.
    sendInput({.kind = Kind::Text, .text = "né猫猫猫"});
    sendInput({.kind = Kind::KeyDown, .text = "Backspace"});
    sendInput({.kind = Kind::KeyDown, .text = "Space"});
    sendInput({.kind = Kind::KeyDown, .text = "Escape"});
    runFrames(1);
    EXPECT_EQ(field.text(), "né猫");
    EXPECT_FALSE(keyPressed("Space"));
    EXPECT_TRUE(keyPressed("Escape"));
    tap({0, 300});
    EXPECT_FALSE(textFieldHasFocus());
}

TEST(Screens, WindowPixelsBecomeDesignPixelsWithYUpward) {
    Screen wide;
    wide.resize({2000, 640});
    // From the window's centre at (1000, 320) the point lies 100 right and 320 up; doubled, that
    // is (200, 640).
    EXPECT_EQ(wide.fromWindow({1100, 0}), (Vec2{200, 640}));
}

}  // namespace
}  // namespace ostrel
