// What the three scenes are made of.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "home/restoration/progress.h"

namespace ostrel {

class Skeleton;

struct ScenePart {
    std::string_view name;  // a key of the text table
    std::string_view icon;
    std::string_view skeleton;  // with the animations "ruin", "unmap" and "static"
    Vec2 middle;                // where its restoration sparkles
};

struct Scenery {
    static constexpr Vec2 kSize{720, 1540};

    std::string_view name;      // a key of the text table
    std::string_view skeleton;  // the water and the bare ground
    std::array<ScenePart, restoration::kPartsPerScene> parts;
    std::array<int, restoration::kPartsPerScene> backToFront;

    static const Scenery& of(int scene);

    // Builds it under `parent` with its first parts restored and the others in ruins. Returns the parts.
    std::vector<Ref<Skeleton>> build(Node& parent, int restored) const;
    // The middle of the scene, small enough to fill a window of that size. It replaces the window's children.
    void buildMiniature(Node& window, int restored) const;
};

}  // namespace ostrel
