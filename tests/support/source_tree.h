#pragma once

#include <string>
#include <string_view>

namespace ostrel {

// sourcePath("tests/scenarios"), from any working directory.
std::string sourcePath(std::string_view relativePath);

}  // namespace ostrel
