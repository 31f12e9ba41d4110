// Scenes by name and templates by resource path. Both are functions that build nodes.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace ostrel {

// Fills in the node that it is given. Nothing it adds wakes until it returns.
using Template = std::function<void(Node&)>;

void registerScene(std::string name, std::function<void()> build);
// At the end of this frame: destroys all that is not kept across scenes, resets the camera, builds the scene.
void loadScene(std::string_view name);
const std::string& currentScene();  // empty before the first load

// The parent of the top-level nodes.
Node& sceneRoot();
Node& createNode(std::string name);
Node& createCanvas(std::string name, int order);

void registerTemplate(std::string path, Template build);
bool hasTemplate(std::string_view path);
// The copy is named after the last part of the path. An unknown path raises an error.
Node& instantiate(std::string_view path, Node& parent);
Node& instantiate(std::string name, const Template& build, Node& parent);

// Every live component of a kind, in tree order. It walks the whole tree: for tools and tests.
template <class T>
std::vector<Ref<T>> findLive(const Node& top = sceneRoot()) {
    std::vector<Ref<T>> found;
    for (const auto& component : top.components()) {
        if (auto* match = dynamic_cast<T*>(component.get()); match && match->live())
            found.emplace_back(match);
    }
    for (int i = 0; i < top.childCount(); ++i) {
        if (!top.child(i).active()) continue;
        const std::vector<Ref<T>> below = findLive<T>(top.child(i));
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

}  // namespace ostrel
