/*
 * Turns queued input events into the pointer state and key list that polling code reads for one
 * frame, and into calls on the handlers of the nodes involved. dispatch() feeds press(), moveTo()
 * and release(), which share three node references: what was hit, who heard the press and who took
 * the drag. A press starts as a possible click; moving far enough offers it to the drag handlers,
 * and release() decides whether a click is left. Each hit test walks the scene tree afresh, so it
 * sees panels that handlers have just opened or closed.
 */
#include "engine/ui/input_router.h"

#include <algorithm>

#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text_field.h"

namespace ostrel {
namespace {

constexpr float kDragThreshold = 12;  // design pixels

InputRouter& router() {
    return Engine::current().input();
}

// Gathers the handlers before one of them runs, so tell() does not loop over a component list that
// a handler may be adding to. Null gives an empty list, which is why callers can pass an empty
// reference.
std::vector<PointerHandler*> handlersOf(const Node* node) {
    std::vector<PointerHandler*> handlers;
    if (node == nullptr) return handlers;
    for (const auto& component : node->components()) {
        auto* const handler = dynamic_cast<PointerHandler*>(component.get());
        if (handler != nullptr && handler->live()) handlers.push_back(handler);
    }
    return handlers;
}

// Params and Args are deduced separately: for a drag the first is const Drag& and the second Drag,
// and a single pack would fail to match.
template <class... Params, class... Args>
void tell(const Ref<Node>& node, void (PointerHandler::*event)(Params...), const Args&... args) {
    for (PointerHandler* handler : handlersOf(node.get())) runContained([&] { (handler->*event)(args...); });
}

// The node itself or its nearest ancestor with a handler that passes the test.
template <class Test>
Node* nearest(Node* node, Test test) {
    for (; node != nullptr; node = node->parent()) {
        const std::vector<PointerHandler*> handlers = handlersOf(node);
        // The test may act as well as ask: for the wheel it is onWheel() itself. any_of stops at
        // the first handler that answers true, so those after it and further up hear nothing.
        if (std::any_of(handlers.begin(), handlers.end(), test)) return node;
    }
    return nullptr;
}

Node* nearestListener(Node* node) {
    return nearest(node, [](const PointerHandler*) { return true; });
}

// Walks the tree in drawing order, keeping the frontmost node under a point.
class HitSearch final {
public:
    explicit HitSearch(Vec2 worldPoint) : point_(worldPoint) {}

    Node* best() const { return best_; }

    // Visits a parent before its children. A node that returns here takes its whole subtree out of
    // the search, whereas one that merely fails the test below still has its children tried.
    void visit(Node& node, int order, float depth, bool visible) {
        if (!node.active() || !node.takesInput() || (node.clips() && !covers(node))) return;
        // An own order replaces the inherited one, but depths add up: a node of depth 2 under one
        // of depth 3 competes at 5.
        order = node.ownOrder().value_or(order);
        depth += node.depth();
        visible = visible && node.alpha() > 0;
        if (node.blocksPointer() && inFront(order, depth) && covers(node) && (visible || isMask(node))) {
            best_ = &node;
            bestOrder_ = order;
            bestDepth_ = depth;
        }
        for (int i = 0; i < node.childCount(); ++i) visit(node.child(i), order, depth, visible);
    }

private:
    // A widget that has faded out takes nothing, but a mask must block before it has faded in.
    static bool isMask(const Node& node) { return node.get<PointerHandler>() == nullptr; }

    bool inFront(int order, float depth) const {
        // The higher order wins, then the smaller depth. On a full tie the later visit wins, so a
        // child beats its parent and a later sibling an earlier one.
        return best_ == nullptr || order > bestOrder_ || (order == bestOrder_ && depth <= bestDepth_);
    }

    bool covers(const Node& node) const {
        const Affine transform = node.worldTransform();
        // A node scaled to nothing has no inverse, so the determinant is tested first and such a
        // node covers no point.
        return transform.determinant() != 0 && node.rect().contains(transform.inverse().point(point_));
    }

    Vec2 point_;
    Node* best_ = nullptr;
    int bestOrder_ = 0;
    float bestDepth_ = 0;
};

// A button shrinks away from under a finger on its edge, so its middle counts too.
bool stillReachable(const Node* pressed, const Node* hit, Vec2 screenPoint) {
    if (nearestListener(nodeAt(screenPoint)) == pressed) return true;
    // There was a hit when the press was heard, so null here means that the node has gone since.
    if (hit == nullptr) return false;
    const Vec2 middle = camera().toScreen(hit->worldTransform().point(hit->rect().centre()));
    return nearestListener(nodeAt(middle)) == pressed;
}

}  // namespace

void InputRouter::dispatch() {
    pointer_.pressed = pointer_.released = false;
    keys_.clear();
    bool movedWhileHeld = false;
    // Whatever is left waits for the next call. Down, move and up queued together take three
    // calls: the first stops after the press, the second takes the move and breaks off before the
    // release, the third releases.
    while (!queue_.empty() && !pointer_.pressed && !pointer_.released) {
        // Code that polls must see where a flick went while the pointer still counts as held.
        if (movedWhileHeld && queue_.front().kind == InputEvent::Kind::PointerUp) break;
        const InputEvent event = std::move(queue_.front());
        queue_.pop_front();
        switch (event.kind) {
            case InputEvent::Kind::PointerDown: press(event.position); break;
            case InputEvent::Kind::PointerMove:
                movedWhileHeld = pointer_.held;
                moveTo(event.position);
                break;
            case InputEvent::Kind::PointerUp:
                // Moving first gives a drag its last step and lets release() judge the click at
                // the final position.
                moveTo(event.position);
                release();
                break;
            case InputEvent::Kind::Wheel:
                nearest(nodeAt(pointer_.position),
                        [&event](PointerHandler* it) { return it->onWheel(event.wheel); });
                break;
            case InputEvent::Kind::KeyDown: pressKey(event.text); break;
            case InputEvent::Kind::Text:
                if (focus) focus->type(event.text);
                break;
        }
    }
}

void InputRouter::press(Vec2 position) {
    if (pointer_.held) return;
    hit_ = nodeAt(position);
    pressed_ = nearestListener(hit_.get());
    pointer_ = {.position = position, .held = true, .pressed = true, .taken = static_cast<bool>(hit_)};
    pressPosition_ = position;
    strayed_ = false;
    overPressed_ = true;
    // Must come before the handlers hear the press: a text field takes the focus in its
    // onPointerDown(), and clearing it afterwards would undo that.
    focus = nullptr;
    tell(pressed_, &PointerHandler::onPointerDown);
}

void InputRouter::moveTo(Vec2 position) {
    const Drag drag{pressPosition_, position, position - pointer_.position};
    pointer_.position = position;
    if (!pointer_.held || drag.step == Vec2{}) return;
    if (!strayed_) {
        // Measured from the press, not from the last event: steps of 5 and then 8 the same way
        // make 13, which passes 12. The flag stays set until the next press, so a drag is offered
        // once for each press.
        strayed_ = distance(pressPosition_, position) > kDragThreshold;
        if (!strayed_) return;
        offerDrag(drag);
    }
    tell(dragged_, &PointerHandler::onDrag, drag);
    if (!pressed_ || dragged_) return;
    // Coming back over the node sets the flag again without an event, so a press that slid off and
    // returned can still click.
    const bool wasOver = std::exchange(overPressed_, nearestListener(nodeAt(position)) == pressed_.get());
    if (wasOver && !overPressed_) tell(pressed_, &PointerHandler::onPointerExit);
}

void InputRouter::offerDrag(const Drag& drag) {
    // Starts from the node that was hit, so a drag may go to an ancestor of the one that heard the
    // press.
    dragged_ = nearest(hit_.get(), [&drag](const PointerHandler* it) { return it->takesDrag(drag); });
    if (!dragged_) return;
    if (dragged_ != pressed_) {
        const Ref<Node> loser = std::exchange(pressed_, nullptr);
        tell(loser, &PointerHandler::onPointerExit);
        tell(loser, &PointerHandler::onPointerUp);
    }
    // Rules out a click at release, even when the same node heard the press and took the drag.
    overPressed_ = false;
    tell(dragged_, &PointerHandler::onDragBegin, drag);
}

void InputRouter::release() {
    // The state is cleared before handlers run, so one that polls the pointer already sees it as
    // released.
    if (!std::exchange(pointer_.held, false)) return;
    pointer_.released = true;
    const Ref<Node> pressed = std::exchange(pressed_, nullptr);
    // A panel that opened or began to close during the press must not let the click through.
    const bool covered =
        overPressed_ && pressed && !stillReachable(pressed.get(), hit_.get(), pointer_.position);
    if (covered) tell(pressed, &PointerHandler::onPointerExit);
    tell(pressed, &PointerHandler::onPointerUp);
    if (overPressed_ && !covered) tell(pressed, &PointerHandler::onPointerClick);
    tell(std::exchange(dragged_, nullptr), &PointerHandler::onDragEnd,
         Drag{pressPosition_, pointer_.position, {}});
}

void InputRouter::pressKey(const std::string& key) {
    if (focus && key != "Escape") return focus->pressKey(key);
    keys_.push_back(key);
}

void sendInput(InputEvent event) {
    router().send(std::move(event));
}

const PointerState& pointer() {
    return router().pointer();
}

bool keyPressed(std::string_view name) {
    const std::vector<std::string>& keys = router().keysPressed();
    return std::find(keys.begin(), keys.end(), name) != keys.end();
}

bool textFieldHasFocus() {
    return static_cast<bool>(router().focus);
}

Node* nodeAt(Vec2 screenPoint) {
    HitSearch search(camera().toWorld(screenPoint));
    search.visit(sceneRoot(), 0, 0, true);
    return search.best();
}

void PointerHandler::onAttach() {
    node().setBlocksPointer(true);
}

}  // namespace ostrel
