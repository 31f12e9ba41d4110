// What the test store sells, and at what pretended prices.
#pragma once

#include <string>
#include <string_view>

namespace ostrel::catalogue {

bool has(std::string_view productId);
// Empty for a row of the shop that is not for sale.
std::string_view priceOf(std::string_view payKey);
// "product#price|product#price|..."
std::string priceList();

}  // namespace ostrel::catalogue
