#include "frame/resource_manifest.h"

namespace ostrel {

namespace {

using enum ResourceList;

// clang-format off
constexpr ManifestRow kRows[] = {
    // Floor cells.

    // The board's border, by CornerDirectionType.

    // Collect objects.

    // Tiles under the pieces.

    // Covers above the pieces.

    // Plain pieces.

    // Lit pieces.

    // Obstacles.

    // Goal icons and the colour plates behind flying goal items.

    // Flying goal items of obstacles.

    // Digits.

    // Removal animations of pieces and obstacles.

    // Removal animations of covers and tiles.

    // Reward icons, by RewardType.
    {rewardProps, 0, "ui/coin_pile_small"},
    {rewardProps, 1, "ui/booster_hammer"},
    {rewardProps, 2, "ui/booster_anchor"},
    {rewardProps, 3, "ui/booster_torpedo"},
    {rewardProps, 4, "pieces/special_bomb"},
    {rewardProps, 5, "pieces/special_row"},
    {rewardProps, 6, "pieces/special_colour"},
    {rewardProps, 7, "ui/heart"},
    {rewardProps, 8, "ui/heart_infinite"},
    {rewardProps, 9, "ui/heart_infinite"},
    {rewardProps, 10, "pieces/special_bomb"},
    {rewardProps, 11, "pieces/special_row"},
    {rewardProps, 12, "pieces/special_colour"},
    {rewardProps, 13, "ui/booster_shuffle"},
};
// clang-format on

}  // namespace

std::span<const ManifestRow> resourceManifest() {
    return kRows;
}

}  // namespace ostrel
