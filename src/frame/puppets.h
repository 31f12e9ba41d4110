// Skeletal animations by name, from content/skeletons/.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/global.h"
#include "engine/scene/component.h"

namespace ostrel {

class Skeleton;
struct Rig;

// The engine has one kind of skeleton for the world and the interface, and caches each file by its name.
class AnimPuppet final {
public:
    static const Rig& GetPuppetAnim(std::string_view puppetAnimName);
    static const Rig& GetPuppetAnim_UI(std::string_view puppetAnimName) {
        return GetPuppetAnim(puppetAnimName);
    }
    static Skeleton& AddToGameObject(Node& node, std::string_view puppetAnim);
    static Skeleton& AddToGameObject_UI(Node& node, std::string_view puppetAnim) {
        return AddToGameObject(node, puppetAnim);
    }
};

// Gives its node the skeleton that the DataPuppet row of the node's name describes.
class PuppetAnimItem final : public Component {
public:
    bool isUi = false;
    bool boxui = false;   // shrinks an interface skeleton
    std::string dijiStr;  // looped after the first animation of a world skeleton

private:
    void onWake() override;
};

// Hears the events of the skeleton on its node: the pet cat's, when it turns up a tin of food.
class AnimEvents final : public Component {
public:
    // The cat panel listens here while it lives.
    static inline Global<Callback<>> onFoodAdded;

    static void Apuppetani11111pet1111111111(std::string_view msg);

private:
    void onStart() override;
};

}  // namespace ostrel
