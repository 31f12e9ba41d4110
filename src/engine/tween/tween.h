// Tweens change a value over time.
//
//     tween::move(node(), cell, 0.4f).ease(Ease::Linear).onComplete({this, [this] { land(); }});
//
// A tween goes on while its target is inactive, and dies silently with it. It reads its start value when its
// delay ends. Tweens step in the order of their creation, so of two on one property the later wins. Even one
// of no duration completes in the tween step of a frame, never inside the call that makes it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace ostrel {

class Node;
class Drawable;

enum class Loop { Restart, PingPong };
inline constexpr int kForever = -1;

// Names a tween. Safe to keep and to use after the tween has ended.
class Tween final {
public:
    Tween() = default;

    Tween ease(Ease ease) const;  // default: OutQuad
    Tween delay(float seconds) const;
    Tween loops(int count, Loop kind = Loop::Restart) const;
    Tween onUpdate(Callback<> callback) const;
    Tween onComplete(Callback<> callback) const;
    Tween onPause(Callback<> callback) const;

    bool running() const;
    // Both leave the value where it is, for good. Only pause tells anybody: it calls onPause at once.
    void pause() const;
    void kill() const;

private:
    friend class Tweener;
    explicit Tween(std::uint64_t serial) : serial_(serial) {}

    std::uint64_t serial_ = 0;
};

// Lines up tweens that have just been made. To hear of the end, use last().onComplete().
//
//     Sequence().then(tween::scale(card, 1.1f, 0.1f)).wait(0.5f).then(tween::scale(card, 1, 0.1f));
class Sequence final {
public:
    Sequence& then(Tween tween);
    // Starts together with the one before.
    Sequence& with(Tween tween);
    Sequence& wait(float seconds);
    // The tween that ends last.
    Tween last() const { return last_; }

private:
    float stepStart_ = 0;
    float end_ = 0;
    Tween last_;
};

enum class PathShape { Straight, CatmullRom };

namespace tween {

Tween move(Node& node, Vec2 position, float duration);
Tween moveX(Node& node, float x, float duration);
Tween moveY(Node& node, float y, float duration);
Tween moveWorld(Node& node, Vec2 position, float duration);
// From wherever the node is through all the points, at an even speed before easing.
Tween path(Node& node, std::vector<Vec2> points, float duration, PathShape shape);
Tween pathWorld(Node& node, std::vector<Vec2> points, float duration, PathShape shape);
Tween scale(Node& node, float scale, float duration);
Tween scale(Node& node, Vec2 scale, float duration);
Tween scaleX(Node& node, float scale, float duration);
Tween scaleY(Node& node, float scale, float duration);
// To exactly that angle: from 0, 360 is a full turn.
Tween rotate(Node& node, float degrees, float duration);
Tween depth(Node& node, float depth, float duration);
Tween fade(Node& node, float alpha, float duration);
Tween fade(Drawable& drawable, float alpha, float duration);
Tween tint(Drawable& drawable, Colour colour, float duration);
// `write` is only ever called while `target` exists, so it may capture it.
Tween value(Object& target, float from, float to, float duration, std::function<void(float)> write);
// Changes nothing: a timer that, unlike a routine, goes on while its target is inactive.
Tween timer(Object& target, float duration);

// Every tween of that very target: not those of its components or children.
void pauseAll(const Object& target);
void killAll(const Object& target);

}  // namespace tween
}  // namespace ostrel
