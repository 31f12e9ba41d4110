// What flies off an obstacle when it is hit: one effect, in the material that the obstacle is made of.
#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace ostrel {

// Template paths. The resource manifest gives each layered piece one of them.
namespace material {
inline constexpr std::string_view kWood = "Breaks/wood";
inline constexpr std::string_view kStone = "Breaks/stone";
inline constexpr std::string_view kSand = "Breaks/sand";
inline constexpr std::string_view kShell = "Breaks/shell";
inline constexpr std::string_view kBrass = "Breaks/brass";
inline constexpr std::string_view kSteel = "Breaks/steel";
inline constexpr std::string_view kClay = "Breaks/clay";
inline constexpr std::string_view kGem = "Breaks/gem";
inline constexpr std::string_view kLeaf = "Breaks/leaf";
inline constexpr std::string_view kPetal = "Breaks/petal";
inline constexpr std::string_view kGlass = "Breaks/glass";
inline constexpr std::string_view kEmber = "Breaks/ember";
inline constexpr std::string_view kCoral = "Breaks/coral";
inline constexpr std::string_view kTeal = "Breaks/teal";
inline constexpr std::string_view kPlum = "Breaks/plum";
inline constexpr std::string_view kMoss = "Breaks/moss";
inline constexpr std::string_view kSparkle = "Breaks/sparkle";
inline constexpr std::string_view kRedPaint = "Breaks/red";
inline constexpr std::string_view kYellowPaint = "Breaks/yellow";
inline constexpr std::string_view kBluePaint = "Breaks/blue";
inline constexpr std::string_view kGreenPaint = "Breaks/green";
inline constexpr std::string_view kVioletPaint = "Breaks/violet";
inline constexpr std::string_view kOrangePaint = "Breaks/orange";
}  // namespace material

// Seconds. Hints, shuffles and the end of the level wait this long after a break.
inline constexpr float kBreakSeconds = 2;

// A break that the level waits for. `size` is about the width of what broke, in cells.
void playBreak(std::string_view material, Vec2 position, float size = 1, float lifetime = kBreakSeconds);
// The same for looks only.
void playChips(std::string_view material, Vec2 position, float size = 1);

void registerObstacleEffects();

}  // namespace ostrel
