#pragma once

#include <string_view>

namespace ostrel {

// The name of the running hot offer's panel. Empty when none runs, or when the store could not sell it.
std::string_view hotOfferOnSale();

}  // namespace ostrel
