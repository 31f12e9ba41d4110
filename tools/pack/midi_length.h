#pragma once

#include <string_view>

namespace ostrel::pack {

// How long a standard MIDI file plays, in seconds, to the nearest whole bar. Throws if it is cut short.
double secondsInWholeBars(std::string_view midi);

}  // namespace ostrel::pack
