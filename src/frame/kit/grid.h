#pragma once

#include <algorithm>

#include "frame/kit/widgets.h"

namespace ostrel::kit {

// The middle of item `index` of `count`, in lines of `perLine` from the top down. A short last line is
// centred.
inline Vec2 placeInLines(int index, int count, int perLine, Vec2 pitch) {
    const int lines = (count + perLine - 1) / perLine;
    const int line = index / perLine;
    const int inLine = std::min(perLine, count - line * perLine);
    return {spread(index % perLine, inLine, pitch.x), -spread(line, lines, pitch.y)};
}

}  // namespace ostrel::kit
