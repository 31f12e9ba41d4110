/*
 * Picks the camera's size from the level's longest side, zooms so that the board and its border
 * fit the free room, then shifts the camera to centre them there.
 */
#include "board/camera_fit.h"

#include <algorithm>

#include "board/level.h"
#include "board/piece.h"
#include "data/level_counters.h"
#include "engine/scene/camera.h"

namespace ostrel {

namespace {

// Design pixels that the board must leave free.
constexpr float kDisplayHeight = 210;
constexpr float kBoosterBarHeight = 170;
constexpr float kMargin = 10;

constexpr float kBorderWidth = 0.16f;  // world units
// Makes nine columns nearly fill the width. Only larger boards get less.
constexpr float kUsualZoom = 1.18f;

float sizeFor(int longestSide) {
    if (longestSide >= 8) return 7.77f;
    return longestSide == 7 ? 6.77f : 6.2f;
}

}  // namespace

void CameraTr::onAttach() {
    instance = this;
}

void CameraTr::Init() {
    const auto [cols, rows] = LevelManager::instance->GribVisibleSize;
    Camera& cam = camera();
    cam.size = sizeFor(std::max(cols, rows));
    // The board is measured at zoom 1, so that room / board is itself the zoom.
    cam.zoom = 1;

    const Vec2 first = positionOf({0, 0});
    const Vec2 last = positionOf({rows - 1, cols - 1});
    // Positions are cell centres, so their span lacks half a cell and a border at each end.
    const float rim = DataManager::gridSize + 2 * kBorderWidth;
    const Vec2 board = (last - first + Vec2{rim, rim}) * cam.designPixelsPerUnit();
    const Vec2 room = kDesignSize - Vec2{2 * kMargin, kDisplayHeight + kBoosterBarHeight + 2 * kMargin};
    cam.zoom = std::min({kUsualZoom, room.x / board.x, room.y / board.y});

    // (170 - 210) / 2 = -20: the room's middle is 20 design pixels below the screen's, so the
    // camera moves up by as much, converted at the final zoom.
    const Vec2 middleOfRoom{0, (kBoosterBarHeight - kDisplayHeight) / 2};
    cam.position = (first + last) / 2 - middleOfRoom / cam.designPixelsPerUnit();
}

}  // namespace ostrel
