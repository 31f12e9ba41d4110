#pragma once

#include <string>
#include <string_view>

#include "engine/core/random.h"

namespace ostrel {

// Draws the `key` of one entry, each as likely as its `value`; the fallback when none has any weight.
std::string drawByWeight(const auto& entries, std::string_view fallback) {
    int total = 0;
    for (const auto& entry : entries) total += entry.value;
    int drawn = randomInt(0, total);
    for (const auto& entry : entries) {
        drawn -= entry.value;
        if (drawn < 0) return entry.key;
    }
    return std::string(fallback);
}

}  // namespace ostrel
