/*
 * Works out where nodes can be seen and pressed, in screen positions with the origin at the
 * centre. visibleArea() cuts a node's bounds down to the screen and to whatever clips it;
 * reachablePoint() tries a few spots in that area, and reachableButtons() does so for the live
 * buttons. Apart from this, drawUnseen() puts a frame through the renderer on a NullGpu.
 */
#include "drive/on_screen.h"

#include "engine/engine.h"
#include "engine/render/gpu.h"
#include "engine/render/renderer.h"

namespace ostrel {
namespace {

Rect screenBounds(const Node& node) {
    const Affine toWorld = node.worldTransform();
    const auto [low, high] = node.rect();
    const Vec2 first = camera().toScreen(toWorld.point(low));
    Rect bounds{first, first};
    // All four corners count, because under a rotation low and high need not be the outermost
    // ones.
    for (const Vec2 corner : {Vec2{low.x, high.y}, Vec2{high.x, low.y}, high}) {
        const Vec2 point = camera().toScreen(toWorld.point(corner));
        bounds.min = {std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)};
        bounds.max = {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)};
    }
    return bounds;
}

// Rectangles that do not meet give a negative size: 0 to 10 and 20 to 30 give 20 to 10, which is
// -10. visibleArea() relies on this.
Rect overlap(Rect a, Rect b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

// The node whose handlers would hear a press there.
const Node* handlerAt(Vec2 point) {
    const Node* node = nodeAt(point);
    while (node != nullptr && node->get<PointerHandler>() == nullptr) node = node->parent();
    return node;
}

}  // namespace

std::optional<Rect> visibleArea(const Node& node) {
    // A zero determinant means the node is flattened to a line or a point, as by a scale of 0.
    if (node.worldTransform().determinant() == 0) return std::nullopt;
    Rect area = overlap(screenBounds(node), {screen().size() / -2, screen().size() / 2});
    // Starts at the node itself, so its own alpha and clipping count as well as its ancestors'.
    for (const Node* level = &node; level != nullptr; level = level->parent()) {
        if (level->alpha() <= 0) return std::nullopt;
        if (level->clips()) area = overlap(area, screenBounds(*level));
    }
    // One test at the end is enough, since further overlaps only raise min and lower max, so an
    // empty area stays empty.
    if (area.size().x < 0 || area.size().y < 0) return std::nullopt;
    return area;
}

std::optional<Vec2> reachablePoint(const Node& node) {
    const std::optional<Rect> area = visibleArea(node);
    if (!area) return std::nullopt;
    // The middle of a large button may hold a smaller one.
    for (const Vec2 spot : {Vec2{0, 0}, Vec2{0, 0.3f}, Vec2{0, -0.3f}, Vec2{-0.3f, 0}, Vec2{0.3f, 0}}) {
        const Vec2 point = area->centre() + area->size() * spot;
        // The handler must be this very node; a child with a handler of its own would take the
        // press. The spots lie at the centre and 0.3 of the size away from it.
        if (handlerAt(point) == &node) return point;
    }
    return std::nullopt;
}

std::vector<ReachableButton> reachableButtons() {
    std::vector<ReachableButton> buttons;
    for (const Ref<Clickable>& button : findLive<Clickable>()) {
        // A button goes by the name of its first handler, so one without handlers has nothing to
        // be listed under.
        if (button->handlers().empty()) continue;
        if (const std::optional<Vec2> point = reachablePoint(button->node()))
            buttons.push_back({button->handlers().front().name, *point});
    }
    return buttons;
}

void drawUnseen() {
    // Kept from run to run, since unpacking the pictures costs more than all the rest.
    static NullGpu gpu;
    // Made after the gpu it uses and therefore destroyed before it, as statics go in reverse
    // order.
    static Renderer renderer(gpu);
    renderer.drawFrame();
}

}  // namespace ostrel
