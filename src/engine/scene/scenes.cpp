/*
 * Gives game code free functions over the current engine's stage, which holds the registered
 * builders and the tree. Creating nodes takes effect at once, whereas loading a scene only leaves
 * a request there.
 */
#include "engine/scene/scenes.h"

#include "engine/runtime.h"
#include "engine/scene/stage.h"

namespace ostrel {
namespace {

Stage& stage() {
    return Engine::current().stage();
}

}  // namespace

void registerScene(std::string name, std::function<void()> build) {
    // A name that is already registered gets the new builder in place of the old.
    stage().scenes[std::move(name)] = std::move(build);
}

void loadScene(std::string_view name) {
    stage().requestScene(name);
}

const std::string& currentScene() {
    return stage().currentScene();
}

Node& sceneRoot() {
    return stage().root();
}

Node& createNode(std::string name) {
    return sceneRoot().addChild(std::move(name));
}

Node& createCanvas(std::string name, int order) {
    return createNode(std::move(name)).makeCanvas().setOrder(order);
}

void registerTemplate(std::string path, Template build) {
    stage().templates[std::move(path)] = std::move(build);
}

bool hasTemplate(std::string_view path) {
    return stage().templates.contains(path);
}

Node& instantiate(std::string_view path, Node& parent) {
    const auto found = stage().templates.find(path);
    if (found == stage().templates.end()) fail("there is no template \"{}\"", path);
    // "ui/Button" gives "Button". Without a slash, rfind returns npos, and adding 1 wraps to 0, so
    // the whole path is the name.
    return instantiate(std::string(path.substr(path.rfind('/') + 1)), found->second, parent);
}

Node& instantiate(std::string name, const Template& build, Node& parent) {
    Node& node = parent.addChild(std::move(name));
    try {
        stage().buildTogether([&] { build(node); });
    } catch (...) {
        // destroy only queues the node, so it is made inactive to be out of play until then.
        node.setActive(false).destroy();
        throw;
    }
    return node;
}

}  // namespace ostrel
