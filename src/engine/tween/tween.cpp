/*
 * Builds the ready-made tweens. Each function wraps a target in a Motion that knows how to read a
 * start value and write a progress, and hands it to the current engine's Tweener, which owns it
 * and returns a handle. The Tweener calls `readStart` once and then `write` with eased progress on
 * each step. The motions hold plain references to their targets, which holds good because they are
 * called only while the target exists.
 */
#include "engine/tween/tween.h"

#include "engine/render/drawable.h"
#include "engine/runtime.h"
#include "engine/scene/node.h"
#include "engine/tween/path.h"
#include "engine/tween/tweener.h"

namespace ostrel::tween {
namespace {

Tweener& tweener() {
    return Engine::current().tweener();
}

// Mixes between a start and an end value through two callables, so that it need not know what the
// value belongs to.
template <class Value, class Read, class Write>
class Change final : public Motion {
public:
    Change(Value to, Read read, Write write) : to_(to), read_(std::move(read)), write_(std::move(write)) {}

    void readStart() override { from_ = read_(); }
    void write(float progress) override { write_(mix(from_, to_, progress)); }

private:
    // Means nothing until `readStart` has run. It is read once, so later laps begin from the same
    // value.
    Value from_{};
    Value to_;
    Read read_;
    Write write_;
};

// Deduces the types of the two callables, which as lambdas have no names to write out. `target`
// decides only how long the tween lives; what changes is up to `read` and `write`.
template <class Value, class Read, class Write>
Tween change(const Object& target, Value to, float duration, Read read, Write write) {
    return tweener().add(std::make_unique<Change<Value, Read, Write>>(to, std::move(read), std::move(write)),
                         target, duration);
}

// The getter and setter must be a pair for the same property, as the start comes from one and the
// results go to the other.
template <class Value>
Tween changeNode(Node& node, Value to, float duration, Value (Node::*get)() const,
                 Node& (Node::*set)(Value)) {
    return change(
        node, to, duration, [&node, get] { return (node.*get)(); },
        [&node, set](Value now) { (node.*set)(now); });
}

// One coordinate alone, so that another tween can have the other.
Tween changeAxis(Node& node, float Vec2::*axis, float to, float duration, Vec2 (Node::*get)() const,
                 Node& (Node::*set)(Vec2)) {
    // Reads both coordinates afresh at each write and replaces one. Had the pair been kept from
    // the start, `moveX` and `moveY` on one node would undo each other's steps.
    const auto write = [&node, axis, get, set](float now) {
        Vec2 both = (node.*get)();
        both.*axis = now;
        (node.*set)(both);
    };
    return change(
        node, to, duration, [&node, axis, get] { return (node.*get)().*axis; }, write);
}

// Moves a node along a path, in its own or in world coordinates. The same flag picks the getter
// and the setter, so that start and steps are in one space.
class Walk final : public Motion {
public:
    Walk(Node& node, std::vector<Vec2> points, PathShape shape, bool inWorld)
        : node_(node), points_(std::move(points)), shape_(shape), inWorld_(inWorld) {}

    // The path can be built only now, since its first point is where the node stands when the
    // delay is over. It also fills `path_`, which `write` relies on.
    void readStart() override {
        path_ = Path(inWorld_ ? node_.worldPosition() : node_.position(), points_, shape_);
    }
    void write(float progress) override {
        inWorld_ ? node_.setWorldPosition(path_.at(progress)) : node_.setPosition(path_.at(progress));
    }

private:
    Node& node_;
    std::vector<Vec2> points_;
    PathShape shape_;
    bool inWorld_;
    Path path_;
};

}  // namespace

Tween move(Node& node, Vec2 position, float duration) {
    return changeNode(node, position, duration, &Node::position, &Node::setPosition);
}

Tween moveX(Node& node, float x, float duration) {
    return changeAxis(node, &Vec2::x, x, duration, &Node::position, &Node::setPosition);
}

Tween moveY(Node& node, float y, float duration) {
    return changeAxis(node, &Vec2::y, y, duration, &Node::position, &Node::setPosition);
}

Tween moveWorld(Node& node, Vec2 position, float duration) {
    return changeNode(node, position, duration, &Node::worldPosition, &Node::setWorldPosition);
}

Tween path(Node& node, std::vector<Vec2> points, float duration, PathShape shape) {
    return tweener().add(std::make_unique<Walk>(node, std::move(points), shape, false), node, duration);
}

Tween pathWorld(Node& node, std::vector<Vec2> points, float duration, PathShape shape) {
    return tweener().add(std::make_unique<Walk>(node, std::move(points), shape, true), node, duration);
}

Tween scale(Node& node, float scale, float duration) {
    // The parameter hides the function's name, hence the qualifier. The two values in braces
    // choose the Vec2 overload; without them this would call itself.
    return tween::scale(node, {scale, scale}, duration);
}

Tween scale(Node& node, Vec2 scale, float duration) {
    return changeNode<Vec2>(node, scale, duration, &Node::scale, &Node::setScale);
}

Tween scaleX(Node& node, float scale, float duration) {
    return changeAxis(node, &Vec2::x, scale, duration, &Node::scale, &Node::setScale);
}

Tween scaleY(Node& node, float scale, float duration) {
    return changeAxis(node, &Vec2::y, scale, duration, &Node::scale, &Node::setScale);
}

// Mixes the plain numbers and does not look for the shorter way round: from 350 to 10 it turns
// back by 340.
Tween rotate(Node& node, float degrees, float duration) {
    return changeNode(node, degrees, duration, &Node::rotation, &Node::setRotation);
}

Tween depth(Node& node, float depth, float duration) {
    return changeNode(node, depth, duration, &Node::depth, &Node::setDepth);
}

Tween fade(Node& node, float alpha, float duration) {
    return changeNode(node, alpha, duration, &Node::alpha, &Node::setAlpha);
}

// Touches alpha alone, so it can run beside other code that changes red, green or blue.
Tween fade(Drawable& drawable, float alpha, float duration) {
    return change(
        drawable, alpha, duration, [&drawable] { return drawable.colour.a; },
        [&drawable](float now) { drawable.colour.a = now; });
}

// Writes the whole colour, alpha included, so together with a `fade` on the same drawable the one
// made later decides the alpha.
Tween tint(Drawable& drawable, Colour colour, float duration) {
    return change(
        drawable, colour, duration, [&drawable] { return drawable.colour; },
        [&drawable](Colour now) { drawable.colour = now; });
}

// The start is the given `from`, not something read from the target.
Tween value(Object& target, float from, float to, float duration, std::function<void(float)> write) {
    return change(
        target, to, duration, [from] { return from; }, std::move(write));
}

// A bare Motion has empty `readStart` and `write`, so only its delay, duration and callbacks have
// an effect.
Tween timer(Object& target, float duration) {
    return tweener().add(std::make_unique<Motion>(), target, duration);
}

void pauseAll(const Object& target) {
    tweener().pauseAll(target.id());
}

void killAll(const Object& target) {
    tweener().killAll(target.id());
}

}  // namespace ostrel::tween
