#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace ostrel {

class Node;
class Painter;

// Behaviour or looks, attached to a node by Node::add. node() is not there yet in a constructor.
class Component : public Object {
public:
    Node& node() const { return *node_; }

    // A disabled component is not started, updated, drawn or given input. Its routines go on.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, awake and on a node that is active in the scene.
    bool live() const { return live_; }

    // Takes this component off its node at the end of the frame.
    void destroyComponent();

    // Runs the routine up to its first wait. It ends for good when this component is destroyed or its node
    // is deactivated, so `this` is valid throughout. On an inactive node it never starts.
    RoutineHandle run(Routine routine);
    // A routine that waits and then does one thing.
    RoutineHandle after(float delay, std::function<void()> action);
    void stopRoutines();

    // Drawing calls these two for live components, and a headless frame never does: looks only, no rules.
    virtual void onBeforeDraw() {}
    virtual void draw(Painter& /*painter*/) {}

protected:
    // As soon as node() is there, even on an inactive node or in the middle of a build.
    virtual void onAttach() {}
    // Once, when the node is first active. Whatever is built together (a scene, a template) wakes after the
    // whole of it is built, in the order in which the components were added.
    virtual void onWake() {}
    // After onWake, and whenever the component becomes live again.
    virtual void onEnable() {}
    // Once, in the order of waking, before this component's first update.
    virtual void onStart() {}
    // Every frame. Never call this base version: it takes the component off the update list for good,
    // which is why components that do not override it cost nothing.
    virtual void onUpdate() { updates_ = false; }
    virtual void onDisable() {}
    // Only for components that have woken.
    virtual void onDestroy() {}

private:
    friend class Node;
    friend class Stage;
    friend class Scheduler;

    // Wakes, enables or disables, to match the node and the flag.
    void refresh();
    void retire();

    Node* node_ = nullptr;
    std::vector<RoutineHandle> routines_;
    bool enabled_ = true;
    bool held_ = false;  // still being built: must not wake yet
    bool awake_ = false;
    bool live_ = false;
    bool started_ = false;
    bool updates_ = true;
    bool listed_ = false;  // on the stage's start or update list
    bool retired_ = false;
};

}  // namespace ostrel
