/*
 * Ties each hue to a name and a dark colour in one table, from which outlines and picture names
 * are both made.
 */
#include "frame/kit/hue.h"

#include <fmt/core.h>

#include <array>

namespace ostrel::kit {

namespace {

struct HueLook {
    std::string_view name;
    Colour dark;
};

const HueLook& lookOf(Hue hue) {
    // Indexed by the enum's value, so the rows must keep the order of Hue.
    static constexpr std::array<HueLook, 6> kLooks{{
        {"green", rgb(0x17601a)},
        {"teal", rgb(0x0b3f78)},
        {"violet", rgb(0x3f1d8c)},
        {"coral", rgb(0x8d1730)},
        {"gold", rgb(0x8a4300)},
        {"grey", rgb(0x414b63)},
    }};
    return kLooks.at(static_cast<std::size_t>(hue));
}

}  // namespace

Colour darkTone(Hue hue) {
    return lookOf(hue).dark;
}

Picture slabPicture(std::string_view shape, Hue hue) {
    // "round" with Coral gives "ui/round_coral".
    return fmt::format("ui/{}_{}", shape, lookOf(hue).name);
}

}  // namespace ostrel::kit
