#pragma once

#include <memory>

#include "engine/core/global.h"

namespace ostrel {

// The one T of a run, made on first use. If making it fails nothing is kept, and the next use tries again.
template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!*instance) instance = std::make_unique<T>();
        return **instance;
    }

private:
    static inline Global<std::unique_ptr<T>> instance;
};

}  // namespace ostrel
