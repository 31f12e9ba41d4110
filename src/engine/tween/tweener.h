#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace ostrel {

// One running tween. Subclasses say what it changes; they are called only while the target exists.
class Motion {
public:
    virtual ~Motion() = default;
    virtual void readStart() {}
    virtual void write(float /*progress*/) {}

    std::uint64_t serial = 0;
    ObjectId target;  // none once the tween is over
    float duration = 0;
    float delay = 0;
    double age = 0;
    Ease ease = Ease::OutQuad;
    int laps = 1;
    Loop loop = Loop::Restart;
    bool started = false;
    Callback<> onUpdate;
    Callback<> onComplete;
    Callback<> onPause;

    bool running() const { return Object::exists(target); }
};

// Owns the running tweens, in the order of their creation.
class Tweener final {
public:
    Tween add(std::unique_ptr<Motion> motion, const Object& target, float duration);
    Motion* find(Tween tween) const;  // null once it is over

    void step(double seconds);

    static void pause(Motion& motion);
    void pauseAll(ObjectId target);
    void killAll(ObjectId target);

private:
    static void advance(Motion& motion, double seconds);

    std::vector<std::unique_ptr<Motion>> motions_;
};

}  // namespace ostrel
