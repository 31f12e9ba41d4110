#pragma once

#include <string>
#include <string_view>

namespace ostrel {

// A "mailto:" link to the address that the build was given, with the first line of a report.
std::string supportMailLink();
// For one value of a link. Spaces become "%20", since mail programs take a "+" literally.
std::string MyEscapeURL(std::string_view text);

}  // namespace ostrel
