#pragma once

// The tutorial lifts all the layers of a cell to one drawing order; these depths keep them apart there.
namespace ostrel::layer_depth {

inline constexpr float kFloor = 3;
inline constexpr float kTile = 2;
inline constexpr float kCover = -2;

}  // namespace ostrel::layer_depth
