#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace ostrel {

// Points of a rectangle, as fractions of its size: for anchors and pivots.
namespace anchor {
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottomRight{1, 0};
}  // namespace anchor

// Everything is drawn in art pixels. Under a canvas one of them is one unit; elsewhere a hundred are.
inline constexpr float kArtPixelsPerWorldUnit = 100;

// A change to how a node and its children look, on top of where they are. Only drawing sees it, so it never
// fights a tween or moves a hit area. Animators write it.
struct Pose {
    Vec2 offset;  // art pixels
    float rotation = 0;
    Vec2 scale{1, 1};
    float alpha = 1;
    // Nothing of the node or its children shows outside this rectangle of its own units, posed as the rest.
    std::optional<Rect> clip;
};

// One object of a scene: a place in the tree, a transform, a rectangle and some components.
class Node final : public Object {
public:
    ~Node() override;

    const std::string& name() const { return name_; }
    Node& setName(std::string name);

    // The tree. Children are drawn first to last.
    Node& addChild(std::string name, Vec2 position = {});
    Node* parent() const;  // null at the top of the scene
    // Keeps the local transform, and puts the node last.
    Node& setParent(Node& parent);
    int childCount() const { return static_cast<int>(children_.size()); }
    Node& child(int index) const;
    // A copy, so that the tree may change during the walk.
    std::vector<Ref<Node>> children() const;
    // "Body/Img"; null when there is none.
    Node* find(std::string_view path) const;
    void moveToFront();
    void moveToBack();

    // Components.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        attach(std::move(component));
        return added;
    }
    template <class T>
    T* get() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    // Like get, but raises an error when there is none.
    template <class T>
    T& require() const {
        T* found = get<T>();
        if (found == nullptr) failOnAbsentObject(typeid(T*));
        return *found;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Life.
    bool active() const { return active_; }
    bool activeInScene() const { return activeInScene_; }  // and so is every ancestor
    Node& setActive(bool active);
    // With all its children, at the end of this frame or of the one in which the delay runs out.
    void destroy(float delay = 0);
    void destroyChildren();
    // Moves the node to the top of the tree, where scene loads leave it alone.
    Node& keepAcrossScenes();
    // For pools: the node's next use is another object. Handles to it and to its own components go absent
    // (those to its children stay good), and every tween and routine on it or below it ends.
    void renew();

    // The transform, relative to the parent. In a layout, the position is that of the pivot from the anchor.
    Vec2 position() const { return position_; }
    Node& setPosition(Vec2 position) { return set(position_, position); }
    Vec2 scale() const { return scale_; }
    Node& setScale(Vec2 scale) { return set(scale_, scale); }
    Node& setScale(float scale) { return set(scale_, {scale, scale}); }
    float rotation() const { return rotation_; }
    Node& setRotation(float degrees) { return set(rotation_, degrees); }

    // The world is one plane for board and interface alike: a widget's world position is the spot of the
    // world that it covers.
    Vec2 worldPosition() const;
    Node& setWorldPosition(Vec2 position);
    Affine localTransform() const;  // for a canvas, which ignores its parent, the same as the next
    Affine worldTransform() const;

    // The rectangle: what an image fills, a label fits into, a press hits and children are anchored to.
    // It is in the node's own units, so world units outside a canvas.
    Vec2 size() const;
    // Along a stretched axis this is added to the span between the anchors.
    Node& setSize(Vec2 size) { return set(size_, size); }
    Node& setAnchor(Vec2 anchor) { return setAnchors(anchor, anchor); }
    Node& setAnchors(Vec2 min, Vec2 max) { return set(anchorMin_, min).set(anchorMax_, max); }
    Node& fillParent(float margin = 0);
    Vec2 pivot() const { return pivot_; }
    Node& setPivot(Vec2 pivot) { return set(pivot_, pivot); }
    Rect rect() const;

    // A canvas covers the screen whatever the camera does, and its units are design pixels.
    Node& makeCanvas() { return set(canvas_, true); }
    bool isCanvas() const { return canvas_; }
    bool underCanvas() const;

    // Drawing goes by order, then by depth (greater is further back), then by place in the tree. A node
    // without an order of its own has its parent's; depths add up down the tree.
    std::optional<int> ownOrder() const { return order_; }
    int order() const;
    Node& setOrder(int order) { return set(order_, {order}); }
    Node& clearOrder() { return set(order_, {}); }
    float depth() const { return depth_; }
    Node& setDepth(float depth) { return set(depth_, depth); }

    // These three hold for the children too.
    float alpha() const { return alpha_; }
    Node& setAlpha(float alpha) { return set(alpha_, alpha); }
    bool clips() const { return clips_; }  // to the rectangle, for drawing and for presses
    Node& setClips(bool clips) { return set(clips_, clips); }
    bool takesInput() const { return takesInput_; }  // when not, presses go through to what lies behind
    Node& setTakesInput(bool takesInput) { return set(takesInput_, takesInput); }

    // Whether a press on the rectangle stops here. A PointerHandler turns this on for its node.
    bool blocksPointer() const { return blocksPointer_; }
    Node& setBlocksPointer(bool blocks) { return set(blocksPointer_, blocks); }

    Pose& pose() { return pose_; }

private:
    friend class Stage;
    explicit Node(std::string name) : name_(std::move(name)) {}

    template <class T>
    Node& set(T& field, T value) {
        field = value;
        return *this;
    }
    void attach(std::unique_ptr<Component> component);
    std::unique_ptr<Node> detach();
    void refreshActivity();
    void spreadActivity(std::vector<Component*>& affected);
    void stopEverything();
    Vec2 anchorPoint() const;

    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec2 position_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    float depth_ = 0;
    float alpha_ = 1;
    std::optional<int> order_;
    Vec2 size_;
    Vec2 anchorMin_ = anchor::kCentre;
    Vec2 anchorMax_ = anchor::kCentre;
    Vec2 pivot_ = anchor::kCentre;
    Pose pose_;
    bool active_ = true;
    bool activeInScene_ = true;
    bool persistent_ = false;
    bool canvas_ = false;
    bool clips_ = false;
    bool takesInput_ = true;
    bool blocksPointer_ = false;
};

}  // namespace ostrel
