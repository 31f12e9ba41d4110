/*
 * Ties each pair of list and index to the name of a picture or an animation. The index belongs to
 * the row and is not its position, so gaps are normal: downSprites goes from 5 to 7. Several
 * indices may share one name, as obj_Anims 9 to 12 do. The animation lists reuse the numbers of
 * the matching sprite lists, so 54 is the ink in both topSprites and top_Anims. The lock frames
 * take a block of ten per colour and run clockwise from the top left: yellow starts at 71, so its
 * right side, three steps on, is 74.
 */
#include "frame/resource_manifest.h"

namespace ostrel {

namespace {

using enum ResourceList;

// clang-format off
constexpr ManifestRow kRows[] = {
    // Floor cells.
    {floorSprites, 0, "board/floor_light"},
    {floorSprites, 1, "board/floor_dark"},

    // The board's border, by CornerDirectionType.
    {interiorEdge, 0, "board/notch_top_left"},
    {interiorEdge, 1, "board/notch_top_right"},
    {interiorEdge, 2, "board/notch_bottom_right"},
    {interiorEdge, 3, "board/notch_bottom_left"},
    {lineEdge, 0, "board/border_left"},
    {lineEdge, 1, "board/border_top"},
    {lineEdge, 2, "board/border_right"},
    {lineEdge, 3, "board/border_bottom"},
    {outSidelEdge, 0, "board/corner_top_left"},
    {outSidelEdge, 1, "board/corner_top_right"},
    {outSidelEdge, 2, "board/corner_bottom_right"},
    {outSidelEdge, 3, "board/corner_bottom_left"},

    // Collect objects.
    {collectSprites, 0, "board/otter_1x1"},
    {collectSprites, 1, "board/otter_1x2"},
    {collectSprites, 2, "board/otter_2x1"},
    {collectSprites, 3, "board/otter_2x2"},
    {collectSprites, 4, "board/otter_2x3"},
    {collectSprites, 5, "board/otter_3x2"},
    {collectSprites, 6, "board/otter_3x3"},

    // Tiles under the pieces.
    {downSprites, 0, "board/ice_1"},
    {downSprites, 1, "board/ice_2"},
    {downSprites, 2, "board/ice_3"},
    {downSprites, 3, "board/grass_1"},
    {downSprites, 4, "board/grass_2"},
    {downSprites, 5, "board/petals"},
    {downSprites, 7, "board/coral_bed"},
    {downSprites, 8, "board/coral_bed"},

    // Covers above the pieces.
    {topSprites, 0, "board/net_1"},
    {topSprites, 1, "board/net_2"},
    {topSprites, 2, "board/gel_1"},
    {topSprites, 3, "board/gel_2"},
    {topSprites, 4, "board/foam"},
    {topSprites, 5, "board/curtain_rod"},
    {topSprites, 6, "board/curtain_cloth"},
    {topSprites, 10, "pieces/padlock_red"},
    {topSprites, 11, "pieces/padlock_yellow"},
    {topSprites, 12, "pieces/padlock_blue"},
    {topSprites, 13, "pieces/padlock_green"},
    {topSprites, 26, "board/lock_panel"},
    {topSprites, 54, "board/ink"},
    {topSprites, 55, "board/shackle_1"},
    {topSprites, 56, "board/shackle_2"},
    {topSprites, 61, "board/lock_red_top_left"},
    {topSprites, 62, "board/lock_red_top"},
    {topSprites, 63, "board/lock_red_top_right"},
    {topSprites, 64, "board/lock_red_right"},
    {topSprites, 65, "board/lock_red_bottom_right"},
    {topSprites, 66, "board/lock_red_bottom"},
    {topSprites, 67, "board/lock_red_bottom_left"},
    {topSprites, 68, "board/lock_red_left"},
    {topSprites, 71, "board/lock_yellow_top_left"},
    {topSprites, 72, "board/lock_yellow_top"},
    {topSprites, 73, "board/lock_yellow_top_right"},
    {topSprites, 74, "board/lock_yellow_right"},
    {topSprites, 75, "board/lock_yellow_bottom_right"},
    {topSprites, 76, "board/lock_yellow_bottom"},
    {topSprites, 77, "board/lock_yellow_bottom_left"},
    {topSprites, 78, "board/lock_yellow_left"},
    {topSprites, 81, "board/lock_blue_top_left"},
    {topSprites, 82, "board/lock_blue_top"},
    {topSprites, 83, "board/lock_blue_top_right"},
    {topSprites, 84, "board/lock_blue_right"},
    {topSprites, 85, "board/lock_blue_bottom_right"},
    {topSprites, 86, "board/lock_blue_bottom"},
    {topSprites, 87, "board/lock_blue_bottom_left"},
    {topSprites, 88, "board/lock_blue_left"},
    {topSprites, 91, "board/lock_green_top_left"},
    {topSprites, 92, "board/lock_green_top"},
    {topSprites, 93, "board/lock_green_top_right"},
    {topSprites, 94, "board/lock_green_right"},
    {topSprites, 95, "board/lock_green_bottom_right"},
    {topSprites, 96, "board/lock_green_bottom"},
    {topSprites, 97, "board/lock_green_bottom_left"},
    {topSprites, 98, "board/lock_green_left"},

    // Plain pieces.
    {objSprites, 0, "pieces/crab"},
    {objSprites, 1, "pieces/starfish"},
    {objSprites, 2, "pieces/fish"},
    {objSprites, 3, "pieces/turtle"},
    {objSprites, 4, "pieces/scallop"},
    {objSprites, 5, "pieces/snail"},
    {objSprites, 6, "pieces/special_colour"},
    {objSprites, 7, "board/seahorse"},
    {objSprites, 8, "board/pearl_shell"},
    {objSprites, 9, "board/bottle_1"},
    {objSprites, 10, "board/bottle_2"},
    {objSprites, 11, "board/bottle_3"},
    {objSprites, 12, "board/bottle_4"},

    // Lit pieces.
    {objlightSprites, 0, "pieces/crab_lit"},
    {objlightSprites, 1, "pieces/starfish_lit"},
    {objlightSprites, 2, "pieces/fish_lit"},
    {objlightSprites, 3, "pieces/turtle_lit"},
    {objlightSprites, 4, "pieces/scallop_lit"},
    {objlightSprites, 5, "pieces/snail_lit"},
    {objlightSprites, 6, "pieces/any_lit"},

    // Obstacles.

    // Goal icons and the colour plates behind flying goal items.
    {targetSprites, 0, "board/coral_bed"},
    {targetSprites, 1, "board/otter_1x1"},
    {targetSprites, 2, "board/pearl_shell"},
    {targetSprites, 3, "board/seahorse"},
    {targetSprites, 4, "board/bottle_4"},
    {targetSprites, 5, "obstacles/berry"},
    {targetSprites, 6, "obstacles/fry"},
    {targetSprites, 7, "obstacles/sandcastle"},
    {targetSpritesBg, 0, "pieces/plate_red"},
    {targetSpritesBg, 1, "pieces/plate_yellow"},
    {targetSpritesBg, 2, "pieces/plate_blue"},
    {targetSpritesBg, 3, "pieces/plate_green"},
    {targetSpritesBg, 4, "pieces/plate_violet"},
    {targetSpritesBg, 5, "pieces/plate_orange"},

    // Flying goal items of obstacles.

    // Digits.
    {Number09, 0, "board/digit_0"},
    {Number09, 1, "board/digit_1"},
    {Number09, 2, "board/digit_2"},
    {Number09, 3, "board/digit_3"},
    {Number09, 4, "board/digit_4"},
    {Number09, 5, "board/digit_5"},
    {Number09, 6, "board/digit_6"},
    {Number09, 7, "board/digit_7"},
    {Number09, 8, "board/digit_8"},
    {Number09, 9, "board/digit_9"},

    // Removal animations of pieces and obstacles.
    {obj_Anims, 9, "breaks/sand"},
    {obj_Anims, 10, "breaks/sand"},
    {obj_Anims, 11, "breaks/sand"},
    {obj_Anims, 12, "breaks/sand"},

    // Removal animations of covers and tiles.
    {top_Anims, 0, "breaks/net"},
    {top_Anims, 1, "breaks/net"},
    {top_Anims, 2, "breaks/gel"},
    {top_Anims, 3, "breaks/gel"},
    {top_Anims, 4, "breaks/foam"},
    {top_Anims, 54, "breaks/ink"},
    {top_Anims, 55, "breaks/shackle"},
    {top_Anims, 56, "breaks/shackle"},
    {down_Anims, 0, "breaks/ice"},
    {down_Anims, 1, "breaks/ice"},
    {down_Anims, 2, "breaks/ice"},
    {down_Anims, 3, "breaks/grass"},
    {down_Anims, 4, "breaks/grass"},
    {down_Anims, 5, "breaks/petals"},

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

// The rows are constants that last for the whole run, so the span stays valid and may be kept
// without copying. Its length follows the table, and a new row needs no change here. Rows come in
// the order they are written, list after list, so a caller must read the list and index from each
// row and not count positions: the third row is interiorEdge 0, not floorSprites 2. An index that
// has no row, such as downSprites 6, is simply absent from the span, with no empty entry to mark
// it.
std::span<const ManifestRow> resourceManifest() {
    return kRows;
}

}  // namespace ostrel
