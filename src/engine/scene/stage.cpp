/*
 * Drives components through their lives and frees nodes when it is due. A new component is held
 * while a build is under way, then refreshed; enlist puts it on the start list, and runStarts
 * moves it to the update list. Destruction is queued by doom and carried out by destroyDoomed, so
 * pointers in the lists outlast the calls made during a walk.
 */
#include "engine/scene/stage.h"

#include <algorithm>

#include "engine/runtime.h"
#include "engine/scene/scheduler.h"

// Nearly every call into a component can add to the list being walked, hence all the loops by index.

namespace ostrel {

Stage::Stage() : root_(new Node("")) {}

void Stage::requestScene(std::string_view name) {
    // Checked here so that the error reaches the caller and not the later load. A second request
    // before the load replaces the first.
    if (!scenes.contains(name)) fail("there is no scene \"{}\"", name);
    requestedScene_ = name;
}

void Stage::loadRequestedScene() {
    if (!requestedScene_) return;
    // The request is cleared before the build, which may thus ask for another scene.
    currentScene_ = *std::exchange(requestedScene_, std::nullopt);
    for (const Ref<Node>& node : root_->children()) {
        if (!node->persistent_) doomed_.push_back(node);
    }
    destroyDoomed();
    camera() = {};
    runContained([this] { buildTogether(scenes.at(currentScene_)); });
}

void Stage::buildTogether(const std::function<void()>& build) {
    const std::size_t heldBefore = held_.size();
    ++buildsUnderWay_;
    try {
        build();
    } catch (...) {
        // What is half built never wakes.
        --buildsUnderWay_;
        // Drops only what this build added: if 5 were held before and 8 are now, the outer build
        // keeps its 5.
        held_.resize(heldBefore);
        throw;
    }
    // An inner build leaves its components to the outermost one, which wakes them all together.
    if (--buildsUnderWay_ > 0) return;
    for (const Ref<Component>& component : std::exchange(held_, {})) {
        if (!component) continue;
        component->held_ = false;
        component->refresh();
    }
}

void Stage::admit(Component& component) {
    if (buildsUnderWay_ == 0) return component.refresh();
    component.held_ = true;
    held_.emplace_back(component);
}

void Stage::enlist(Component& component) {
    // Keeps a component from being listed twice, and one that has no updates from coming back
    // after its start.
    if (component.listed_ || (component.started_ && !component.updates_)) return;
    component.listed_ = true;
    (component.started_ ? updating_ : starting_).push_back(&component);
}

void Stage::strikeOff(Component& component) {
    if (!std::exchange(component.listed_, false)) return;
    std::vector<Component*>& list = component.started_ ? updating_ : starting_;
    // Blanked, not erased, so that the indexes of a walk under way stay right. started_ must still
    // be as it was when the component was listed, since it picks the list.
    std::replace(list.begin(), list.end(), &component, static_cast<Component*>(nullptr));
}

void Stage::runStarts() {
    // The size is read afresh each time, so components enlisted by an onStart are started in this
    // same pass.
    for (std::size_t i = 0; i < starting_.size(); ++i) {
        Component* const component = std::exchange(starting_[i], nullptr);
        if (component == nullptr) continue;
        component->listed_ = false;
        if (!component->live_) continue;
        // Set before enlist, which would otherwise put the component back on the start list.
        component->started_ = true;
        enlist(*component);
        runContained([component] { component->onStart(); });
    }
    starting_.clear();
}

void Stage::runUpdates() {
    // The count is fixed, so components enlisted during the walk get their first update in the
    // next one.
    for (std::size_t i = 0, count = updating_.size(); i < count; ++i) {
        Component* const component = updating_[i];
        if (component == nullptr) continue;
        if (component->live_) runContained([component] { component->onUpdate(); });
        if (!component->live_ || !component->updates_) {
            component->listed_ = false;
            updating_[i] = nullptr;
        }
    }
    std::erase(updating_, nullptr);
}

void Stage::doom(Node& node, float delay) {
    if (delay > 0) {
        // Due slightly early, like alarms: a delay of 0.5 s asked for at 2 s is due at 2.4999 s.
        doomedLater_.emplace(gameSeconds() + delay - kTimeTolerance, node);
    } else {
        doomed_.emplace_back(node);
    }
}

void Stage::destroyDoomed() {
    while (!doomedLater_.empty() && doomedLater_.begin()->first <= gameSeconds()) {
        doomed_.push_back(doomedLater_.extract(doomedLater_.begin()).mapped());
    }
    // Farewells may doom more, so this repeats until both queues are empty. Something queued
    // twice, or already gone with its parent, is an absent Ref and is skipped.
    while (!doomed_.empty() || !doomedComponents_.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
            if (!component) continue;
            component->retire();
            std::erase_if(component->node().components_,
                          [doomed = component.get()](const auto& owned) { return owned.get() == doomed; });
        }
        for (const Ref<Node>& node : std::exchange(doomed_, {})) {
            if (node) destroyNow(*node);
        }
    }
}

void Stage::destroyEverything() {
    while (root_->childCount() > 0) destroyNow(root_->child(0));
}

void Stage::destroyNow(Node& node) {
    // Inactive first, so that nothing which a farewell adds to it can wake.
    node.setActive(false);
    retireAll(node);
    // The returned owner is dropped here, which frees the node and all below it, after every
    // retire has seen the tree whole.
    node.detach();
}

void Stage::retireAll(Node& node) {
    for (std::size_t i = 0; i < node.components_.size(); ++i) node.components_[i]->retire();
    for (int i = 0; i < node.childCount(); ++i) retireAll(node.child(i));
}

}  // namespace ostrel
