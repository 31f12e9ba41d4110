#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace ostrel {

struct MarkedText {
    struct Span {
        std::size_t begin = 0;  // bytes of `plain`
        std::size_t end = 0;
        Colour colour;
    };

    std::string plain;
    std::vector<Span> spans;  // an inner one comes after the one around it
};

// Takes out <color=#RRGGBB> and </color>. Anything else is text, and a tag left open runs to the end.
MarkedText parseMarkup(std::string_view text);

}  // namespace ostrel
