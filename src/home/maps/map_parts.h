// What the two level maps share.
#pragma once

#include <array>

#include "engine/render/picture.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"

namespace ostrel {

class Image;
class Label;
class ScrollView;

// Within a map, things are brought forward by depth, and by less than this.
inline constexpr float kMapDepthRange = 10;
inline constexpr float kLevelButtonDepth = -1;
inline constexpr float kMapMarkerDepth = -2;

enum class LevelState { Won, Current, Locked };
LevelState stateOfLevel(int level, int reached);

// The looks of one level on a map.
struct LevelStone {
    static constexpr int kStars = 3;

    static LevelStone addTo(Node& parent, ClickHandler onClick);

    // A locked level has no number, and only a won one has stars.
    void show(int level, LevelState state) const;
    void showStars(int count) const;

    Ref<Image> image;
    Ref<Label> text;
    Ref<Node> starObj;
    std::array<Ref<Node>, kStars> starObjs;
};

// Makes `view` fill its parent and scroll a content that rises from its bottom edge.
ScrollView& makeMapView(Node& view);
// Rings that spread from under the level reached.
Node& addSelectionRings(Node& parent);
// A plant or a landmark, standing on `at`.
Node& addOrnament(Node& parent, Picture picture, Vec2 at, float scale);

// Opens the start panel for that level, unless it is still locked.
void offerLevel(int level);
bool justWonANewLevel();

}  // namespace ostrel
