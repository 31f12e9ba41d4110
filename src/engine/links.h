// Links that lead out of the game: to a browser, to a mail program.
#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/global.h"

namespace ostrel {

// The window sets this. A headless run has nowhere to go, unless a test listens.
inline Global<Callback<const std::string&>> linkOpener;

inline void openLink(const std::string& url) {
    (*linkOpener)(url);
}

}  // namespace ostrel
