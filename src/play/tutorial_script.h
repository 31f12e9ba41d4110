// Reads a level's tutorial script. docs/levels.md tells how one is written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/grid.h"
#include "engine/core/math.h"

namespace ostrel {

struct GuideStep {
    std::string type;
    std::string text;  // a key of the text table
    Vec2 place;        // of the speech, in design pixels
    float delay = 0;
    Grid<std::string> marks;  // row 0 is the bottom row; empty when the step marks nothing
};

// For a board of that size. The tutorial ends before the first step that cannot be read.
std::vector<GuideStep> readGuideScript(std::string_view text, int rows, int cols);

// 0 for a text that is no number.
int markOf(std::string_view cell);

}  // namespace ostrel
