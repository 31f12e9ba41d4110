#pragma once

#include <cstdlib>

#include "engine/core/strings.h"

namespace ostrel {

// These tests are brief unless the environment asks for more: see docs/reliability.md.
inline int fromEnvironment(const char* variable, int usual) {
    const char* const text = std::getenv(variable);
    return text != nullptr ? parseInt(text).value_or(usual) : usual;
}

}  // namespace ostrel
