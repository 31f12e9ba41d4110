#pragma once

#include <span>
#include <string_view>

namespace ostrel {

// The numbered lists of `MyResources`. The tables' `type` columns are indices into them.
enum class ResourceList {
    // Picture names.
    floorSprites,
    downSprites,
    collectSprites,
    collectRims,
    collectPlainRims,
    interiorEdge,
    lineEdge,
    outSidelEdge,
    objSprites,
    objlightSprites,
    topSprites,
    targetSprites,
    targetSpritesBg,
    R4SPrites,
    Number09,
    rewardProps,
    // Template paths.
    obj_Anims,
    top_Anims,
    down_Anims,
};

// Gives one index of one list its picture name or template path.
struct ManifestRow {
    ResourceList list;
    int index;
    std::string_view name;
};

// Every row, in no particular order. A list may have gaps; no index appears twice.
std::span<const ManifestRow> resourceManifest();

// Raises an error when the list lacks the index. An empty name stands for nothing to show.
std::string_view resourceName(ResourceList list, int index);
bool hasResource(ResourceList list, int index);
// One more than the highest index.
int resourceCount(ResourceList list);

// The indices that code names itself, rather than reading them from a table.
namespace slot {

// objSprites
inline constexpr int kCompassItem = 131;
inline constexpr int kShutOyster = 133;

// obj_Anims
inline constexpr int kEmitterClosing = 52;

// R4SPrites

}  // namespace slot

}  // namespace ostrel
