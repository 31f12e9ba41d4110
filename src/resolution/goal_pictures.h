#pragma once

#include <string_view>

#include "engine/render/picture.h"

namespace ostrel {

// The picture that stands for a listed goal. Raises an error for a code that no table knows.
Picture goalPicture(std::string_view key);
// The picture of one item on its way to that goal.
Picture flyingGoalPicture(std::string_view key);

}  // namespace ostrel
