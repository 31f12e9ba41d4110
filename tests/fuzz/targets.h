// What can be fuzzed. Damaged files may make the game log errors; nothing may make it crash or hang.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel::fuzz {

struct Target {
    std::string_view name;
    // Sound inputs to start from, taken from the game's own data so that they never go stale.
    std::vector<std::string> (*samples)();
    void (*run)(std::string_view input);
};

std::span<const Target> targets();

}  // namespace ostrel::fuzz
