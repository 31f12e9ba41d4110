/*
 * Keeps the scene's tree and works out where each node lies. A parent owns its children through
 * children_, while parent_ is a plain pointer back, so moving or freeing a node means taking it
 * out of its parent's list. Activity is stored in each node and pushed downwards on a change;
 * transforms, sizes and orders are not stored but computed on each call by walking up the parents.
 * Waking and destruction go through the engine's stage, which defers destruction.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/runtime.h"
#include "engine/scene/stage.h"
#include "engine/tween/tween.h"

namespace ostrel {
namespace {

// Callers use the result without checking it, so the node must be in this list.
auto placeAmong(std::vector<std::unique_ptr<Node>>& siblings, const Node* node) {
    return std::find_if(siblings.begin(), siblings.end(),
                        [node](const auto& sibling) { return sibling.get() == node; });
}

}  // namespace

Node::~Node() = default;

Node& Node::setName(std::string name) {
    name_ = std::move(name);
    return *this;
}

Node& Node::addChild(std::string name, Vec2 position) {
    Node& added = *children_.emplace_back(new Node(std::move(name)));
    added.parent_ = this;
    added.position_ = position;
    // active_ starts out true, so the parent's state alone decides.
    added.activeInScene_ = activeInScene_;
    return added;
}

// Hides the scene root: a top-level node has the root as parent_, yet null is returned for it.
Node* Node::parent() const {
    return parent_ != nullptr && parent_->parent_ != nullptr ? parent_ : nullptr;
}

Node& Node::setParent(Node& parent) {
    // The walk starts at the new parent itself, so a node is refused as its own parent too. It
    // comes before detach, so a refusal leaves the tree as it was.
    for (const Node* above = &parent; above != nullptr; above = above->parent_) {
        if (above == this) fail("\"{}\" cannot be put inside itself", name_);
    }
    std::unique_ptr<Node> self = detach();
    parent.children_.push_back(std::move(self));
    parent_ = &parent;
    refreshActivity();
    return *this;
}

// Moves the pointer out before erasing its place, or the erase would free the node. parent_ still
// names the old parent, and dropping the result destroys the whole subtree.
std::unique_ptr<Node> Node::detach() {
    const auto place = placeAmong(parent_->children_, this);
    std::unique_ptr<Node> self = std::move(*place);
    parent_->children_.erase(place);
    return self;
}

Node& Node::child(int index) const {
    if (index < 0 || index >= childCount()) fail("\"{}\" has no child {}", name_, index);
    return *children_[index];
}

std::vector<Ref<Node>> Node::children() const {
    std::vector<Ref<Node>> all;
    all.reserve(children_.size());
    for (const auto& owned : children_) all.emplace_back(*owned);
    return all;
}

// For "Body/Img", looks for a child "Body" and asks it for "Img". The first child with a matching
// name decides: a second "Body" is not tried when the first has no "Img".
Node* Node::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& owned : children_) {
        if (owned->name_ != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? owned.get() : owned->find(path.substr(slash + 1));
    }
    return nullptr;
}

void Node::moveToFront() {
    const auto place = placeAmong(parent_->children_, this);
    // The others keep their order: moving B in A B C D gives A C D B.
    std::rotate(place, place + 1, parent_->children_.end());
}

void Node::moveToBack() {
    const auto place = placeAmong(parent_->children_, this);
    std::rotate(parent_->children_.begin(), place, place + 1);
}

void Node::attach(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    added.node_ = this;
    // Components that onAttach adds are admitted before this one, and so come before it in the
    // order of waking.
    added.onAttach();
    Engine::current().stage().admit(added);
}

Node& Node::setActive(bool active) {
    active_ = active;
    refreshActivity();
    return *this;
}

void Node::refreshActivity() {
    if (activeInScene_ == (active_ && parent_->activeInScene_)) return;
    // Every flag is set before any component hears, so that each sees the tree as it now is.
    std::vector<Component*> affected;
    spreadActivity(affected);
    for (Component* component : affected) component->refresh();
}

// A child that is itself inactive is skipped with all below it, since its state in the scene is
// false either way. Parents are listed before their children.
void Node::spreadActivity(std::vector<Component*>& affected) {
    activeInScene_ = active_ && parent_->activeInScene_;
    for (const auto& component : components_) affected.push_back(component.get());
    for (const auto& owned : children_) {
        if (owned->active_) owned->spreadActivity(affected);
    }
}

void Node::destroy(float delay) {
    Engine::current().stage().doom(*this, delay);
}

void Node::destroyChildren() {
    for (const auto& owned : children_) owned->destroy();
}

Node& Node::keepAcrossScenes() {
    persistent_ = true;
    // Scene loads check persistent_ on top-level nodes only, hence the move. A node already there
    // keeps its place.
    return parent() != nullptr ? setParent(sceneRoot()) : *this;
}

void Node::renew() {
    stopEverything();
    renewId();
    for (const auto& component : components_) component->renewId();
    pose_ = {};
}

void Node::stopEverything() {
    tween::killAll(*this);
    for (const auto& component : components_) {
        tween::killAll(*component);
        component->stopRoutines();
    }
    for (const auto& owned : children_) owned->stopEverything();
}

// The offset from the parent's pivot to this node's anchor. With the parent's pivot at the centre,
// anchors at the top right and a parent of 200 by 100, it is (100, 50). A zero offset skips
// parent_->size(), which may climb further.
Vec2 Node::anchorPoint() const {
    if (parent_ == nullptr) return {};
    const Vec2 fromPivot = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_ - parent_->pivot_;
    return fromPivot == Vec2{} ? Vec2{} : fromPivot * parent_->size();
}

Affine Node::localTransform() const {
    if (!canvas_) return Affine::from(anchorPoint() + position_, rotation_, scale_);
    const float unitsPerPixel = 1 / camera().designPixelsPerUnit();
    return Affine::from(camera().position, 0, {unitsPerPixel, unitsPerPixel});
}

Affine Node::worldTransform() const {
    return canvas_ || parent() == nullptr ? localTransform() : parent_->worldTransform() * localTransform();
}

Vec2 Node::worldPosition() const {
    return worldTransform().origin;
}

// Undoes worldTransform: into the parent's space first, then less the anchor offset that
// localTransform adds. It needs a parent with no zero scale, and does not move a canvas, which
// ignores its position.
Node& Node::setWorldPosition(Vec2 position) {
    return setPosition(parent_->worldTransform().inverse().point(position) - anchorPoint());
}

Vec2 Node::size() const {
    if (canvas_) return screen().size();
    return anchorMin_ == anchorMax_ ? size_ : size_ + (anchorMax_ - anchorMin_) * parent_->size();
}

// With a margin of 10 in a parent of 400 by 300, the size comes to 380 by 280. The margin is even
// only with a central pivot and a zero position, which are not set here.
Node& Node::fillParent(float margin) {
    return setAnchors(anchor::kBottomLeft, anchor::kTopRight).setSize(Vec2{margin, margin} * -2);
}

Rect Node::rect() const {
    const Vec2 extent = size();
    return {-pivot_ * extent, (Vec2{1, 1} - pivot_) * extent};
}

bool Node::underCanvas() const {
    return canvas_ || (parent_ != nullptr && parent_->underCanvas());
}

int Node::order() const {
    if (order_) return *order_;
    return parent_ != nullptr ? parent_->order() : 0;
}

}  // namespace ostrel
