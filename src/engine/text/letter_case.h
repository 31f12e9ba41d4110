#pragma once

#include <string>
#include <string_view>

namespace ostrel {

// With its first character in upper case, in any script. A text that is not UTF-8 is left alone.
std::string capitalised(std::string_view text);

}  // namespace ostrel
