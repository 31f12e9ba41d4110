/*
 * Checks what ends up on the screen, and what it costs. GlDrawing builds a small scene, takes a
 * screenshot and reads colours from it, or counts the pixels that aren't black, which it calls
 * ink. Positions are in design pixels from the middle of the screen with y pointing up, and one
 * world unit is 100 of them. DrawCost draws with a NullGpu, which shows nothing, and looks at the
 * renderer's count of draw calls and texture bytes instead.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/rig.h"
#include "engine/backend/screenshots.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "support/engine_fixture.h"

namespace ostrel {
namespace {

constexpr std::uint32_t kRed = 0xff0000;
constexpr std::uint32_t kGreen = 0x00ff00;
constexpr std::uint32_t kBlue = 0x0000ff;
constexpr std::uint32_t kBlack = 0;

// Returns the box, so that a test can go on to turn it, fade it or change its depth.
Node& addBox(Node& parent, Vec2 position, Vec2 size, std::uint32_t colour) {
    Node& box = parent.addChild("Box", position).setSize(size);
    box.add<Image>(rgb(colour));
    return box;
}

class GlDrawing : public EngineTest {
protected:
    // A black sheet behind all else, so that a spot nothing covers reads as kBlack. The canvas
    // below is a member and exists before this body runs; it's the order of -100 that puts the
    // sheet behind it, not the time of its making.
    GlDrawing() { addBox(createCanvas("Back", -100), {}, {}, kBlack).fillParent(); }

    // Of the last shot, at a screen position.
    std::uint32_t colourAt(Vec2 point) const {
        // From the middle with y up to window pixels from the top left with y down, at whatever
        // scale the window has. The mask drops the alpha byte.
        const Vec2 pixel =
            screen().windowPixels() / 2 + Vec2{point.x, -point.y} * screen().pixelsPerDesignPixel();
        return shot.row(static_cast<int>(pixel.y))[static_cast<int>(pixel.x)] & 0xffffffU;
    }

    int inkIn(Vec2 centre, Vec2 size) const {
        int ink = 0;
        // Takes one sample per design pixel, so a filled box of 50 by 50 gives 2500 whatever the
        // window's size.
        for (int y = 0; y < static_cast<int>(size.y); ++y) {
            for (int x = 0; x < static_cast<int>(size.x); ++x) {
                ink += colourAt(centre - size / 2 + Vec2{static_cast<float>(x), static_cast<float>(y)}) !=
                       kBlack;
            }
        }
        return ink;
    }

    Node& canvas = createCanvas("Canvas", 0);
    Screenshots screenshots;
    Bitmap shot;
};

TEST_F(GlDrawing, WorldAndInterfaceSortByOrderThenDepthThenPlaceInTheTree) {
    // At 0 the two boxes differ in nothing but their place in the tree, and the later one wins. At
    // 100 the green box comes later but loses by depth, and at 200 the world node's order beats
    // the red box's depth.
    addBox(canvas, {0, 0}, {50, 50}, kRed);
    addBox(canvas, {0, 0}, {50, 50}, kGreen);
    addBox(canvas, {100, 0}, {50, 50}, kRed);
    addBox(canvas.addChild("Far").setDepth(2), {100, 0}, {50, 50}, kGreen).setDepth(-1);
    addBox(canvas, {200, 0}, {50, 50}, kRed).setDepth(-9);
    addBox(createNode("World").setOrder(1), {2, 0}, {0.2f, 0.2f}, kBlue);
    shot = screenshots.take();

    EXPECT_EQ(colourAt({0, 0}), kGreen);
    EXPECT_EQ(colourAt({100, 0}), kRed);
    EXPECT_EQ(colourAt({200, 0}), kBlue);
    // The world box is 0.2 units wide and so covers 190 to 210, which leaves the red one visible
    // at 215.
    EXPECT_EQ(colourAt({215, 0}), kRed);
}

TEST_F(GlDrawing, LeavingOutWhatIsCoveredChangesNoPixel) {
    addBox(canvas, {}, {}, kRed).fillParent();
    // An edge between two pixels covers them in part, so what lies below must still be drawn
    // there.
    addBox(canvas, {0.3f, 400.6f}, {300, 300}, kBlue);
    addBox(canvas, {0, 400}, {50, 50}, kGreen);
    // The corner at 180, 180 is inside the bounds of the turned box but outside the box itself.
    // Treating the bounds as covered would leave a hole in the red.
    addBox(canvas, {0, 0}, {300, 300}, kBlue).setRotation(45);
    // Half-transparent black hides nothing fully: the red below must come through at half
    // strength, 0x80.
    addBox(canvas, {0, -450}, {300, 300}, kBlack).setAlpha(0.5f);
    shot = screenshots.take();

    EXPECT_EQ(colourAt({0, 400}), kGreen);
    EXPECT_EQ(colourAt({100, 400}), kBlue);
    EXPECT_EQ(colourAt({180, 180}), kRed);
    EXPECT_NEAR(colourAt({0, -450}) >> 16, 0x80, 1);
    // None of the boxes mixes green with red or blue, so a pixel that has both got it from behind
    // the scene.
    EXPECT_EQ(std::ranges::count_if(
                  shot.pixels,
                  [](std::uint32_t pixel) { return (pixel & (kRed | kBlue)) != 0 && (pixel & kGreen) != 0; }),
              0)
        << "the cleared window shows through a seam";
}

TEST_F(GlDrawing, ATrailStaysWhereItsNodeHasBeen) {
    Node& comet = canvas.addChild("Comet", {-200, 0});
    // The particles don't move and live for a second, far longer than these ten frames, so they
    // show where they were born.
    comet.add<Particles>(ParticleStyle{.pictures = {"pieces/crab"},
                                       .rate = 60,
                                       .life = {1, 1},
                                       .speed = {0, 0},
                                       .size = {0.3f, 0.3f},
                                       .trail = true});
    for (int step = 0; step < 10; ++step) {
        comet.setPosition(comet.position() + Vec2{40, 0});
        Engine::current().runFrame();
        shot = screenshots.take();
    }

    // The comet went from -200 to 200. Ink must remain at places it has left, and none may lie
    // ahead of it at 280.
    EXPECT_GT(inkIn({-100, 0}, {40, 40}), 0);
    EXPECT_GT(inkIn({100, 0}, {40, 40}), 0);
    EXPECT_EQ(inkIn({280, 0}, {40, 40}), 0);
}

TEST_F(GlDrawing, BatchingNeverLiftsTextAboveWhatCoversIt) {
    // Drawing both labels in one batch would save a call, but done after the box it would put the
    // first label on top of it.
    canvas.addChild("Under").add<Label>("MMM");
    addBox(canvas, {}, {200, 60}, kBlack);
    canvas.addChild("Beside", {0, 200}).add<Label>("MMM");
    shot = screenshots.take();

    EXPECT_EQ(inkIn({}, {200, 60}), 0);
    EXPECT_GT(inkIn({0, 200}, {200, 60}), 0);
}

TEST_F(GlDrawing, AlphaClippingAndPosesReachTheChildren) {
    // Alpha multiplies down the tree: 0.4 * 0.5 = 0.2, and a fifth of 255 is 51, or 0x33.
    addBox(canvas.addChild("Faint", {-200, 0}).setAlpha(0.4f), {}, {50, 50}, kRed).setAlpha(0.5f);
    // The turned child is larger than its parent on all sides, so exactly the parent's 100 by 100
    // pixels may be filled.
    addBox(canvas.addChild("Window").setSize({100, 100}).setClips(true), {}, {300, 300}, kGreen)
        .setRotation(30);
    Node& posed = canvas.addChild("Posed", {0, 300});
    // The offset and the clip of a pose reach the children as well: the blue box appears 100 to
    // the right, and of the green one just the lower half is left.
    posed.pose().offset = {100, 0};
    addBox(posed, {}, {50, 50}, kBlue);
    Node& cut = canvas.addChild("Cut", {-200, 300});
    cut.pose().clip = Rect{{-100, -100}, {100, 0}};
    addBox(cut, {}, {50, 50}, kGreen);
    addBox(canvas, {200, 0}, {50, 50}, kRed);
    // Added to the red below it, blue gives both at full strength instead of replacing it.
    addBox(canvas, {200, 0}, {50, 50}, kBlue).require<Image>().blend = Blend::Additive;
    shot = screenshots.take();

    EXPECT_EQ(colourAt({-200, 0}), 0x330000);
    EXPECT_EQ(inkIn({}, {200, 200}), 100 * 100);
    EXPECT_EQ(colourAt({100, 300}), kBlue);
    EXPECT_EQ(colourAt({-200, 290}), kGreen);
    EXPECT_EQ(colourAt({-200, 310}), kBlack);
    EXPECT_EQ(colourAt({200, 0}), kRed | kBlue);
}

TEST_F(GlDrawing, AFillShowsItsShareFromItsSide) {
    using enum Image::Fill;
    // A quarter of 100 by 100 is 2500 pixels, whichever side it starts from. Clockwise starts at
    // the top, so its quarter is the upper right one.
    auto& image = addBox(canvas, {}, {100, 100}, kRed).require<Image>();
    image.fillAmount = 0.25f;
    const std::vector<std::pair<Image::Fill, Vec2>> cases{{FromLeft, {-40, 0}},
                                                          {FromRight, {40, 0}},
                                                          {FromBottom, {0, -40}},
                                                          {FromTop, {0, 40}},
                                                          {Clockwise, {30, 20}}};
    for (const auto& [fill, inside] : cases) {
        image.fill = fill;
        shot = screenshots.take();
        EXPECT_EQ(colourAt(inside), kRed);
        EXPECT_EQ(inkIn({}, {200, 200}), 2500);
    }
}

TEST_F(GlDrawing, TheCameraMovesOnlyTheWorldAndAWideWindowGetsBars) {
    // The camera looks one unit to the right at double zoom, so the world's origin lands at -200
    // and its box covers -220 to -180; without the zoom, -215 would be outside. The green bar
    // belongs to the interface, so it stays at its height and is cut off where the side bars
    // begin, between 470 and 490.
    screen().resize({1280, 640});
    camera().position = {1, 0};
    camera().zoom = 2;
    addBox(createNode("World"), {}, {0.2f, 0.2f}, kRed);
    addBox(canvas, {0, 300}, {5000, 50}, kGreen);
    shot = screenshots.take();

    EXPECT_EQ(colourAt({-215, 0}), kRed);
    EXPECT_EQ(colourAt({470, 300}), kGreen);
    EXPECT_NE(colourAt({490, 300}), kGreen);
}

TEST_F(GlDrawing, ParticlesLiveOutTheirLifeAndDrawingThemLeavesTheGameAlone) {
    auto& particles = canvas.addChild("Stream").add<Particles>(
        ParticleStyle{.pictures = {"effects/star"}, .delay = 0.5f, .rate = 20, .life = 1, .speed = 100});
    const auto inkAfter = [this](float seconds) {
        runFor(seconds);
        shot = screenshots.take();
        return inkIn({}, {300, 300});
    };
    // A copy taken before the particles run. Both must give the same next number at the end, or
    // particles would change the outcome of a game according to what was drawn.
    Random untouched = engine.random();
    EXPECT_EQ(inkAfter(0.4f), 0);
    EXPECT_GT(inkAfter(5), 0);
    // Stopping ends the supply, not the particles already out: with a life of 1 second some are
    // left after 0.5, and none after 1.1.
    particles.stop();
    EXPECT_GT(inkAfter(0.5f), 0);
    EXPECT_EQ(inkAfter(0.6f), 0);
    EXPECT_EQ(engine.random().next(), untouched.next());
}

TEST_F(GlDrawing, AShrunkenLabelIsDrawnToItsLastLetterAndNoFurther) {
    canvas.addChild("Long").setSize({300, 60}).add<Label>(std::string(30, 'M'), TextStyle{.size = 50});
    shot = screenshots.take();

    // Ink at both ends shows that the text fills its width of 300. The two equal counts show that
    // nothing lies beyond it, with one pixel on each side for soft edges.
    EXPECT_GT(inkIn({-145, 0}, {10, 60}), 0);
    EXPECT_GT(inkIn({145, 0}, {10, 60}), 0);
    EXPECT_EQ(inkIn({}, {700, 200}), inkIn({}, {302, 60}));
}

// Leaves ostrel-showcase.png in the temporary folder, for a person to look at.
TEST_F(GlDrawing, EveryKindOfThingShowsInOneScene) {
    constexpr Vec2 kCell{340, 150};
    std::vector<Vec2> cells;
    const auto nextCell = [&]() -> Node& {
        // Two columns, with rows 200 apart from the top: the fourth cell has quotient 1 and
        // remainder 1 and so lies at 175, 320.
        const auto place = std::div(static_cast<int>(cells.size()), 2);
        cells.push_back({place.rem == 0 ? -175.0f : 175.0f, 520 - 200 * static_cast<float>(place.quot)});
        return canvas.addChild("Cell", cells.back()).setSize(kCell);
    };

    const TextStyle style{.size = 44, .outline = rgb(0x7d2bbd), .outlineWidth = 4, .shadow = 3};
    for (const char* text :
         {"Match <color=#FFCB1F>3 crabs</color> to clear them away", "طابق 3 سرطانات في 20 حركة!",
          "จับคู่ปูสามตัวเพื่อล้างออกจากกระดาน", "第27关：消除三只螃蟹。"}) {
        nextCell().add<Label>(text, style);
    }
    Node& sprites = nextCell();
    sprites.addChild("Large", {-80, 0}).setScale(1.8f).add<Sprite>("pieces/crab");
    sprites.addChild("Turned", {40, 0}).setRotation(30).add<Sprite>("pieces/crab");
    sprites.addChild("Small", {120, 0}).setScale(0.35f).add<Sprite>("pieces/crab");
    nextCell().add<Image>("ui/pill_green");

    Node& view = nextCell();
    Node& content = view.addChild("Content").setSize({800, kCell.y});
    for (int index = 0; index < 10; ++index) {
        content.addChild("Item", {80 * static_cast<float>(index) - 360, 0}).add<Sprite>("pieces/starfish");
    }
    view.add<ScrollView>(content, Axis::Horizontal).setNormalisedPosition(0.45f);

    // Static, so that it outlasts the skeleton that plays it, and emptied because it would still
    // hold its parts if the test ran twice in one process.
    static Rig rig;
    rig = {};
    ASSERT_FALSE(
        parseRig("bone root - 0 0\npart fish root -40 0 pieces/fish\npart snail fish 90 0 pieces/snail\n"
                 "animation idle 2\n fish rotate 0:0 1:20 2:0\n fish swim wave 8 1\n",
                 rig));
    nextCell().add<Skeleton>(rig).play("idle", true);
    nextCell().add<Particles>(ParticleStyle{
        .pictures = {"effects/bubble_blue", "effects/spark"}, .rate = 40, .speed = {40, 90}, .wobble = 6});
    Node& ribbon = nextCell();
    auto& line = ribbon.add<Line>();
    const Vec2 middle = ribbon.worldPosition();
    // The points of a line are world positions, not offsets from its node, so the node's own place
    // is added. A reach of 1.5 units is 150 pixels, inside the cell's half width of 170.
    line.points = {middle + Vec2{-1.5f, -0.4f}, middle + Vec2{0, 0.4f}, middle + Vec2{1.5f, 0}};
    line.startColour = rgb(kBlue, 0);
    line.endWidth = 30;
    auto& dial = nextCell().add<Image>("pieces/turtle", Image::Fit::Contain);
    dial.fill = Image::Fill::Clockwise;
    dial.fillAmount = 0.7f;
    nextCell().add<Image>("pieces/scallop", Image::Fit::Cover);

    runFor(1);
    shot = screenshots.take();
    shot.savePng(testing::TempDir() + "ostrel-showcase.png");
    int inkInCells = 0;
    for (const Vec2 cell : cells) {
        EXPECT_GT(inkIn(cell, kCell), 1000) << cell.x << ", " << cell.y;
        // Widened by 10 and 50, the cells measure 350 by 200, which is just their spacing: they
        // touch without overlapping, so no ink is counted twice. If the whole screen then holds
        // more ink than the cells, something was drawn outside its place.
        inkInCells += inkIn(cell, kCell + Vec2{10, 50});
    }
    EXPECT_EQ(inkIn({}, kDesignSize - Vec2{2, 2}), inkInCells);
}

class DrawCost : public EngineTest {
protected:
    NullGpu gpu;
    // Built on the gpu, which is therefore declared before it.
    Renderer renderer{gpu};
    Node& canvas = createCanvas("Canvas", 0);
};

TEST_F(DrawCost, AScreenOfLabelledIconsTakesAFewDrawCalls) {
    for (int index = 0; index < 60; ++index) {
        const auto place = std::div(index, 6);
        // The icons are 115 apart and 80 wide, and clipping keeps each glow within its icon. So
        // none overlaps another, and the 180 parts can be drawn kind by kind instead of icon by
        // icon without changing the picture.
        Node& icon =
            canvas.addChild("Icon", Vec2{place.rem - 2.5f, place.quot - 4.5f} * 115).setSize({80, 80});
        icon.setClips(true).add<Sprite>("pieces/crab");
        icon.add<Sprite>("effects/glow").blend = Blend::Additive;
        icon.add<Label>(std::to_string(index));
    }
    renderer.drawFrame();
    EXPECT_LE(renderer.drawCalls(), 4);
}

TEST_F(DrawCost, TextThatKeepsChangingDoesNotPileUp) {
    auto& counter = canvas.addChild("Counter").add<Label>("0", TextStyle{.size = 200});
    renderer.drawFrame();
    // Noted after the first frame, when the label's texture already exists. Three hundred
    // different texts later the total must be the same, so the space of old texts has to be used
    // again or given back.
    const std::size_t bytes = renderer.textureBytes();
    for (int count = 1000; count < 1300; ++count) {
        counter.setText(std::to_string(count));
        renderer.drawFrame();
    }
    EXPECT_EQ(renderer.textureBytes(), bytes);
}

TEST_F(DrawCost, WhatIsOffTheScreenIsNeverLoaded) {
    // Both nodes lie outside the design area, one above it and one to its right. Neither the
    // picture nor the letters may take up texture memory.
    canvas.addChild("Away", {0, 900}).add<Sprite>("pieces/crab");
    canvas.addChild("Away", {900, 0}).add<Label>("Hidden");
    renderer.drawFrame();
    EXPECT_EQ(renderer.textureBytes(), 0);
}

}  // namespace
}  // namespace ostrel
