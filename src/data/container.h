// The file format of tables and levels: one text, wrapped in an [MS-NRBF] record stream.
#pragma once

#include <string>
#include <string_view>

namespace ostrel::container {

// The text that the bytes hold. Throws std::runtime_error, saying what is wrong, on anything but
// a well-formed container of one text.
std::string decode(std::string_view bytes);
std::string encode(std::string_view text);

}  // namespace ostrel::container
