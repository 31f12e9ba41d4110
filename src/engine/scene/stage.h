#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/strings.h"
#include "engine/scene/scenes.h"

namespace ostrel {

// Owns the tree of nodes, and takes their components through life: waking, starts, updates, destruction.
class Stage final {
public:
    Stage();

    Node& root() const { return *root_; }

    StringMap<std::function<void()>> scenes;
    StringMap<Template> templates;

    const std::string& currentScene() const { return currentScene_; }
    void requestScene(std::string_view name);
    void loadRequestedScene();

    // Runs `build`, and only then wakes the components that it has added.
    void buildTogether(const std::function<void()>& build);
    void admit(Component& component);
    // Puts a component that has become live in line for its start or its updates.
    void enlist(Component& component);
    void strikeOff(Component& component);

    void runStarts();
    void runUpdates();

    void doom(Node& node, float delay);
    void doom(Component& component) { doomedComponents_.emplace_back(component); }
    void destroyDoomed();
    void destroyEverything();

private:
    static void destroyNow(Node& node);
    static void retireAll(Node& node);

    std::unique_ptr<Node> root_;
    std::string currentScene_;
    std::optional<std::string> requestedScene_;
    int buildsUnderWay_ = 0;
    std::vector<Ref<Component>> held_;
    // Raw, because these must survive Node::renew; strikeOff nulls a component's entry before it goes.
    std::vector<Component*> starting_;
    std::vector<Component*> updating_;
    std::vector<Ref<Node>> doomed_;
    std::vector<Ref<Component>> doomedComponents_;
    std::multimap<double, Ref<Node>> doomedLater_;  // by game time
};

}  // namespace ostrel
