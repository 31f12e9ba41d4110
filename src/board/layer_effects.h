// How covers, tiles and bottles break, and the board's other decorations.
#pragma once

#include <string_view>

namespace ostrel {

inline constexpr std::string_view kLockOpensEffect = "Prefabs/CLremoveobj";

void registerLayerTemplates();

}  // namespace ostrel
